// What the maps and the unit panel show of the flights besides their icons: the overview's boxes,
// the selected Gruppe's range ring, a planned raid's route and the three Gruppe counts, as the map
// rules compute them for the main window view to apply.
#pragma once

#include <array>
#include <cstdint>

#include "core/projection.h"

namespace core {

// Game colour numbers (red + 256 green + 65536 blue) of the flights' drawings.
inline constexpr int32_t kColourRed = 255;
inline constexpr int32_t kColourGreen = 65280;
inline constexpr int32_t kColourYellow = 65535;

// One flight's box on the overview map, in overview units, outlined in black and filled.
struct Overview_Dot {
    double left = 0, top = 0, right = 0, bottom = 0;
    int32_t fill_colour = 0;

    bool operator==(const Overview_Dot&) const = default;
};

// The unit panel's three tab counts of German Gruppen.
struct Gruppe_Counts {
    int available = 0;
    int committed = 0;
    int unavailable = 0;

    bool operator==(const Gruppe_Counts&) const = default;
};

// A Gruppe's range ring: its centre and radius on the close map and on the half-scale map.
struct Range_Ring {
    double x = 0, y = 0;
    int radius = 0;
    double half_x = 0, half_y = 0;
    double half_radius = 0;
    int32_t colour = 0;

    bool operator==(const Range_Ring&) const = default;
};

// A planned raid's route on both maps: the nine route points (home, three waypoints, the target,
// three waypoints, home) that the eight legs join, and the top-left corners of the six waypoint
// markers and of the target marker. The half-scale map's values are whole numbers.
struct Raid_Route_Display {
    std::array<Map_Point, 9> points{};
    std::array<Map_Point, 6> waypoint_markers{};
    Map_Point target_marker{};
    std::array<Map_Point, 9> half_points{};
    std::array<Map_Point, 6> half_waypoint_markers{};
    Map_Point half_target_marker{};

    bool operator==(const Raid_Route_Display&) const = default;
};

}  // namespace core
