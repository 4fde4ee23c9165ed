// The computer's judgement of both air forces at the start of its planning turn: force levels,
// the British night-fighter squadrons and the map area of every German unit; then its targets.
#pragma once

namespace core {
class Game;
}

namespace opponent {

// Full establishment of a British squadron (group 1) and of a German Gruppe (four Staffeln).
inline constexpr int kSquadronEstablishment = 24;
inline constexpr int kGruppeEstablishment = 48;

// Sets Unit.Area of every German unit in service to the first map area 1..7 holding its home
// airfield (a unit whose airfield is no location 1..100, or lies in no area, keeps its area);
// BForces and GForces (serviceable share of the establishment times the average effectiveness,
// 0 for a side with no unit in service), the effect sums and AI_RAF_NF_Units; then the target
// choice. Both sides' levels are judged whichever side the computer plays.
void AI_Select_Targets(core::Game& game);

}  // namespace opponent
