// The map's areas: the nine polygons, which whole points each holds (edges, corners, the gaps
// between areas, points off the map) and the area every city and airfield is given.
#include "map/logic/map_regions.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/data_files.h"
#include "core/game.h"
#include "game/new_game_setup.h"

namespace map {
namespace {
namespace VARNMOOR_UNITY_ID {

using Polygon = std::vector<core::Map_Point>;

// The full-size map the areas are laid over.
constexpr int kWidth = 1882;
constexpr int kHeight = 1586;

// The nine polygons, written out again so that a slip in the game's own table shows.
const std::array<Polygon, 9> kExpectedRegions = {{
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

// The areas 1..7 of the built game that hold the point.
std::vector<int> areas_holding(const core::Game& game, int x, int y) {
    std::vector<int> found;
    for (int area : core::kMapAreas) {
        if (Point_In_Region(game.Map_Regions[area], x, y)) found.push_back(area);
    }
    return found;
}

class MapRegions : public ::testing::Test {
protected:
    MapRegions() { Build_Map_Regions(game); }

    // Location `t` made a place of `kind` at (x, y), with `area` as the area it had before.
    core::Target& place(int t, int kind, float x, float y, int area = 0) {
        core::Target& target = game.Targets[t];
        target.Kind = static_cast<int16_t>(kind);
        target.X = x;
        target.Y = y;
        target.Area = static_cast<int16_t>(area);
        return target;
    }

    core::Game game;
};

TEST_F(MapRegions, TheBuildMakesTheNinePolygonsAndLeavesTheTenthEmpty) {
    for (int r = 1; r <= 9; ++r) {
        SCOPED_TRACE("region " + std::to_string(r));
        EXPECT_EQ(game.Map_Regions[r], kExpectedRegions[static_cast<size_t>(r - 1)]);
    }
    EXPECT_TRUE(game.Map_Regions[10].empty());

    // Rebuilding, as every press on the map does, replaces the polygons rather than adding to
    // them, and mends one that was spoilt or left over.
    game.Map_Regions[3].clear();
    game.Map_Regions[5].push_back({1, 1});
    game.Map_Regions[10] = {{0, 0}, {5, 0}, {5, 5}};
    for (int press = 0; press < 1000; ++press) Build_Map_Regions(game);
    for (int r = 1; r <= 9; ++r) {
        SCOPED_TRACE("region " + std::to_string(r));
        EXPECT_EQ(game.Map_Regions[r], kExpectedRegions[static_cast<size_t>(r - 1)]);
    }
    EXPECT_TRUE(game.Map_Regions[10].empty());
}

TEST_F(MapRegions, PointsInsideOnEdgesAndCornersOfTheAreas) {
    // A whole point is held as the pixel it names: the left and top edges of a polygon are
    // inside, the right and bottom edges outside, so a point on an edge two areas share belongs
    // to the area on its right or below it, and never to both.
    struct Case {
        int x, y;
        std::vector<int> areas;
    };
    const Case cases[] = {
        {700, 100, {2}},
        {100, 100, {1}},
        {1500, 1200, {6}},
        {1000, 1400, {7}},
        {370, 500, {4}},
        {800, 500, {3}},
        {200, 1200, {5}},
        // Corners of the map.
        {0, 0, {1}},
        {1861, 0, {2}},
        {1881, 730, {6}},
        {1881, 1585, {6}},
        {0, 1585, {5}},
        // The edge x = 692 between areas 1 and 2: on it is area 2, one to the left area 1.
        {692, 0, {2}},
        {691, 0, {1}},
        {692, 191, {2}},
        {691, 191, {1}},
        // The edge y = 730 between areas 2 and 6: on it is area 6, one above area 2.
        {1500, 730, {6}},
        {1500, 729, {2}},
        {1328, 730, {6}},
        {1861, 729, {2}},
        // Shared corners go to the area that holds the pixel below and right of them: (692, 192)
        // of areas 1, 2 and 3; (1044, 900) of 3, 4, 6 and 7; (500, 1008) of 4, 5 and 7;
        // (146, 530) of 4 and 5.
        {692, 192, {3}},
        {1044, 900, {7}},
        {500, 1008, {7}},
        {146, 530, {4}},
        // The bottom edge of area 2 east of x = 1862 is not area 2's, and the right edge of
        // areas 6 and 7 and the bottom edge of the map hold nothing.
        {1862, 729, {}},
        {1882, 1000, {}},
        {1000, 1586, {}},
        {0, 616, {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")");
        EXPECT_EQ(areas_holding(game, c.x, c.y), c.areas);
    }
}

TEST_F(MapRegions, TheWesternZonesOverlapTheAreasTheyCross) {
    struct Case {
        int x, y;
        bool in_8, in_9;
    };
    const Case cases[] = {
        {370, 500, true, true},    {100, 100, true, true},  {500, 100, true, false},
        {829, 390, false, false},  {700, 300, true, false}, {10, 1040, true, false},
        {10, 1100, false, false},  {0, 929, true, true},    {0, 930, true, false},
        {379, 759, false, true},   {360, 0, true, false},   {359, 0, true, true},
        {1000, 100, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")");
        EXPECT_EQ(Point_In_Region(game.Map_Regions[8], c.x, c.y), c.in_8);
        EXPECT_EQ(Point_In_Region(game.Map_Regions[9], c.x, c.y), c.in_9);
    }
}

TEST_F(MapRegions, NoPointOfTheMapLiesInTwoAreasAndOnlyTheKnownGapsLieInNone) {
    // The seven areas leave two gaps: a strip east of area 2 (x 1862..1881 above y 730), and a
    // sliver a few units deep below area 1's lower edge, whose line from (0, 616) to (692, 192)
    // the corners (146, 530) and (348, 406) of areas 5, 4 and 3 do not quite reach.
    const auto below_area_1_edge = [](int x, int y) {
        const double edge_y = 616.0 - (x + 0.5) * 424.0 / 692.0;
        return x < 692 && y + 0.5 > edge_y && y + 0.5 < edge_y + 5.0;
    };
    std::array<long, 8> held{};
    int overlaps = 0, strays = 0, in_east_strip = 0, in_sliver = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const std::vector<int> areas = areas_holding(game, x, y);
            if (areas.size() > 1 && ++overlaps <= 5) {
                ADD_FAILURE() << "(" << x << ", " << y << ") lies in " << areas.size() << " areas";
            }
            if (areas.size() == 1) {
                ++held[static_cast<size_t>(areas.front())];
            } else if (areas.empty()) {
                if (x >= 1862 && y < 730) {
                    ++in_east_strip;
                } else if (below_area_1_edge(x, y)) {
                    ++in_sliver;
                } else if (++strays <= 5) {
                    ADD_FAILURE() << "(" << x << ", " << y << ") lies in no area";
                }
            }
        }
    }
    EXPECT_EQ(overlaps, 0);
    EXPECT_EQ(strays, 0);
    EXPECT_EQ(in_east_strip, 20 * 730);
    EXPECT_GT(in_sliver, 0);

    // Each area holds about as many whole points as its polygon's area.
    for (int area : core::kMapAreas) {
        SCOPED_TRACE("area " + std::to_string(area));
        const Polygon& p = kExpectedRegions[static_cast<size_t>(area - 1)];
        double twice_area = 0, perimeter = 0;
        for (size_t i = 0; i < p.size(); ++i) {
            const core::Map_Point& a = p[i];
            const core::Map_Point& b = p[(i + 1) % p.size()];
            twice_area += a.X * b.Y - b.X * a.Y;
            perimeter += std::hypot(b.X - a.X, b.Y - a.Y);
        }
        EXPECT_NEAR(static_cast<double>(held[static_cast<size_t>(area)]), std::fabs(twice_area) / 2,
                    perimeter / 4);
    }
}

TEST(PointInRegion, EmptyOrDegeneratePolygonsHoldNothing) {
    // A region the build never made (the tenth) or a polygon of fewer than three points.
    EXPECT_FALSE(Point_In_Region({}, 0, 0));
    EXPECT_FALSE(Point_In_Region({{0, 0}}, 0, 0));
    EXPECT_FALSE(Point_In_Region({{0, 0}, {10, 10}}, 0, 0));
    EXPECT_FALSE(Point_In_Region({{0, 0}, {10, 0}, {20, 0}}, 5, 0));
}

TEST(PointInRegion, EitherWindingIsInsideAndOverlappingLoopsStayFilled) {
    const Polygon clockwise = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const Polygon anticlockwise = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    // A five-pointed star drawn in one stroke: its centre is wound round twice, which the
    // winding rule fills (an even-odd rule would leave a hole).
    const Polygon star = {{50, 0}, {80, 95}, {0, 35}, {100, 35}, {20, 95}};
    struct Case {
        const char* name;
        const Polygon& polygon;
        int x, y;
        bool inside;
    };
    const Case cases[] = {
        {"clockwise, inside", clockwise, 5, 5, true},
        {"clockwise, top left corner", clockwise, 0, 0, true},
        {"clockwise, right edge", clockwise, 10, 5, false},
        {"clockwise, bottom edge", clockwise, 5, 10, false},
        {"clockwise, left of it", clockwise, -1, 5, false},
        {"anticlockwise, inside", anticlockwise, 5, 5, true},
        {"anticlockwise, top left corner", anticlockwise, 0, 0, true},
        {"anticlockwise, right edge", anticlockwise, 10, 5, false},
        {"anticlockwise, above it", anticlockwise, 5, -1, false},
        {"star, centre", star, 50, 50, true},
        {"star, a point", star, 50, 10, true},
        {"star, between two points", star, 50, 90, false},
        {"star, outside", star, 5, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Point_In_Region(c.polygon, c.x, c.y), c.inside);
    }
}

TEST_F(MapRegions, CitiesAndAirfieldsTakeTheAreaOfTheirRoundedPosition) {
    struct Case {
        const char* name;
        int kind;
        float x, y;
        int area_before, area_after;
    };
    const Case cases[] = {
        {"city in area 2", core::kKindCity, 700, 100, 0, 2},
        {"city in area 1", core::kKindCity, 100, 100, 0, 1},
        {"airfield in area 6", core::kKindAirfield, 1500, 1200, 0, 6},
        {"airfield in area 7", core::kKindAirfield, 1000, 1400, 0, 7},
        {"city in areas 4, 8 and 9", core::kKindCity, 370, 500, 0, 4},
        {"a wrong old area is replaced", core::kKindCity, 100, 100, 6, 1},
        // Positions are rounded to the nearest whole number, halves to the even one.
        {"x 691.5 rounds to 692, area 2", core::kKindCity, 691.5F, 100, 0, 2},
        {"x 692.5 rounds to 692, area 2", core::kKindCity, 692.5F, 100, 0, 2},
        {"x 690.5 rounds to 690, area 1", core::kKindCity, 690.5F, 100, 0, 1},
        {"x 691.49 rounds to 691, area 1", core::kKindCity, 691.49F, 100, 0, 1},
        {"y 729.5 rounds to 730, area 6", core::kKindAirfield, 1500, 729.5F, 0, 6},
        {"y 728.5 rounds to 728, area 2", core::kKindAirfield, 1500, 728.5F, 0, 2},
        {"x -0.5 rounds to 0, area 1", core::kKindCity, -0.5F, 100, 0, 1},
        // Outside the seven areas the old area stays.
        {"east of area 2", core::kKindCity, 1870, 300, 5, 5},
        {"in the sliver below area 1", core::kKindCity, 146, 528, 3, 3},
        {"x -0.6 rounds to -1, off the map", core::kKindCity, -0.6F, 100, 1, 1},
        {"west of the map", core::kKindAirfield, -40, 800, 5, 5},
        {"north of the map", core::kKindCity, 1000, -25, 0, 0},
        {"east of the map", core::kKindCity, 2500, 1000, 6, 6},
        {"south of the map", core::kKindAirfield, 1000, 1700, 7, 7},
        // Other kinds of location are given no area.
        {"flak site", core::kKindFlakSite, 100, 100, 0, 0},
        {"radar site", core::kKindRadarSite, 1500, 1200, 4, 4},
        {"empty slot", core::kKindNone, 700, 100, 0, 0},
    };
    int t = core::kLocations.first;
    for (const Case& c : cases) place(t++, c.kind, c.x, c.y, c.area_before);
    Build_Map_Regions(game);
    t = core::kLocations.first;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(game.Targets[t++].Area, c.area_after);
    }
}

TEST_F(MapRegions, ARebuildFollowsALocationThatMoved) {
    core::Target& city = place(core::kLocations.last, core::kKindCity, 100, 100);
    Build_Map_Regions(game);
    EXPECT_EQ(city.Area, 1);

    city.X = 1000;
    city.Y = 1400;
    Build_Map_Regions(game);
    EXPECT_EQ(city.Area, 7);

    // Moved where no area is, it keeps the last area it was given.
    city.X = 1875;
    city.Y = 50;
    Build_Map_Regions(game);
    EXPECT_EQ(city.Area, 7);
}

TEST_F(MapRegions, TheScanLeavesTheSharedLocationCounterPastTheLast) {
    // The location counter is shared: a press on the map rebuilds the areas first, so whatever
    // the press does next finds the counter past the last location, whatever it held before.
    for (int before : {0, 7, 100}) {
        SCOPED_TRACE("counter before " + std::to_string(before));
        game.Target_Index = static_cast<int16_t>(before);
        Build_Map_Regions(game);
        EXPECT_EQ(game.Target_Index, core::kLocations.last + 1);
    }
}

TEST(MapRegionsOfTheScenario, EveryCityAndAirfieldLiesInAnArea) {
    core::GameConfig config;
    config.install_folder = VARNMOOR_GAME_DIR;
    core::Game game{config};
    ASSERT_TRUE(core::Data_File_IO(game, core::kLoadAircraftFile));
    game::Start_New_Game(game);
    for (core::Target& target : game.Targets) target.Area = -1;
    Build_Map_Regions(game);

    for (int t : core::kLocations) {
        const core::Target& target = game.Targets[t];
        SCOPED_TRACE(target.Name.trimmed());
        if (target.Kind == core::kKindCity || target.Kind == core::kKindAirfield) {
            EXPECT_GE(target.Area, 1);
            EXPECT_LE(target.Area, 7);
        } else {
            EXPECT_EQ(target.Area, -1) << "only cities and airfields are given an area";
        }
    }

    // Places that lie well inside their area, and one close to the corner of areas 2, 3 and 6.
    struct Case {
        int location;
        const char* name;
        int area;
    };
    const Case cases[] = {
        {1, "Essen", 4},    {2, "Munich", 7},     {3, "Berlin", 2},
        {13, "Bremen", 3},  {18, "Brunswick", 3}, {24, "Nuremberg", 6},
        {70, "Kastrup", 2}, {74, "Evreux", 5},    {83, "Den Helder Radar", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(game.Targets[c.location].Name.trimmed(), c.name);
        EXPECT_EQ(game.Targets[c.location].Area, c.area);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace map
