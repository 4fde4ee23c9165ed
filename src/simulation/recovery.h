// The forces' recovery after a night: the German maintenance benefit and the Force Recovery
// phase (write-offs, repairs, status effects on morale and experience, new aces, the report).
#pragma once

namespace core {
class Game;
}

namespace simulation {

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

}  // namespace simulation
