// A saved game as text: the whole file from a game state, and a game state from the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

struct GameState;

// The most journal entries a file may hold: far above what the busiest night records. A count
// above it is refused before anything is read for it, and the writer stores no more.
inline constexpr int32_t kMaxJournalEntries = 200'000;
// The largest file a load reads: a full journal of entries of the usual length fits many times.
inline constexpr std::size_t kMaxGameFileBytes = 64 * 1024 * 1024;
// What the journal may take of a file: the size a load reads less what the other blocks can take
// at most (their texts each cut to their limit, 32767 raid results, 400 lines of numbers).
inline constexpr std::size_t kJournalRoomBytes = kMaxGameFileBytes - 8 * 1024 * 1024;

// The bytes one journal entry takes in a saved game: its text (cut as the writer cuts it) in
// quotes with its line end. A journal whose entries take at most kJournalRoomBytes in all, and
// that holds at most kMaxJournalEntries, is saved whole.
std::size_t Journal_Entry_Bytes(std::string_view entry);

// Where a file failed to read: its block (1..11) and, in the record blocks 4..9, the record
// number; 0 for the one-line blocks. A value read whole but outside its range also names the
// field, its value and its range.
struct GameFileFailure {
    int block = 0;
    int record = 0;
    std::string field;

    bool operator==(const GameFileFailure&) const = default;
};

struct GameFileReadResult {
    std::optional<GameFileFailure> failure;
    // Block 10 was read whole (its values are in the state given).
    bool block10_read = false;
};

// The whole file: eleven blocks, CR LF line ends, Windows-1252 bytes. `stored_path` goes into
// block 1 trimmed. The record counts written are those of the records really present. What is
// written always loads again: a value outside its range is written held to it
// (Hold_Game_Ranges), and the journal keeps no more entries than the size a load reads leaves
// room for. `held`, when given, receives one line for the log per value or entry so changed;
// the state itself is not changed.
std::string Game_File_Text(const GameState& state, std::string_view stored_path,
                           std::vector<std::string>* held = nullptr);

// Reads a whole file into `state` and applies the fixes a load makes: command-point bases of 0
// become 10 and 7; for airfields, cities and flak sites the based unit is re-derived from the
// units' airfields, an airfield's flak becomes 0 and a city's maximum flak its flak; the mission
// slots 1..30 of German units get the night-fighter sortie type (16 when the unit flies a type
// above 42, else 15). Then every value must lie in its range (Check_Game_Ranges). The record
// counts of block 1 are checked against their limits and against what the rest of the file can
// hold before any record is read; a text longer than its field (a name) is cut to it; the last
// field must be closed by its line end (a file cut inside its last number is refused), and
// after that line end only blanks, line ends and the end-of-file mark 0x1A may follow: anything
// else (words, numbers, a second game) refuses the file at block 11. A text longer than
// kMaxGameFileBytes is refused at block 1. On failure `state` holds part of the file and must be
// thrown away: callers read into a copy.
GameFileReadResult Read_Game_File_Text(GameState& state, std::string_view text);

}  // namespace core
