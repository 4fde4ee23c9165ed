// A saved game as text: the whole file from a game state, and a game state from the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/random.h"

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

// The mark and number of the format on the last line (block 12) of every file the game saves
// with its random generator. A file without that line (the starting scenario, a game saved before
// the generator was kept) reads all the same; one whose last line names another number was saved
// by another version of the game.
inline constexpr const char* kGameFileMark = "Varnmoor";
inline constexpr int32_t kGameFileFormat = 1;
// The mark of the line that holds the game's identity, between block 11 and block 12. A file
// without it (one saved before games had an identity) reads with no identity.
inline constexpr const char* kGameIdentityMark = "Campaign";
// The mark of the line that holds the week's event (Current_Event), after the identity's line and
// before block 12. A file without it (the starting scenario, a game saved before the event was
// kept) reads with no event: the week's event goes with its game, never from one game to another.
inline constexpr const char* kWeekEventMark = "Event";
// The mark of the line that holds how many times the week's night was begun (Night_Starts), after
// the event's line and before block 12, written only for a night begun more than once. A file
// without it (every other file, and every file saved before the count was kept) reads as a night
// begun once at most.
inline constexpr const char* kNightStartsMark = "Starts";

// What is wrong with a file that does not read, in the player's terms.
enum class GameFileProblem {
    CutShort,      // the data ends before the game does
    NotAGame,      // the first block is no saved game's
    OtherVersion,  // the format's mark names another version of the game
    Damaged,       // anything else: a field that is no number or out of its range, a foreign line
};

// Where a file failed to read: its block (1..12, 13 for the identity's line, 14 for the event's,
// 15 for the night's starts)
// and, in the record blocks 4..9, the record number; 0 for the one-line blocks. A value read whole
// but outside its range also names the field, its value and its range.
struct GameFileFailure {
    int block = 0;
    int record = 0;
    std::string field;
    GameFileProblem problem = GameFileProblem::Damaged;

    bool operator==(const GameFileFailure&) const = default;
};

struct GameFileReadResult {
    std::optional<GameFileFailure> failure;
    // Block 10 was read whole (its values are in the state given).
    bool block10_read = false;
    // The random generator the file carries (block 12), when it carries one.
    std::optional<RandomState> generator;
};

// The sentence that tells the player what is wrong with a file: "The file is cut short.", "It is
// not a saved game." (for a turn file, "It is not a turn file."), "It was saved by another
// version of Varnmoor." or "The file is damaged.".
std::string Game_File_Problem_Text(GameFileProblem problem, bool turn_file);

// The whole file: eleven blocks, the game's identity on a line of its own when it has one, the
// week's event on a line of its own when it has one, the count of the night's starts on a line of
// its own when it is above 1, and with a `generator` a twelfth block, the
// format's mark and the generator's state; CR LF line ends, Windows-1252 bytes. `stored_path` goes
// into block 1 trimmed: a file that may leave this computer holds its own name there, never a
// folder. The record counts written are those of the records really present. What is written always
// loads again: a value outside its range is written held to it (Hold_Game_Ranges), and the journal
// keeps no more entries than the size a load reads leaves room for. `held`, when given, receives
// one line for the log per value or entry so changed; the state itself is not changed.
std::string Game_File_Text(const GameState& state, std::string_view stored_path,
                           std::vector<std::string>* held = nullptr,
                           const RandomState* generator = nullptr);

// The size of the text Game_File_Text writes for the same arguments, byte for byte, counted
// without making it: the journal's entries by their lengths, the rest field by field. A game
// within its ranges is not copied, so the count costs little however long the journal is.
std::size_t Game_File_Bytes(const GameState& state, std::string_view stored_path,
                            const RandomState* generator = nullptr);

// Reads a whole file into `state` and applies the fixes a load makes: the path block 1 stores is
// read and ignored (it names a folder of the computer that saved the file); command-point bases of
// 0 become 10 and 7; for airfields, cities and flak sites the based unit is re-derived from the
// units' airfields, an airfield's flak becomes 0 and a city's maximum flak its flak; the mission
// slots 1..30 of German units get the night-fighter sortie type (16 when the unit flies a type
// above 42, else 15). Then every value must lie in its range (Check_Game_Ranges). The record
// counts of block 1 are checked against their limits and against what the rest of the file can
// hold before any record is read; a text longer than its field (a name) is cut to it; the last
// field must be closed by its line end (a file cut inside its last number is refused). After
// block 11 may stand the identity's line, the event's line (an event 1..15) and the starts' line
// (a count of 1 or more): a file without one reads with no identity, with event 0 or with a count
// of 0, whatever `state` held before. Then may stand block
// 12, the format's mark, whose number must be kGameFileFormat, and the generator, returned in the
// result. After the last block only blanks, line ends and the
// end-of-file mark 0x1A may follow: anything else (words, numbers, a second game) refuses the
// file. A text longer than kMaxGameFileBytes is refused at block 1. A failure says what is wrong
// (GameFileProblem): a last line with the mark and another number makes it another version's
// file whatever failed before. On failure `state` holds part of the file and must be thrown
// away: callers read into a copy.
GameFileReadResult Read_Game_File_Text(GameState& state, std::string_view text);

}  // namespace core
