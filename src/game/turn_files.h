// What a turn file of a game by e-mail is, judged by what it holds rather than by its name, and
// whether the player of a side may load it.
#pragma once

#include <optional>
#include <string>

namespace core {
struct GameState;
}  // namespace core

namespace game {

// Where in its week a saved game stands.
enum class TurnFileStage {
    Planning,       // the planning phase, before the week's night
    NightUnderWay,  // saved while the night ran
    NightFlown,     // the German player's turn, handed over once the night was over
};

// The stage of a saved game: the German player's hand-over leaves the clock at 15:50, which no
// night and no planning phase shows; the planning phase shows 9:00 and holds no raid result of
// its own week (a result is opened only when a raid takes off); anything else was saved during
// a night.
TurnFileStage Turn_File_Stage(const core::GameState& state);

// Whether the journal holds the night of the game's own week: the night's start empties it and
// records the night's beginning (5) first, and the week turns only after the night.
bool Journal_Holds_Its_Night(const core::GameState& state);

// The notice that refuses a turn file the player of `side` may not load, or none when it may:
// the British player loads only the German night of the file's week, flown to its end and
// recorded in its journal; the German player only a week's planning whose night is still to be
// flown. The notice says what the file is and what was expected.
std::optional<std::string> Turn_File_Refusal(const core::GameState& state, int side);

}  // namespace game
