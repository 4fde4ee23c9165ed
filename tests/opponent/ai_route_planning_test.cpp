// The computer's routes by target location, every row of the table with its dice and the return
// legs 21 map units to the right, and the flight figures of every location.
#include "map/orders/route_table.h"

#include <gtest/gtest.h>

#include <vector>

#include "../support/campaign_driver.h"
#include "../support/rules_harness.h"
#include "core/game.h"
#include "core/random.h"
#include "map/orders/raid_planner.h"

namespace opponent {
namespace {
namespace VARNMOOR_UNITY_ID {

class RoutePlanningTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Game_State = core::kStateRaidPlanner;
        core::Mission& m = game.Missions[33];
        m.Side = core::kBritish;
        m.Waypoint1_X = 1;
        m.Waypoint1_Y = 2;
        m.Waypoint3_X = 5;
        m.Waypoint6_X = 11;
    }

    const core::Mission& raid() const { return game.Missions[33]; }

    core::Game game;
};

// One row of the route table: the locations it serves, the d6 values that choose it (none when no
// die is rolled) and its four waypoints; waypoints 5 and 6 lie 21 to the right of 2 and 1.
struct RouteRow {
    const char* name;
    std::vector<int> locations;
    std::vector<int> d6;
    float w1x, w1y, w2x, w2y, w3x, w3y, w4x, w4y;
};

// Every row of the table, each location of a row and each die value that picks it, so that a slip
// in any coordinate or any row's membership fails.
TEST_F(RoutePlanningTest, EveryRowOfTheRouteTable) {
    const RouteRow rows[] = {
        {"1, 4, 8, 43", {1, 4, 8, 43}, {}, 362, 648, 502, 736, 696, 874, 726, 892},
        {"2, 16, 28, 36, 39", {2, 16, 28, 36, 39}, {}, 180, 772, 400, 1240, 730, 1278, 751, 1278},
        {"3 on 1..2, 17, 20, 25 on any die",
         {3, 17, 20, 25},
         {1, 2},
         712,
         218,
         854,
         292,
         1078,
         398,
         1110,
         422},
        {"17, 20, 25 on a high die", {17, 20, 25}, {6}, 712, 218, 854, 292, 1078, 398, 1110, 422},
        {"3 on 3..4", {3}, {3, 4}, 712, 218, 1286, 290, 1354, 370, 1375, 370},
        {"3 on 5..6", {3}, {5, 6}, 712, 218, 854, 292, 1194, 632, 1078, 398},
        {"5, 13, 40, 63, 82", {5, 13, 40, 63, 82}, {}, 656, 264, 754, 360, 846, 470, 867, 470},
        {"6, 18, 26", {6, 18, 26}, {}, 718, 234, 862, 348, 1078, 546, 1099, 546},
        {"7, 11, 24, 32, 33, 42, 47",
         {7, 11, 24, 32, 33, 42, 47},
         {},
         544,
         326,
         632,
         404,
         1132,
         836,
         1153,
         836},
        {"9, 15, 21, 27", {9, 15, 21, 27}, {}, 222, 746, 486, 1116, 798, 1062, 819, 1062},
        {"10, 12, 14, 41: waypoint 4 ten to the right",
         {10, 12, 14, 41},
         {},
         382,
         620,
         534,
         678,
         706,
         740,
         716,
         740},
        {"19", {19}, {}, 448, 386, 534, 462, 870, 730, 891, 730},
        {"29, 37: thirty to the right", {29, 37}, {}, 222, 746, 486, 1116, 1002, 1096, 1032, 1096},
        {"30", {30}, {}, 448, 386, 534, 462, 844, 696, 728, 594},
        {"31, 34, 38 on 1..4", {31, 34, 38}, {1, 4}, 656, 216, 838, 210, 1326, 324, 1258, 300},
        {"31, 34, 38 on 5..6 differ in waypoint 3",
         {31, 34, 38},
         {5, 6},
         656,
         216,
         838,
         210,
         1164,
         468,
         1258,
         300},
        {"44, 46, 49, 68: ten to the right",
         {44, 46, 49, 68},
         {},
         382,
         620,
         464,
         644,
         540,
         670,
         550,
         670},
        {"45, 62, 66, 69, 74, 75",
         {45, 62, 66, 69, 74, 75},
         {},
         180,
         772,
         360,
         1158,
         412,
         1252,
         433,
         1252},
        {"48, 59, 67, 79", {48, 59, 67, 79}, {}, 362, 648, 428, 692, 482, 722, 503, 722},
        {"50, 51, 70, 81", {50, 51, 70, 81}, {}, 658, 264, 784, 202, 934, 178, 955, 178},
        {"52, 58", {52, 58}, {}, 222, 746, 398, 994, 458, 1088, 479, 1088},
        {"53, 54, 61", {53, 54, 61}, {}, 180, 772, 400, 1240, 1088, 1160, 1109, 1160},
        {"55, 65, 77, 78", {55, 65, 77, 78}, {}, 448, 386, 534, 462, 616, 522, 637, 522},
        {"56", {56}, {}, 544, 326, 832, 574, 1132, 836, 1153, 836},
        {"the default row: 57, 60, 64, 71..73, 76, 80 and every number outside 1..82",
         {57, 60, 64, 71, 72, 73, 76, 80, 83, 100, 0},
         {},
         712,
         218,
         898,
         312,
         994,
         406,
         1015,
         406},
    };
    for (const RouteRow& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<int> dice = row.d6.empty() ? std::vector<int>{0} : row.d6;
        for (const int location : row.locations) {
            for (const int d6 : dice) {
                SCOPED_TRACE(testing::Message() << "location " << location << ", d6 " << d6);
                if (d6 != 0) game.random().script_rolls({d6});
                map::AI_Route_Planning(game, 33, location);
                EXPECT_EQ(game.random().scripted_rolls_left(), 0U);
                const core::Mission& m = raid();
                EXPECT_FLOAT_EQ(m.Waypoint1_X, row.w1x);
                EXPECT_FLOAT_EQ(m.Waypoint1_Y, row.w1y);
                EXPECT_FLOAT_EQ(m.Waypoint2_X, row.w2x);
                EXPECT_FLOAT_EQ(m.Waypoint2_Y, row.w2y);
                EXPECT_FLOAT_EQ(m.Waypoint3_X, row.w3x);
                EXPECT_FLOAT_EQ(m.Waypoint3_Y, row.w3y);
                EXPECT_FLOAT_EQ(m.Waypoint4_X, row.w4x);
                EXPECT_FLOAT_EQ(m.Waypoint4_Y, row.w4y);
                EXPECT_FLOAT_EQ(m.Waypoint5_X, row.w2x + 21);
                EXPECT_FLOAT_EQ(m.Waypoint5_Y, row.w2y);
                EXPECT_FLOAT_EQ(m.Waypoint6_X, row.w1x + 21);
                EXPECT_FLOAT_EQ(m.Waypoint6_Y, row.w1y);
            }
        }
    }
}

TEST_F(RoutePlanningTest, LocationsWithoutARouteKeepThePlottedOneAndRollNothing) {
    for (const int location : {22, 23, 35}) {
        SCOPED_TRACE(location);
        map::AI_Route_Planning(game, 33, location);
        EXPECT_FLOAT_EQ(raid().Waypoint1_X, 1);
        EXPECT_FLOAT_EQ(raid().Waypoint3_X, 5);
        EXPECT_FLOAT_EQ(raid().Waypoint6_X, 11);
    }
}

TEST_F(RoutePlanningTest, OutsideTheRaidPlannerNothingIsLaid) {
    game.Game_State = core::kStatePlanning;
    map::AI_Route_Planning(game, 33, 1);
    EXPECT_FLOAT_EQ(raid().Waypoint1_X, 1);
}

TEST_F(RoutePlanningTest, PlannerFliesTheComputersRouteOnlyAtTheDevelopersLevel) {
    game.Player_Side = core::kBritish;
    game.Targets[12].Kind = 2;
    game.Targets[12].X = 700;
    game.Targets[12].Y = 700;
    for (const int level : {0, 2}) {
        SCOPED_TRACE(level);
        game.Test_Level = static_cast<int16_t>(level);
        map::Choose_Target(game, 33, 12);
        game.Game_State = core::kStateRaidPlanner;
        if (level == 0) {
            EXPECT_FLOAT_EQ(raid().Waypoint1_X, 382);
            EXPECT_FLOAT_EQ(raid().Waypoint4_X, 716);
        } else {
            EXPECT_NE(raid().Waypoint1_X, 382);
        }
    }
}

TEST(TargetFlightDataTest, FiguresByLocationNumber) {
    core::Game game;
    for (const int t : {22, 23, 35}) game.Targets[t].Outbound_Pulses = 99;
    map::Init_Target_Flight_Data(game);
    EXPECT_EQ(game.Target_Index, 101);
    struct Case {
        int location, pulses, group;
    };
    for (const Case& c : {Case{1, 6, 4}, Case{3, 15, 10}, Case{17, 15, 10}, Case{31, 14, 11},
                          Case{83, 15, 0}, Case{100, 15, 0}, Case{30, 10, 6}, Case{56, 11, 7},
                          Case{63, 13, 8}, Case{22, 99, 0}, Case{35, 99, 0}}) {
        SCOPED_TRACE(c.location);
        EXPECT_EQ(game.Targets[c.location].Outbound_Pulses, c.pulses);
        EXPECT_EQ(game.Targets[c.location].Route_Group, c.group);
    }
    for (int t = 1; t <= 100; ++t) {
        if (t == 22 || t == 23 || t == 35) continue;
        SCOPED_TRACE(t);
        EXPECT_GE(game.Targets[t].Outbound_Pulses, 6);
        EXPECT_LE(game.Targets[t].Outbound_Pulses, 15);
    }
}

TEST(TargetFlightDataTest, EveryNewGameSetsThem) {
    test_support::RulesHarness harness;
    core::Game& game = harness.game;
    test_support::Start_Driven_Campaign(game, {}, 7);
    EXPECT_EQ(game.Targets[1].Outbound_Pulses, 6);
    EXPECT_EQ(game.Targets[31].Route_Group, 11);
    EXPECT_EQ(game.Targets[83].Outbound_Pulses, 15);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace opponent
