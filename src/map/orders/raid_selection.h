// The raid shown: its route measured and told to the raid panel (and to the planner while it is
// open), and the steps from raid to raid of the main menu and the night.
#pragma once

#include <optional>

#include "simulation/routes.h"

namespace core {
class Game;
}  // namespace core

namespace map {

// Measures British raid `mission` (simulation::Measure_Raid_Route) and shows its route texts in
// the raid panel, and while the British player's planner is open in the planner too, with the
// squadrons that can fly the route now; the route is drawn on the maps. Slot 0 and a slot not
// flown by the British side change nothing and give none.
std::optional<simulation::Raid_Route_Texts> Calc_Raid_Distance(core::Game& game, int mission);

// Shows British raid `mission` as Calc_Raid_Distance does and sets its time over target, which a
// saved game does not keep; the raid's measure and its target's flight time stay as the last
// change of its route left them, as the other computer holds them. For the steps from raid to raid
// and the night's refresh of the raid panel on the British player's computer.
void Show_Raid_Distance(core::Game& game, int mission);

// Move Current_Mission to the next (previous) raid slot that may be shown, wrapping between 45
// and 31: for the British player any slot in use, for the German player only a raid its side has
// plotted. After 46 steps without one the search gives up where it stands.
void Next_Raid(core::Game& game);
void Previous_Raid(core::Game& game);

}  // namespace map
