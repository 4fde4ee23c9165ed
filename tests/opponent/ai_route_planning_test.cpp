// The computer's routes by target location, with their dice and the return legs 21 map units to
// the right, and the flight figures of every location.
#include "map/orders/route_table.h"

#include <gtest/gtest.h>

#include "../support/campaign_driver.h"
#include "../support/rules_harness.h"
#include "core/game.h"
#include "core/random.h"
#include "map/orders/raid_planner.h"

namespace opponent {
namespace {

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

struct RouteCase {
    const char* name;
    int location;
    int d6;  // 0: no die rolled
    float w1x, w1y, w2x, w2y, w3x, w3y, w4x, w4y;
};

TEST_F(RoutePlanningTest, RoutesByLocationAndDie) {
    const RouteCase cases[] = {
        {"location 3 on 1..2", 3, 2, 712, 218, 854, 292, 1078, 398, 1110, 422},
        {"location 3 on 3..4", 3, 3, 712, 218, 1286, 290, 1354, 370, 1375, 370},
        {"location 3 on 5..6", 3, 5, 712, 218, 854, 292, 1194, 632, 1078, 398},
        {"location 17 always the first, a die rolled", 17, 6, 712, 218, 854, 292, 1078, 398, 1110,
         422},
        {"location 31 on 1..4", 31, 4, 656, 216, 838, 210, 1326, 324, 1258, 300},
        {"location 31 on 5..6 differs in waypoint 3", 31, 5, 656, 216, 838, 210, 1164, 468, 1258,
         300},
        {"location 12: waypoint 4 ten to the right", 12, 0, 382, 620, 534, 678, 706, 740, 716, 740},
        {"location 29: thirty to the right", 29, 0, 222, 746, 486, 1116, 1002, 1096, 1032, 1096},
        {"location 83 takes the default row", 83, 0, 712, 218, 898, 312, 994, 406, 1015, 406},
        {"location 0 takes the default row", 0, 0, 712, 218, 898, 312, 994, 406, 1015, 406},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.d6 != 0) game.random().script_rolls({c.d6});
        map::AI_Route_Planning(game, 33, c.location);
        EXPECT_EQ(game.random().scripted_rolls_left(), 0U);
        const core::Mission& m = raid();
        EXPECT_FLOAT_EQ(m.Waypoint1_X, c.w1x);
        EXPECT_FLOAT_EQ(m.Waypoint1_Y, c.w1y);
        EXPECT_FLOAT_EQ(m.Waypoint2_X, c.w2x);
        EXPECT_FLOAT_EQ(m.Waypoint2_Y, c.w2y);
        EXPECT_FLOAT_EQ(m.Waypoint3_X, c.w3x);
        EXPECT_FLOAT_EQ(m.Waypoint3_Y, c.w3y);
        EXPECT_FLOAT_EQ(m.Waypoint4_X, c.w4x);
        EXPECT_FLOAT_EQ(m.Waypoint4_Y, c.w4y);
        EXPECT_FLOAT_EQ(m.Waypoint5_X, c.w2x + 21);
        EXPECT_FLOAT_EQ(m.Waypoint5_Y, c.w2y);
        EXPECT_FLOAT_EQ(m.Waypoint6_X, c.w1x + 21);
        EXPECT_FLOAT_EQ(m.Waypoint6_Y, c.w1y);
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

}  // namespace
}  // namespace opponent
