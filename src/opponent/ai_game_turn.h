// The computer opponent's planning turn.
#pragma once

namespace core {
class Game;
}

namespace opponent {

// How long the turn pauses after choosing its posture below test level 1, so that a developer
// can read the marker and the log.
inline constexpr double kPostureWaitMs = 2000;

// The computer side (AI_Side 1 or 2) plans its turn as the player leaves planning: research,
// force levels and targets, posture and raid points, for the German side airfield repairs,
// transfers in weeks 1 to 3 and flak, then re-equipping, reinforcements, refits and readiness,
// and for the British side its raids and the rest of its squadrons. Game_State is 13 while it
// plans and 10 after. Below test level 1 the turn logs its steps and waits after the posture
// (at test level 0 showing the posture marker first); a game replaced during that wait ends the
// turn at once. A developer's AI-Off pressed during the wait (AI_Side 0 after it) ends the turn
// there, before any of its later steps, back in planning: the result is false only then. Any
// other press (AI-On) lets the turn finish for the side it began for and stands after it.
bool AI_Game_Turn(core::Game& game);

}  // namespace opponent
