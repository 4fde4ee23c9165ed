// The map views' fixed sizes and the shapes the map rules place on them: the frame of the
// visible part on the overview map and the radar arcs drawn into both map pictures.
#pragma once

#include <array>
#include <cstdint>

namespace core {

// Sizes in pixels: the full-scale map picture, the overview map, the viewport that shows a part
// of the full map, and the overview frame while the full map is up.
inline constexpr int kFullMapWidth = 1783, kFullMapHeight = 1588;
inline constexpr int kWorldMapWidth = 100, kWorldMapHeight = 89;
inline constexpr int kMapViewportWidth = 805, kMapViewportHeight = 690;
inline constexpr int kWorldFrameWidth = 44, kWorldFrameHeight = 38;

// The overview map's frame (shpWorld) round the part of the full map that the viewport shows,
// in overview pixels.
struct World_Frame {
    float Left = 0, Top = 0;
    int Width = 0, Height = 0;
    bool Visible = false;

    bool operator==(const World_Frame&) const = default;
};

// One radar arc: centre and radius in the map picture's pixels, the game's colour number, the
// line width and the angles in radians counter-clockwise from the positive x axis.
struct Radar_Arc {
    float X = 0, Y = 0, Radius = 0;
    int32_t Colour = 0;
    int Width = 1;
    double Start = 0, End = 0;

    bool operator==(const Radar_Arc&) const = default;
};

// The arcs of both map pictures, in drawing order.
struct Radar_Arcs {
    std::array<Radar_Arc, 5> full_map{};
    std::array<Radar_Arc, 5> half_map{};

    bool operator==(const Radar_Arcs&) const = default;
};

}  // namespace core
