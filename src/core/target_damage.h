// How much of a location is destroyed, in percent: the one measure the map, the panels, the
// bombing and the computer opponent read.
#pragma once

namespace core {

struct Target;

// 100 less the whole percent of the location's area still intact, at most 100; 0 for a location
// without area (Size_Acres below 1). Truncated, so any loss of area shows as at least 1 %.
int Target_Damage(const Target& target);

}  // namespace core
