// The raid shown: what the raid panel shows of a raid to the player's side, and the procedure that
// shows it there with its route and icon on the maps. The night calls it as raids change, so it
// sits with the maps' displays, below the night's rules.
#pragma once

#include <string>

#include "core/unit_panel_displays.h"

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace map {

// The size word of a raid of `aircraft` aircraft: "Small", "Large", "Very Large" or empty.
std::string Raid_Size_Word(int aircraft);
// What the raid panel shows of raid slot `slot` (31..45) to the player's side.
core::Raid_Panel_Display Raid_Panel_Of(const core::GameState& state, int slot);
// Shows raid slot 31..45 in the raid panel, with its route and icon on the maps; any other slot
// does nothing.
void Get_Raid(core::Game& game, int slot);

}  // namespace map
