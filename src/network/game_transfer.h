// A whole saved game sent to the other computer of a network game, and its receiving end: the
// lines of the saved game as messages on the sending side; on the receiving side a temporary
// file in "Saved Games" that replaces the file of that name only once every line has come.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/save_game_text.h"
#include "platform/files/text_file.h"

namespace core {
class Game;
}

namespace network {

// The longest name a received game file may have, in bytes.
inline constexpr std::size_t kMaxGameFileNameBytes = 100;
// The longest line of a received game file, in bytes.
inline constexpr std::size_t kMaxGameFileLineBytes = 1024 * 1024;
// The lines a received game file may have: the fixed blocks, every raid result a file can hold
// and the longest journal a load reads.
inline constexpr int64_t kMaxGameFileLines = 394 + INT16_MAX + core::kMaxJournalEntries;

// The files the other computer may make on this one in one session: the games it sends whole
// and the copies of this game its player's saves order here. Enough for a resumed game and a
// save each week of a long evening's play; more would only fill the disk.
inline constexpr int kMostFilesFromOtherComputer = 20;
// The bytes the other computer may make on this disk in one session, the games it sends whole
// and the copies of this game its player's saves order here together: the largest game a load
// reads.
inline constexpr std::size_t kMostBytesFromOtherComputer = core::kMaxGameFileBytes;

// A name the other computer may give a file of ours: a bare name ending ".btl" (any case), at
// most kMaxGameFileNameBytes bytes, without a folder ("/", "\", ".."), a drive (":"), a control
// byte, the separator byte or a double quote. Blanks around it are not part of it.
bool Is_Safe_Game_File_Name(std::string_view name);

// The name a file of ours is sent under: the name itself when the other computer takes it, else
// one it takes: every byte outside plain printable ASCII and every character a name may not hold
// made "_", the part before ".btl" cut to fit, and ".btl" at its end.
std::string Sendable_Game_File_Name(std::string_view name);

// Where a received game file of `name` lies: "Saved Games" in the data folder.
std::filesystem::path Received_Game_Path(const core::Game& game, std::string_view name);

// Sends the whole game to the other computer as the file `file_name` (trimmed) of its
// "Saved Games": File_Begin, one File_Line for every line the saved-game writer writes for the
// game in memory with its random generator and that name alone as its path (the journal's
// entries, and any line holding the separator byte, as a whole entry in field 19), then File_End,
// each with kind 5. Outside a network game nothing is sent.
void Send_Game_State(core::Game& game, const std::string& file_name);

// The receiving end of one network session: at most one file under way, the name of the last
// file that arrived whole, and what the other computer has made here in the session.
class GameFileReceiver {
public:
    // Starts the file `name` (already checked safe): abandons a file under way, then opens a
    // temporary file beside the target. False when it cannot be opened.
    bool begin(const std::filesystem::path& target, const std::string& name);
    // Appends one line (with its CR LF). The reason the file was abandoned, when the line would
    // take it past the limits (of a file, or of the session's games together:
    // kMostBytesFromOtherComputer) or cannot be written; empty when the line was taken.
    std::string line(std::string_view text);
    // Renames the file over its target; false (the target untouched) when that failed. A file
    // put in place counts as one the other computer made.
    bool end();
    // Drops a file under way (its temporary file removed) and forgets the finished one and what
    // the other computer made: a new session starts afresh.
    void reset();

    // Whether the other computer may make another file here in this session
    // (kMostFilesFromOtherComputer), whether one of `bytes` more still fits its bytes
    // (kMostBytesFromOtherComputer), and the note of a file of `bytes` it made otherwise than by
    // sending it.
    bool room_for_file() const { return m_files_made < kMostFilesFromOtherComputer; }
    bool room_for_bytes(std::size_t bytes) const {
        return bytes <= kMostBytesFromOtherComputer - m_bytes_made;
    }
    void note_file_made(std::size_t bytes = 0) {
        ++m_files_made;
        m_bytes_made += std::min(bytes, kMostBytesFromOtherComputer - m_bytes_made);
    }
    int files_made() const { return m_files_made; }
    std::size_t bytes_made() const { return m_bytes_made; }

    bool in_progress() const { return m_file.is_open(); }
    int64_t lines() const { return m_lines; }
    // The name of the file that last arrived whole, empty when none did.
    const std::string& completed() const { return m_completed; }

private:
    platform::files::AtomicFileWriter m_file;
    std::string m_name;
    int64_t m_lines = 0;
    std::string m_completed;
    int m_files_made = 0;
    std::size_t m_bytes_made = 0;
};

}  // namespace network
