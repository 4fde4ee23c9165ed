// A saved game as text: the whole file from a game state, and a game state from the file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace core {

struct GameState;

// Where a file failed to read: its block (1..11) and, in the record blocks 4..9, the record
// number; 0 for the one-line blocks.
struct GameFileFailure {
    int block = 0;
    int record = 0;

    bool operator==(const GameFileFailure&) const = default;
};

struct GameFileReadResult {
    std::optional<GameFileFailure> failure;
    // Block 10 was read whole (its values are in the state given).
    bool block10_read = false;
};

// The whole file: eleven blocks, CR LF line ends, Windows-1252 bytes. `stored_path` goes into
// block 1 trimmed. The record counts written are those of the records really present.
std::string Game_File_Text(const GameState& state, std::string_view stored_path);

// Reads a whole file into `state` and applies the fixes a load makes: command-point bases of 0
// become 10 and 7; for airfields, cities and flak sites the based unit is re-derived from the
// units' airfields, an airfield's flak becomes 0 and a city's maximum flak its flak; the mission
// slots 1..30 of German units get the night-fighter sortie type (16 when the unit flies a type
// above 42, else 15). Anything after block 11 but blanks and line ends is a failure too.
// On failure `state` holds part of the file and must be thrown away: callers read into a copy.
GameFileReadResult Read_Game_File_Text(GameState& state, std::string_view text);

}  // namespace core
