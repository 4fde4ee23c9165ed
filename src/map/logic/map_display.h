// What the maps show, as rules: which map pictures, which map is in front, which location marks
// are up, the route taken off and the pointer. Each procedure sets the game's variables and
// tells the main window view.
#pragma once

#include "core/map_view.h"

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace map {

// Picture numbers of the maps: full, overview and half scale, by day and by night.
inline constexpr int kDayMapFull = 300, kDayMapOverview = 301, kDayMapHalf = 302;
inline constexpr int kNightMapFull = 303, kNightMapOverview = 304, kNightMapHalf = 305;

// A close-map coordinate on the half-scale overview map: Int(value / 2).
int Half_Size(float value);

// The day or night pictures of both maps and of the small overview, by Day_Night, and the views
// reset: Map_Scale, and with the half-scale map up the overview point, the last scroll position
// and the overview frame over the whole overview. Map_Zoomed and the view on screen stay, so with
// the full map up (at sunset, say) its scroll, the overview point and the frame stay too.
void Load_Map(core::Game& game);

// The radar arcs of the coast and of the radar sites 83..85, drawn into both map pictures.
void Draw_Radar_Arcs(core::Game& game);
// The arcs as Draw_Radar_Arcs draws them, from the radar sites' positions.
core::Radar_Arcs Radar_Arcs_Of(const core::GameState& state);

// Toggles the zoom level: from the full map (Map_Zoomed 1) to the half-scale map, or back; the
// zoom button's face and tooltip, the overview and its frame and edge-scrolling timer 1 follow.
// Any other value of Map_Zoomed changes nothing.
void Switch_Maps(core::Game& game);

// Shows the name labels of every city (or airfield) on both maps and brings their icons to the
// front, or hides the labels; the icons and the cities' rings stay as they are.
void Show_City_Markers(core::Game& game, bool show);
void Show_Airfield_Markers(core::Game& game, bool show);

// Draw_Raid_Route's modes: draw the route of the raid, or take every route line and marker of
// both maps off the maps.
inline constexpr int kRouteDraw = -1, kRouteRemove = 0;

// Mode -1 draws the route of raid `mission` on both maps (nothing while its target is not set);
// mode 0 removes whatever route is shown; any other mode, and a `mission` of 0, do nothing. For
// the German player every call removes the route.
void Draw_Raid_Route(core::Game& game, int mission, int mode);

// Places the bombing animation over the close-map point (x, y) on both maps, in front, and
// starts its timer (Bombing_Place_Of).
void Show_Bombing(core::Game& game, float x, float y);

// The pointer of the whole program for cursor `code` (map/logic/cursors.h gives the table).
void Load_Cursor(core::Game& game, int code);

}  // namespace map
