// The German player's planning orders from the information window: flak points moved between
// the reserve and a city, and an airfield repaired.
#pragma once

#include <string>

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace panels {

// The flak buttons: add a point to the city, take one from it.
inline constexpr int kAddFlak = 0, kRemoveFlak = 1;

// The most flak points a city takes from the reserve, and what a repair adds to an airfield.
inline constexpr int kCityFlakLimit = 10, kRepairStep = 15, kAirfieldIntact = 100;

// Which rule refuses button `Index`'s move for city `c`, in the words the flak panel shows:
// adding with the reserve empty or the city at 10 points, removing the city's last point, past
// the transit limit or below half the city's highest level; empty when the move may be made.
std::string Flak_Refusal(const core::GameState& state, int c, int Index);

// Button `Index` of the flak panel for the city Selected_Target. Adding takes a point from the
// reserve (refused with the reserve empty or the city at 10) and raises the city's highest level;
// removing puts a point in transit (refused at 1 point, at the transit limit, or below half the
// city's highest level). A refused addition still shows the panel again, a refused removal does
// nothing more to it; either way the panel says which rule refused it (Flak_Refusal). A location
// that is not a city is refused. In a network game the peer is told ("20", "21").
void imgChangeFlak_Click(core::Game& game, int Index);

// The repair button released for the airfield Selected_Target: 15 % more, up to 100, for a
// German command point, journalled ("140"), then the airfield list shown again with the button
// usable while points are left. An intact airfield changes nothing; a location that is not an
// airfield, or no German point left, is refused.
void imgRepair_MouseUp(core::Game& game);

}  // namespace panels
