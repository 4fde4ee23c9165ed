// The map's areas: nine polygons over the full-size map, and the area of every city and
// airfield.
#pragma once

#include <vector>

#include "core/projection.h"

namespace core {
class Game;
}

namespace map {

// Whether a whole-number point lies inside a polygon, counting windings (a point on the
// outline's left or top edge is inside, on its right or bottom edge outside).
bool Point_In_Region(const std::vector<core::Map_Point>& region, int x, int y);

// Builds Map_Regions 1..9 (areas 1..7 and the two western zones) and sets Target.Area of every
// city and airfield to the first area 1..7 that holds its rounded position (a location in none
// keeps the area it had). Leaves the shared location counter Target_Index at 101.
void Build_Map_Regions(core::Game& game);

}  // namespace map
