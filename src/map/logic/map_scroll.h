// Scrolling the full-scale map: the overview click, bringing a point into view, zooming in on a
// point and the edge scrolling of the two map-move timers. Each keeps the map views' variables
// and tells the main window what moved.
#pragma once

#include "core/map_view.h"

namespace core {
class Game;
}

namespace map {

// The overview point and the edge scrolling keep this far from the overview's edges.
inline constexpr float kWorldPointMargin = 15;

// Map units per overview pixel: the full map's width over the overview's.
float Overview_Scale();

// The overview frame over the whole overview, at (1, 1).
core::World_Frame Whole_Overview_Frame(bool visible);

// The overview click at overview point (X, Y): the full map centred on it as far as the map
// reaches, the frame and the range-ring corner moved, sound 11. Only with the full map up.
void picWorld_MouseUp(core::Game& game, float X, float Y);

// Scrolls the full map just enough for map point (X, Y) to lie inside the viewport less its
// margins (30 pixels; 200 at the top during the night). Nothing moves and no sound plays when
// the point is already inside, a coordinate is negative or the half-scale map is up.
void Center_Object(core::Game& game, float X, float Y);

// Centres the full map on map point (X, Y) as far as the map reaches. No sound.
void Zoom_In(core::Game& game, float X, float Y);

// A tick of edge-scrolling timer `Index` (1 the 400 ms look, 2 the 200 ms scroll) with the
// pointer at screen pixel (cursor_x, cursor_y) of the 1024 x 768 frame.
void tmrMapMove_Timer(core::Game& game, int Index, int cursor_x, int cursor_y);

}  // namespace map
