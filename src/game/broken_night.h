// A German e-mail player's night broken off (the game quit, the program killed, the power cut)
// before its turn file was saved: the British turn file of its week, loaded again, finds the
// night's start this computer kept (game/turn_records) and offers to fly the night from there.
#pragma once

#include <optional>
#include <string>

#include "core/random.h"
#include "core/state.h"
#include "game/turn_file_checks.h"

namespace core {
class Game;
}  // namespace core

namespace game {

// The start of a night broken off: the game as it stood when the German player left planning,
// and the random generator of that moment.
struct BrokenNight {
    int week = 0;
    core::GameState start;
    std::optional<core::RandomState> generator;
};

// The night broken off that the British turn file `staged` (read over a copy of `game`) leads
// back to, or none: the German player of a game by e-mail, a British turn of the week whose night
// this computer began last and saved no turn file from, and that night's start kept and read
// whole, of the same game and week.
std::optional<BrokenNight> Broken_Night_Of(core::Game& game, const core::GameState& staged,
                                           const RecordedGame& recorded);

// The question that offers to fly the night of `week` from its start.
std::string Broken_Night_Question(int week);

}  // namespace game
