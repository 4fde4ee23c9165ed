// Not saved: the aircraft types and weekly events read from the data files, and the map regions
// built at start-up.
#pragma once

#include <vector>

#include "core/indexed_array.h"
#include "core/projection.h"
#include "core/records.h"

namespace core {

// Polygon regions of the map: 1..7 the areas, 8 and 9 the western strips, 10 unused.
inline constexpr IndexRange kMapRegions{1, 10};
inline constexpr IndexRange kMapAreas{1, 7};

struct TableState {
    // Code 0 is "None" and stays empty.
    IndexedArray<Aircraft_Type, 0, kAircraftTypeCodes.last> Aircraft_Types;
    IndexedArray<Week_Event, kWeekEvents.first, kWeekEvents.last> Week_Events;
    IndexedArray<std::vector<Map_Point>, kMapRegions.first, kMapRegions.last> Map_Regions;
};

}  // namespace core
