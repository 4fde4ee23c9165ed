// The flights' drawings on the main window's maps: the overview's boxes, the range ring on both
// maps and a planned raid's route with its markers, as the main window applies what the map
// rules compute.
#pragma once

#include <vector>

#include "core/flight_marks.h"

namespace panels {

class frmQRV;

// The overview's drawings cleared, its fill solid, and each dot drawn as a box outlined in black
// and filled with its colour.
void Apply_Overview_Dots(frmQRV& window, const std::vector<core::Overview_Dot>& dots);

// Both maps' drawings cleared (the range ring and the arcs go with them), the drawing width 7 on
// the close map and 3 on the half map.
void Clear_Map_Drawings(frmQRV& window);

// The ring drawn on the close map and its half-size twin on the half map.
void Apply_Range_Ring(frmQRV& window, const core::Range_Ring& ring);

// The route's legs run between its points and its markers moved to their corners, shown and
// brought to the front on both maps, then the home base and the raid's icon in front of them.
void Apply_Raid_Route(frmQRV& window, int slot, const core::Raid_Route_Display& route);

}  // namespace panels
