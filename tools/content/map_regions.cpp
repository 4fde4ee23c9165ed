#include "map_regions.h"

#include <array>
#include <cmath>
#include <vector>

namespace content {
namespace {

struct Vertex {
    double x;
    double y;
};

// The area polygons of the opponent's map regions, in map units.
const std::array<std::vector<Vertex>, 7>& areas() {
    static const std::array<std::vector<Vertex>, 7> polygons{{
        {{0, 0}, {692, 0}, {692, 192}, {0, 616}},
        {{692, 0}, {1862, 0}, {1862, 730}, {1328, 730}, {692, 192}},
        {{692, 192}, {1328, 730}, {1044, 900}, {916, 786}, {348, 406}},
        {{348, 406}, {916, 786}, {1044, 900}, {500, 1008}, {146, 530}},
        {{146, 530}, {500, 1008}, {920, 1586}, {0, 1586}, {0, 616}},
        {{1328, 730}, {1882, 730}, {1882, 1586}, {1044, 900}},
        {{1044, 900}, {1882, 1586}, {920, 1586}, {500, 1008}},
    }};
    return polygons;
}

bool inside(const std::vector<Vertex>& polygon, double x, double y) {
    bool in = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vertex& a = polygon[i];
        const Vertex& b = polygon[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

}  // namespace

int map_area(core::Map_Point point) {
    const double x = std::nearbyint(point.X);
    const double y = std::nearbyint(point.Y);
    for (std::size_t i = 0; i < areas().size(); ++i) {
        if (inside(areas()[i], x, y)) return static_cast<int>(i) + 1;
    }
    return 0;
}

}  // namespace content
