#include "maps.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "paint_util.h"
#include "style.h"

namespace pictures {
namespace {

std::vector<GeoLine> read_lines(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::vector<GeoLine> lines;
    std::string line;
    int expected = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream row(line);
        if (line[0] == '>') {
            if (expected != 0) throw std::runtime_error(path.string() + ": short polyline");
            std::string mark, cls;
            row >> mark >> cls >> expected;
            if (expected < 2) throw std::runtime_error(path.string() + ": bad polyline header");
            lines.emplace_back();
            continue;
        }
        core::GeoPoint p;
        if (lines.empty() || expected == 0 || !(row >> p.latitude >> p.longitude))
            throw std::runtime_error(path.string() + ": bad line " + line);
        lines.back().points.push_back(p);
        --expected;
    }
    if (expected != 0) throw std::runtime_error(path.string() + ": short polyline at end");
    return lines;
}

// The sea is flooded on a grid larger than the map so that coasts just outside it still close
// the land that reaches into it.
constexpr int kMargin = 300;
constexpr int kGridW = core::kMapWidth + 2 * kMargin;
constexpr int kGridH = core::kMapHeight + 2 * kMargin;

enum Cell : uint8_t { kLand = 0, kCoast = 1, kSea = 2 };

class Grid {
public:
    Grid() : m_cells(size_t(kGridW) * kGridH, kLand) {}
    uint8_t& at(int x, int y) { return m_cells[size_t(y) * kGridW + x]; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < kGridW && y < kGridH; }

    void wall(core::Map_Point a, core::Map_Point b) {
        int x0 = int(std::lround(a.X)) + kMargin, y0 = int(std::lround(a.Y)) + kMargin;
        int x1 = int(std::lround(b.X)) + kMargin, y1 = int(std::lround(b.Y)) + kMargin;
        int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
        int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, err = dx + dy;
        for (;;) {
            if (inside(x0, y0)) at(x0, y0) = kCoast;
            if (x0 == x1 && y0 == y1) break;
            int e2 = 2 * err;
            if (e2 >= dy) err += dy, x0 += sx;
            if (e2 <= dx) err += dx, y0 += sy;
        }
    }

    // Four-connected, so a diagonal step of an eight-connected coast is no gap.
    void flood(int x, int y) {
        if (!inside(x, y) || at(x, y) != kLand) return;
        std::vector<std::pair<int, int>> stack{{x, y}};
        at(x, y) = kSea;
        while (!stack.empty()) {
            auto [cx, cy] = stack.back();
            stack.pop_back();
            const int nx[4] = {cx + 1, cx - 1, cx, cx};
            const int ny[4] = {cy, cy, cy + 1, cy - 1};
            for (int i = 0; i < 4; ++i)
                if (inside(nx[i], ny[i]) && at(nx[i], ny[i]) == kLand) {
                    at(nx[i], ny[i]) = kSea;
                    stack.push_back({nx[i], ny[i]});
                }
        }
    }

private:
    std::vector<uint8_t> m_cells;
};

struct MapColours {
    Color land, land_edge, sea_deep, sea_shallow, coast, river, lake, graticule;
};

MapColours colours(MapLight light) {
    if (light == MapLight::Day)
        return {rgb(214, 203, 163), rgb(190, 176, 128), rgb(112, 146, 164), rgb(166, 194, 204),
                rgb(86, 70, 52),    rgb(74, 118, 160),  rgb(130, 168, 190), rgb(120, 110, 90)};
    return {rgb(44, 48, 38),    rgb(56, 60, 46),  rgb(8, 14, 30),  rgb(20, 32, 54),
            rgb(120, 128, 104), rgb(38, 62, 100), rgb(18, 30, 54), rgb(30, 40, 54)};
}

std::vector<platform::render::Point> projected(const GeoLine& line) {
    std::vector<platform::render::Point> pts;
    for (auto g : line.points) {
        auto m = core::project(g);
        pts.push_back({int(std::lround(m.X)), int(std::lround(m.Y))});
    }
    return pts;
}

}  // namespace

bool GeoLine::closed() const {
    return points.size() > 2 && points.front().latitude == points.back().latitude &&
           points.front().longitude == points.back().longitude;
}

Geography read_geography(const std::filesystem::path& geo_dir,
                         const std::filesystem::path& islands_file) {
    return {read_lines(geo_dir / "coastline.txt"), read_lines(geo_dir / "lakes.txt"),
            read_lines(geo_dir / "rivers.txt"), read_lines(islands_file)};
}

const std::vector<core::GeoPoint>& sea_seeds() {
    static const std::vector<core::GeoPoint> kSeeds = {
        {55.0, 4.0},  {56.5, 2.0},  {55.0, 13.0}, {57.0, 11.5},
        {53.8, -3.6}, {50.2, -1.0}, {46.5, -2.5},
    };
    return kSeeds;
}

Bitmap draw_full_map(const Geography& geo, MapLight light) {
    Grid grid;
    for (const GeoLine& line : geo.coasts)
        for (size_t i = 1; i < line.points.size(); ++i)
            grid.wall(core::project(line.points[i - 1]), core::project(line.points[i]));
    // The edge of the geographic data closes coasts that were cut there.
    constexpr double kSouth = 46.0, kNorth = 57.5, kWest = -5.0, kEast = 18.0;
    for (int i = 0; i < 2000; ++i) {
        double t0 = i / 2000.0, t1 = (i + 1) / 2000.0;
        auto lon = [&](double t) { return kWest + (kEast - kWest) * t; };
        auto lat = [&](double t) { return kSouth + (kNorth - kSouth) * t; };
        grid.wall(core::project({kSouth, lon(t0)}), core::project({kSouth, lon(t1)}));
        grid.wall(core::project({kNorth, lon(t0)}), core::project({kNorth, lon(t1)}));
        grid.wall(core::project({lat(t0), kWest}), core::project({lat(t1), kWest}));
        grid.wall(core::project({lat(t0), kEast}), core::project({lat(t1), kEast}));
    }
    for (auto seed : sea_seeds()) {
        auto m = core::project(seed);
        grid.flood(int(std::lround(m.X)) + kMargin, int(std::lround(m.Y)) + kMargin);
    }

    const MapColours col = colours(light);
    constexpr int kW = core::kMapWidth, kH = core::kMapHeight;
    // Distance from the coast (up to kBand pixels) shades shallow water and the land's rim.
    constexpr int kBand = 14;
    std::vector<int> dist(size_t(kW) * kH, kBand);
    std::vector<std::pair<int, int>> frontier;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (grid.at(x + kMargin, y + kMargin) == kCoast) {
                dist[size_t(y) * kW + x] = 0;
                frontier.push_back({x, y});
            }
    for (int d = 1; d < kBand && !frontier.empty(); ++d) {
        std::vector<std::pair<int, int>> next;
        for (auto [x, y] : frontier) {
            const int nx[4] = {x + 1, x - 1, x, x};
            const int ny[4] = {y, y, y + 1, y - 1};
            for (int i = 0; i < 4; ++i) {
                if (nx[i] < 0 || ny[i] < 0 || nx[i] >= kW || ny[i] >= kH) continue;
                int& v = dist[size_t(ny[i]) * kW + nx[i]];
                if (v > d) {
                    v = d;
                    next.push_back({nx[i], ny[i]});
                }
            }
        }
        frontier.swap(next);
    }

    Bitmap map(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            uint8_t cell = grid.at(x + kMargin, y + kMargin);
            double t = dist[size_t(y) * kW + x] / double(kBand);
            Color c = cell == kCoast ? col.coast
                      : cell == kSea ? mix(col.sea_shallow, col.sea_deep, std::sqrt(t))
                                     : mix(col.land_edge, col.land, std::min(1.0, t * 2.5));
            map.set_pixel(x, y, c);
        }
    Canvas c(map);
    // A faint graticule every two degrees, as on a navigator's chart.
    for (int lat = 46; lat <= 58; lat += 2)
        for (int i = 0; i < 400; ++i) {
            auto a = core::project({double(lat), -6.0 + 25.0 * i / 400});
            auto b = core::project({double(lat), -6.0 + 25.0 * (i + 1) / 400});
            c.line(a.X, a.Y, b.X, b.Y, with_alpha(col.graticule, 70));
        }
    for (int lon = -4; lon <= 18; lon += 2)
        for (int i = 0; i < 200; ++i) {
            auto a = core::project({45.0 + 14.0 * i / 200, double(lon)});
            auto b = core::project({45.0 + 14.0 * (i + 1) / 200, double(lon)});
            c.line(a.X, a.Y, b.X, b.Y, with_alpha(col.graticule, 70));
        }
    for (const GeoLine& lake : geo.lakes) {
        auto pts = projected(lake);
        if (lake.closed()) c.fill_polygon(pts, col.lake);
        c.polyline(pts, col.coast);
    }
    for (const GeoLine& island : geo.islands) {
        auto pts = projected(island);
        c.fill_polygon(pts, col.land_edge);
        c.polyline(pts, col.coast);
    }
    for (const GeoLine& river : geo.rivers) c.polyline(projected(river), col.river, 2);
    grain(map, {0, 0, kW, kH}, light == MapLight::Day ? 4 : 2, 0x5eed);
    return map;
}

}  // namespace pictures
