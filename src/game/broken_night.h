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

// A night broken off that cannot be flown from its start: this computer began the night of the
// British turn file `staged`, saved no turn file of it, and the start it kept of it is missing (a
// write that failed) or does not read whole as that game's and week's (a damaged file).
struct LostNightStart {
    int week = 0;
    // The file that should hold the start, as the player finds it in the data folder.
    std::string file;
    // The start is not there at all (else it is there but does not read).
    bool missing = false;
};

// The lost start of the night that `staged` leads back to, or none: as Broken_Night_Of, but for a
// night whose start Broken_Night_Of cannot take and whose turn file was not handed over.
std::optional<LostNightStart> Lost_Night_Start_Of(core::Game& game, const core::GameState& staged,
                                                  const RecordedGame& recorded);

// The question that says what is missing of the night and offers the way on: the night flown again
// from the British turn file itself, planned anew, its starts counted for the British player.
std::string Lost_Night_Start_Question(const LostNightStart& lost);

}  // namespace game
