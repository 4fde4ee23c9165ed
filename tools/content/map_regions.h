// The seven map areas of the computer opponent, to check where the content puts its places.
#pragma once

#include "core/projection.h"

namespace content {

// Area 1..7 holding the point (rounded to whole map units), or 0 when none does. The areas
// are tested in order and the first that holds the point wins, as the game does.
int map_area(core::Map_Point point);

}  // namespace content
