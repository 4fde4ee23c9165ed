// The German computer's early patrols: before any raid is plotted, single twin-engine Gruppen
// go up one a pulse to patrol one of four fixed points.
#pragma once

namespace core {
class Game;
}

namespace opponent {

// May put one Gruppe on early patrol this pulse: from AI_Patrol_Pulse on (plus a draw of
// 0..3), a twin-engine Gruppe on alert on the ground in areas 2 or 3 based within 350 of the
// reference point, on a d6 (into Dieroll) of 1..4 to the point of that row; a roll of 1..3 ends
// the early patrols of the night. Gruppe 1 is never sent.
void AI_Launch_Patrols(core::Game& game);

}  // namespace opponent
