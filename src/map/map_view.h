// The maps on the main window: the map pictures, the close and overview map frames, the
// location marks by kind and one location's marks, the route markers parked and the pointer,
// as the main window applies what the map rules tell it.
#pragma once

namespace core {
struct Location_Marks;
struct GameState;
}  // namespace core
namespace panels {
class frmQRV;
}

namespace map {

// Loads the day or night pictures of both maps and of the small overview and sets the outline
// around the map frame to the frame's size plus 2 pixels on every side.
void Apply_Map_Pictures(panels::frmQRV& window, bool day);

// The overview map's frame in front, or the close map's.
void Apply_Overview_Map(panels::frmQRV& window, bool overview);

// Shows the name labels of every location of `kind` with its icons brought to the front, or
// hides the labels; icons and rings stay as they are.
void Apply_Location_Kind(panels::frmQRV& window, const core::GameState& state, int kind, bool show);

// Moves, dresses and shows the marks of one location on both maps; without the map's control
// arrays (before the layout) it does nothing.
void Apply_Location_Marks(panels::frmQRV& window, int location, const core::Location_Marks& marks);

// Every route line and waypoint marker of both maps parked off the maps.
void Park_Raid_Route(panels::frmQRV& window);

// The window's pointer: 2 the hourglass, else the default.
void Apply_Cursor(panels::frmQRV& window, int code);

}  // namespace map
