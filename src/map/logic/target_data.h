// The target panel and the selection markers, as rules: the texts of an airfield's or a city's
// panel, where the markers stand round a selected location, and the procedures that fill the
// panel, mark the location and tell the main window view.
#pragma once

#include "core/map_marks.h"

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace map {

// The target panel's texts for airfield `location` (1..100): " Airfield", the trimmed name,
// "Status: " with its operational status in percent, and "Flak: 1" whatever its flak.
core::Target_Panel_Text Airfield_Panel_Of(const core::GameState& state, int location);
// ... and for city `location`: " City", the trimmed name, "Damage: " with its damage in percent
// and "Flak: " with its flak strength.
core::Target_Panel_Text City_Panel_Of(const core::GameState& state, int location);

// The selection markers centred on the close-map point (x, y): 27 pixels square on the close map
// and 23 on the half-size map, that one a pixel below its centred place.
core::Selection_Marker_Place Selection_Marker_Place_Of(float x, float y);

// Shows airfield `location` in the target panel: every airfield's icon refreshed, the location's
// marks in front, the panel's texts; in the day phases the location marked, at night the German
// player's airfield with a Gruppe shown by its highlighted icon. A location outside 1..100
// (nothing selected, a Gruppe without airfield) does nothing.
void Show_Airfield_Data(core::Game& game, int location);

// Shows city `location` in the target panel and marks it, whatever the phase; a location outside
// 1..100 does nothing.
void Show_City_Data(core::Game& game, int location);

// Marks `location` on both maps in the day phases (Game_State up to 15) and gives the panel an
// airfield's picture; a location outside 1..100 does nothing.
void Mark_Target(core::Game& game, int location);

}  // namespace map
