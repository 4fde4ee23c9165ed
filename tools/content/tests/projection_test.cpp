#include "core/projection.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using core::GeoPoint;
using core::Map_Point;

TEST(Projection, HomePointIsLincoln) {
    const Map_Point home = core::project(core::kHomeGeoPoint);
    EXPECT_NEAR(home.X, 208.0, 1e-9);
    EXPECT_NEAR(home.Y, 556.0, 1e-9);
}

// Map distances must follow 60 units to 25 miles across the map, in every direction.
TEST(Projection, DistancesKeepTheScale) {
    struct Case {
        const char* pair;
        GeoPoint a;
        GeoPoint b;
    };
    const Case cases[] = {
        {"Lincoln-Berlin", {53.234, -0.538}, {52.520, 13.405}},
        {"Lincoln-Munich", {53.234, -0.538}, {48.137, 11.575}},
        {"Essen-Hamburg", {51.456, 7.012}, {53.551, 9.994}},
        {"Paris-Kiel", {48.857, 2.352}, {54.323, 10.123}},
    };
    for (const Case& c : cases) {
        const Map_Point a = core::project(c.a);
        const Map_Point b = core::project(c.b);
        const double map_miles = std::hypot(a.X - b.X, a.Y - b.Y) / core::kMapUnitsPerMile;
        const double true_miles = core::great_circle_miles(c.a, c.b);
        EXPECT_NEAR(map_miles / true_miles, 1.0, 0.01) << c.pair;
    }
}

TEST(Projection, NorthIsUpAndEastIsRight) {
    const Map_Point centre = core::project({52.0, 6.0});
    const Map_Point north = core::project({53.0, 6.0});
    const Map_Point east = core::project({52.0, 7.0});
    EXPECT_LT(north.Y, centre.Y);
    EXPECT_NEAR(north.X, centre.X, 1e-9);  // the central meridian is vertical
    EXPECT_GT(east.X, centre.X);
}

TEST(Projection, InverseRoundTrips) {
    const Map_Point points[] = {{0, 0},       {1783, 0},    {0, 1588},
                                {1783, 1588}, {891.5, 794}, {208, 556}};
    for (const Map_Point& p : points) {
        const Map_Point back = core::project(core::unproject(p));
        EXPECT_NEAR(back.X, p.X, 1e-6);
        EXPECT_NEAR(back.Y, p.Y, 1e-6);
    }
}

// The map must show the whole theatre: the bomber bases, the North Sea and the targets from
// France to Stettin and Munich.
TEST(Projection, MapFramesTheTheatre) {
    const GeoPoint places[] = {{53.234, -0.538}, {53.43, 14.55}, {48.14, 11.58},
                               {48.86, 2.35},    {56.0, 9.0},    {47.66, 9.48}};
    for (const GeoPoint& g : places) {
        const Map_Point p = core::project(g);
        EXPECT_GE(p.X, 0);
        EXPECT_LT(p.X, core::kMapWidth);
        EXPECT_GE(p.Y, 0);
        EXPECT_LT(p.Y, core::kMapHeight);
    }
}

}  // namespace
