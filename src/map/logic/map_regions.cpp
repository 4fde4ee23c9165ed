#include "map/logic/map_regions.h"

#include <array>
#include <utility>

#include "core/game.h"
#include "core/numbers.h"

namespace map {

namespace {

using Vertices = std::vector<std::pair<int, int>>;

const std::array<Vertices, 9>& region_vertices() {
    static const std::array<Vertices, 9> kRegions = {{
        {{0, 0}, {692, 0}, {692, 192}, {0, 616}},
        {{692, 0}, {1862, 0}, {1862, 730}, {1328, 730}, {692, 192}},
        {{692, 192}, {1328, 730}, {1044, 900}, {916, 786}, {348, 406}},
        {{348, 406}, {916, 786}, {1044, 900}, {500, 1008}, {146, 530}},
        {{146, 530}, {500, 1008}, {920, 1586}, {0, 1586}, {0, 616}},
        {{1328, 730}, {1882, 730}, {1882, 1586}, {1044, 900}},
        {{1044, 900}, {1882, 1586}, {920, 1586}, {500, 1008}},
        {{0, 0}, {800, 0}, {830, 390}, {540, 570}, {0, 1060}},
        {{0, 0}, {360, 0}, {380, 760}, {0, 930}},
    }};
    return kRegions;
}

}  // namespace

bool Point_In_Region(const std::vector<core::Map_Point>& region, int x, int y) {
    // Pixel-centre sampling, as a filled region covers pixels: the point stands for the pixel
    // whose centre is half a unit further on.
    const double px = x + 0.5, py = y + 0.5;
    int winding = 0;
    const size_t n = region.size();
    for (size_t i = 0; i < n; ++i) {
        const core::Map_Point& a = region[i];
        const core::Map_Point& b = region[(i + 1) % n];
        const double cross = (b.X - a.X) * (py - a.Y) - (px - a.X) * (b.Y - a.Y);
        if (a.Y <= py) {
            if (b.Y > py && cross > 0) ++winding;
        } else if (b.Y <= py && cross < 0) {
            --winding;
        }
    }
    return winding != 0;
}

void Build_Map_Regions(core::Game& game) {
    const auto& vertices = region_vertices();
    for (size_t r = 0; r < vertices.size(); ++r) {
        std::vector<core::Map_Point>& region = game.Map_Regions[static_cast<int>(r) + 1];
        region.clear();
        for (const auto& [x, y] : vertices[r]) {
            region.push_back({static_cast<double>(x), static_cast<double>(y)});
        }
    }
    game.Map_Regions[core::kMapRegions.last].clear();
    // The scan counts with the shared location counter, which its users expect to find past the
    // last location afterwards (a press on the map rebuilds the areas before it acts).
    for (game.Target_Index = core::kLocations.first; game.Target_Index <= core::kLocations.last;
         ++game.Target_Index) {
        core::Target& target = game.Targets[game.Target_Index];
        if (target.Kind != core::kKindCity && target.Kind != core::kKindAirfield) continue;
        const int x = core::to_whole(core::Round_Half_Even(target.X));
        const int y = core::to_whole(core::Round_Half_Even(target.Y));
        for (int area : core::kMapAreas) {
            if (Point_In_Region(game.Map_Regions[area], x, y)) {
                target.Area = static_cast<int16_t>(area);
                break;
            }
        }
    }
}

}  // namespace map
