// The airplane data panel and the picking of a Staffel on the unit panel, as rules: the panel's
// texts and place computed, the picked group and types kept in the state.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/unit_panel_displays.h"

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace panels {

// The mouse buttons of the group pictures.
inline constexpr int kLeftButton = 1, kRightButton = 2;

// The six lines of one aircraft type's column: name, speed, range, firepower, EW and bomb load.
std::array<std::string, 6> Plane_Data_Lines(const core::GameState& state, int type);

// The airplane data panel for Selected_Aircraft_Type and Replacement_Aircraft_Type: `Index` 1
// one column (152 wide at (200, 400)), 2 both (288 wide at (350, 250)), any other keeps its
// width and place.
core::Plane_Data_Display Plane_Data_Of(const core::GameState& state, int Index);

// Fills, places and shows the airplane data panel.
void Plane_Data(core::Game& game, int Index);

// A press on the picture of aircraft group `Index` (1..4) of Current_Unit: the group becomes the
// current Staffel and is framed; the right button shows its type in the airplane data panel and
// closes the replacement list, any other closes the airplane data panel.
void imgAirplane_MouseDown(core::Game& game, int Index, int Button);

// The tooltip of group picture `Index`: "1. Staffel" .. "4. Staffel" (the first one empty for the
// British player); none for another index.
std::optional<std::string> Airplane_Tooltip(int player_side, int Index);

}  // namespace panels
