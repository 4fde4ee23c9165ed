// The maps on the main window: the map pictures, the close and overview map frames, the
// location marks by kind and one location's marks, the route markers parked and the pointer,
// as the main window applies what the map rules tell it.
#pragma once

#include "core/map_view.h"

namespace core {
struct Location_Marks;
struct GameState;
}  // namespace core
namespace panels {

class frmQRV;

// Loads the day or night pictures of both maps and of the small overview, sets the outline
// around the map frame to the frame's size plus 2 pixels on every side, gives the overview its
// size and places the small clock.
void Apply_Map_Pictures(frmQRV& window, bool day);

// The overview map's frame in front, or the close map's, with the outline round it.
void Apply_Overview_Map(frmQRV& window, bool overview);

// The map views: the full map's scroll, the overview's frame, the range-ring corner.
void Apply_Map_Scroll(frmQRV& window, float scroll_x, float scroll_y);
void Apply_World_Frame(frmQRV& window, const core::World_Frame& frame);
void Apply_Range_Corner(frmQRV& window, float x, float y);

// The radar arcs drawn into both map pictures, the small clock's time in front after them.
void Apply_Radar_Arcs(frmQRV& window, const core::Radar_Arcs& arcs);

// Shows the name labels of every location of `kind` with its icons brought to the front, or
// hides the labels; icons and rings stay as they are.
void Apply_Location_Kind(frmQRV& window, const core::GameState& state, int kind, bool show);

// Moves, dresses and shows the marks of one location on both maps; without the map's control
// arrays (before the layout) it does nothing.
void Apply_Location_Marks(frmQRV& window, int location, const core::Location_Marks& marks);

// Every route line and waypoint marker of both maps parked off the maps.
void Park_Raid_Route(frmQRV& window);

// The program's pointer for cursor `code` (map::Cursor_For): the default, the hourglass or an
// icon file of the install folder with its hot spot at its centre. A file that cannot be loaded
// gives the default pointer and is logged once.
void Apply_Cursor(frmQRV& window, int code);

}  // namespace panels
