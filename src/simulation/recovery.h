// The forces' recovery after a night: the German maintenance benefit and the Force Recovery
// phase (write-offs, repairs, status effects on morale and experience, new aces, the report).
#pragma once

#include <functional>

#include "core/records.h"

namespace core {
class Game;
}

namespace simulation {

// Group-1 aircraft types above this one are night fighters.
inline constexpr int kLastBomberType = 5;

// The German repair benefit after a failed British morale check: every German unit in service
// moves its damaged aircraft into repair, gains 10 morale (at most 95) and returns 4..6 aircraft
// in repair per group to service. Below test level 1 the program log counts those returned.
void Maint_Benefit(core::Game& game);

// The Force Recovery phase for every unit in service on either side, in unit order: write-offs of
// damaged aircraft, repairs, the status's effect on morale, experience and repairs, the night's
// loss band and kills, a possible new ace with its notice, the unit's lines in the war diary
// (its own side's only) and, on the host, the unit's new state for the client. A step that
// overflows a 16-bit number is skipped and the recovery goes on.
void Force_Recovery(core::Game& game);

// The morale unit `unit` loses in the morning to its night's losses over its sorties to date:
// 2 for a loss rate up to 4 per cent (and for no losses), 5 up to 10, 8 up to 20, else 15.
int Loss_Band_Morale(const core::Unit& unit);

// A die of the recovery: a number from low to high.
using Recovery_Roll = std::function<int(int low, int high)>;

// Unit `unit` as the Force Recovery phase leaves it when its dice, in the order it rolls them,
// fall as `roll` gives them: its write-off, repairs, status, loss band and kills, with no report,
// new ace or message. The checks of a turn file work out from it what the recovery can have made
// of a unit the night did not otherwise touch.
core::Unit Recovered_Unit(core::Unit unit, const Recovery_Roll& roll);

}  // namespace simulation
