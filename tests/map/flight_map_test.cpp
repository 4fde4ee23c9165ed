// The flights on the maps as rules: who the overview shows, the three Gruppe counts, the range
// ring's radius and centre, and the planned raid's route with its half-size rounding.
#include "map/logic/flight_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/recording_views.h"
#include "core/game.h"
#include "map/logic/map_display.h"
#include "map/logic/night_map.h"

namespace map {
namespace {
namespace VARNMOOR_UNITY_ID {

using Calls = std::vector<std::string>;

constexpr int kType = 12;      // an aircraft type given the range a case needs
constexpr int kAirfield = 40;  // the Gruppe's home airfield

class FlightMap : public ::testing::Test {
protected:
    FlightMap() {
        window.install(game);
        game.Current_Week = 5;
        game.Show_Gruppe_Ranges = true;
        game.Targets[kAirfield].Kind = core::kKindAirfield;
        game.Targets[kAirfield].X = 600;
        game.Targets[kAirfield].Y = 400;
    }

    // German unit `unit` in service with one aircraft type of `range` pulses, at `status`.
    void gruppe(int unit, int status, int range = 13) {
        core::Unit& u = game.Units[unit];
        u.In_Use = 1;
        u.Side = core::kGerman;
        u.Arrival_Turn = 1;
        u.Departure_Turn = 44;
        u.Status = static_cast<int16_t>(status);
        u.Airfield = kAirfield;
        u.AC_Type[1] = kType;
        game.Aircraft_Types[kType].Max_Range = static_cast<int16_t>(range);
    }

    core::Game game;
    test_support::RecordingViews window;
};

TEST_F(FlightMap, WhoTheOverviewShows) {
    struct Case {
        const char* name;
        int player, side, activity, plotted;
        float x, y;
        bool drawn;
    };
    const Case cases[] = {
        {"own raid flying", core::kBritish, core::kBritish, core::kActivityFlying, 0, 300, 500,
         true},
        {"German sortie to the British player", core::kBritish, core::kGerman,
         core::kActivityPatrolling, 0, 300, 500, true},
        {"unplotted raid to the German player", core::kGerman, core::kBritish,
         core::kActivityFlying, 0, 300, 500, false},
        {"plotted raid to the German player", core::kGerman, core::kBritish, core::kActivityBombing,
         1, 300, 500, true},
        {"ordered, not yet airborne", core::kBritish, core::kBritish, core::kActivityOrdered, 0,
         300, 500, true},
        {"still landing", core::kGerman, core::kGerman, core::kActivityLandingLast, 0, 300, 500,
         true},
        {"on the ground", core::kGerman, core::kGerman, core::kActivityFree, 0, 300, 500, false},
        {"landed", core::kGerman, core::kGerman, core::kActivityLanded, 0, 300, 500, false},
        {"refuelling", core::kGerman, core::kGerman, 25, 0, 300, 500, false},
        {"X of 0", core::kBritish, core::kBritish, core::kActivityFlying, 0, 0, 500, false},
        {"Y below 0", core::kBritish, core::kBritish, core::kActivityFlying, 0, 300, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Player_Side = static_cast<int16_t>(c.player);
        core::Mission& m = game.Missions[33];
        m.Side = static_cast<int16_t>(c.side);
        m.Activity = static_cast<int16_t>(c.activity);
        m.Plotted = static_cast<int16_t>(c.plotted);
        m.X = c.x;
        m.Y = c.y;
        const std::vector<core::Overview_Dot> dots = Overview_Dots(game, 20);
        ASSERT_EQ(dots.size(), c.drawn ? 1U : 0U);
        if (!c.drawn) continue;
        EXPECT_EQ(dots[0], (core::Overview_Dot{
                               13, 23, 17, 27,
                               c.side == core::kBritish ? core::kColourRed : core::kColourGreen}));
    }
}

TEST_F(FlightMap, DrawSUnitsUsesTheMapScaleAndKeepsSlotOrder) {
    game.Player_Side = core::kGerman;
    for (int slot : {40, 3}) {
        core::Mission& m = game.Missions[slot];
        m.Side = core::kGerman;
        m.Activity = core::kActivityFlying;
        m.X = 178.3F;
        m.Y = 356.6F;
    }
    // Before the maps are loaded the design's ratio stands in for Map_Scale.
    EXPECT_FLOAT_EQ(static_cast<float>(Overview_Scale(game)), 17.83F);
    game.Map_Scale = 17.83F;
    Draw_SUnits(game);
    EXPECT_EQ(window.calls, (Calls{"show_overview_dots 2"}));
    ASSERT_EQ(window.overview_dots.size(), 2U);
    EXPECT_NEAR(window.overview_dots[0].left, 8, 1e-4);
    EXPECT_NEAR(window.overview_dots[0].bottom, 22, 1e-4);
    // An empty sky still clears the overview.
    for (int slot : {40, 3}) game.Missions[slot].Activity = core::kActivityLanded;
    Draw_SUnits(game);
    EXPECT_EQ(window.calls.back(), "show_overview_dots 0");
}

TEST_F(FlightMap, GruppeCountsByStatusAndSortieActivity) {
    struct Case {
        const char* name;
        int status, activity;
        core::Gruppe_Counts counts;
    };
    const Case cases[] = {
        {"alert on the ground", core::kStatusAlert, core::kActivityFree, {1, 0, 0}},
        {"committed, ordered", core::kStatusCommitted, core::kActivityOrdered, {0, 1, 0}},
        {"committed, flying", core::kStatusCommitted, core::kActivityFlying, {0, 1, 0}},
        {"committed, bombing activity", core::kStatusCommitted, core::kActivityBombing, {0, 0, 1}},
        {"committed, intercepting", core::kStatusCommitted, core::kActivityIntercepting, {0, 1, 0}},
        {"committed, patrolling", core::kStatusCommitted, core::kActivityPatrolling, {0, 1, 0}},
        {"committed, attacking", core::kStatusCommitted, core::kActivityAttacking, {0, 1, 0}},
        {"committed, flying home", core::kStatusCommitted, core::kActivityFlyingHome, {0, 0, 1}},
        {"returning, refuelling", core::kStatusReturning, 30, {0, 0, 1}},
        {"readying on the ground", core::kStatusReadying, core::kActivityFree, {1, 0, 0}},
        {"training", core::kStatusTraining, core::kActivityFree, {0, 0, 0}},
        {"rest", core::kStatusRest, core::kActivityFree, {0, 0, 0}},
        {"recovery", core::kStatusRecovery, core::kActivityFlying, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gruppe(7, c.status);
        game.Missions[7].Activity = static_cast<int16_t>(c.activity);
        EXPECT_EQ(Fighter_Counts(game), c.counts);
    }
}

TEST_F(FlightMap, CountFighterUnitsOverTheGruppenInService) {
    gruppe(1, core::kStatusAlert);
    gruppe(2, core::kStatusAlert);
    gruppe(3, core::kStatusCommitted);
    game.Missions[3].Activity = core::kActivityPatrolling;
    gruppe(4, core::kStatusCommitted);
    game.Missions[4].Activity = core::kActivityLanding;
    gruppe(5, core::kStatusAlert);
    game.Units[5].Departure_Turn = 4;  // withdrawn last week
    gruppe(6, core::kStatusAlert);
    game.Units[6].In_Use = 0;
    // Slot 31 is a British raid, never a Gruppe.
    gruppe(31, core::kStatusAlert);
    Count_Fighter_Units(game);
    EXPECT_EQ(window.calls, (Calls{"show_gruppe_counts 2 1 1"}));
}

TEST_F(FlightMap, RangeRingRadii) {
    struct Case {
        const char* name;
        int status, range, fuel, flown, activity;
        int radius;  // 0: no ring
    };
    const Case cases[] = {
        {"alert, 13 pulses", core::kStatusAlert, 13, 0, 0, 0, 500},
        {"alert, 4 pulses", core::kStatusAlert, 4, 0, 0, 0, 50},
        {"alert, 3 pulses", core::kStatusAlert, 3, 0, 0, 0, 0},
        {"alert, 2 pulses", core::kStatusAlert, 2, 0, 0, 0, 0},
        {"committed, 10 of 12 pulses left", core::kStatusCommitted, 13, 12, 2,
         core::kActivityFlying, 1080},
        {"committed, patrolling", core::kStatusCommitted, 13, 5, 4, core::kActivityPatrolling, 108},
        {"committed, no fuel left", core::kStatusCommitted, 13, 6, 6, core::kActivityFlying, 0},
        {"committed, flying home", core::kStatusCommitted, 13, 12, 2, core::kActivityFlyingHome, 0},
        {"readying", core::kStatusReadying, 13, 0, 0, 0, 0},
        {"returning", core::kStatusReturning, 13, 12, 2, core::kActivityFlying, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gruppe(9, c.status, c.range);
        core::Mission& sortie = game.Missions[9];
        sortie.Fuel = static_cast<int16_t>(c.fuel);
        sortie.Pulses_Flown = static_cast<int16_t>(c.flown);
        sortie.Activity = static_cast<int16_t>(c.activity);
        sortie.X = 700;
        sortie.Y = 333;
        const auto ring = Range_Ring_Of(game, 9);
        ASSERT_EQ(ring.has_value(), c.radius > 0);
        if (!ring) continue;
        EXPECT_EQ(ring->radius, c.radius);
        EXPECT_DOUBLE_EQ(ring->half_radius, c.radius / 2.0);
        const bool alert = c.status == core::kStatusAlert;
        EXPECT_DOUBLE_EQ(ring->x, alert ? 600 : 700);
        EXPECT_DOUBLE_EQ(ring->half_y, alert ? 200 : 166.5);
        EXPECT_EQ(ring->colour, alert ? core::kColourGreen : core::kColourYellow);
    }
}

TEST_F(FlightMap, DrawRangeRingClearsTheMapsAndRedrawsTheArcsFirst) {
    gruppe(9, core::kStatusAlert, 13);
    game.Missions[9].Fuel = 12;
    game.Missions[9].Pulses_Flown = 3;
    struct Case {
        const char* name;
        int player;
        bool ranges_shown;
        int airfield;
        Calls calls;
    };
    const Case cases[] = {
        {"German player",
         core::kGerman,
         true,
         kAirfield,
         {"clear_map_drawings", "draw_radar_arcs", "draw_range_ring 500",
          "set_developer_title  12// 3"}},
        {"rings switched off",
         core::kGerman,
         false,
         kAirfield,
         {"clear_map_drawings", "draw_radar_arcs", "set_developer_title  12// 3"}},
        {"no airfield", core::kGerman, true, 0, {"clear_map_drawings", "draw_radar_arcs"}},
        {"British player", core::kBritish, true, kAirfield, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The radar arcs are redrawn between the clearing and the ring.
        test_support::RecordingViews ring_calls(
            {"clear_map_drawings", "draw_radar_arcs", "draw_range_ring", "set_developer_title"});
        ring_calls.install(game);
        game.Player_Side = static_cast<int16_t>(c.player);
        game.Show_Gruppe_Ranges = c.ranges_shown;
        game.Units[9].Airfield = static_cast<int16_t>(c.airfield);
        Draw_RangeRing(game, 9);
        EXPECT_EQ(ring_calls.calls, c.calls);
    }
}

class RaidRoute : public FlightMap {
protected:
    RaidRoute() {
        game.Player_Side = core::kBritish;
        game.UK_Base_X = 208;
        game.UK_Base_Y = 556;
        core::Mission& m = game.Missions[31];
        m.Target_X = 900;
        m.Target_Y = 701;
        m.Waypoint1_X = 101;
        m.Waypoint1_Y = -3;
        m.Waypoint2_X = 400;
        m.Waypoint2_Y = 500;
        m.Waypoint3_X = 600;
        m.Waypoint3_Y = 520;
        m.Waypoint4_X = 700;
        m.Waypoint4_Y = 800;
        m.Waypoint5_X = 500;
        m.Waypoint5_Y = 750;
        m.Waypoint6_X = 301.5F;
        m.Waypoint6_Y = 650;
    }
};

TEST_F(RaidRoute, EndsAndMarkersOnBothMapsWithHalfSizeRounding) {
    const auto route = Raid_Route_Of(game, 31);
    ASSERT_TRUE(route.has_value());
    using P = core::Map_Point;
    EXPECT_EQ(route->points.front(), (P{208, 556}));
    EXPECT_EQ(route->points[1], (P{101, -3}));
    EXPECT_EQ(route->points[4], (P{900, 701}));
    EXPECT_EQ(route->points.back(), (P{208, 556}));
    struct Case {
        const char* name;
        P got, expected;
    };
    const Case cases[] = {
        {"half leg end of 101 and -3", route->half_points[1], {50, -2}},
        {"half target", route->half_points[4], {450, 350}},
        {"half home", route->half_points[8], {104, 278}},
        {"half leg end of 301.5", route->half_points[7], {150, 325}},
        {"waypoint marker", route->waypoint_markers[0], {96, -8}},
        {"half waypoint marker of 101 and -3", route->half_waypoint_markers[0], {45, -7}},
        {"half waypoint marker of 301.5", route->half_waypoint_markers[5], {145, 320}},
        {"target marker", route->target_marker, {893, 694}},
        {"half target marker", route->half_target_marker, {443, 343}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.expected);
    }
}

TEST_F(RaidRoute, ModesSidesSlotZeroAndNoTarget) {
    struct Case {
        const char* name;
        int player, slot, mode;
        float target_x;
        Calls calls;
    };
    const Case cases[] = {
        {"draw", core::kBritish, 31, kRouteDraw, 900, {"show_raid_route 31"}},
        {"remove, any slot", core::kBritish, 1, kRouteRemove, 900, {"clear_raid_route"}},
        {"German player's draw removes", core::kGerman, 31, kRouteDraw, 900, {"clear_raid_route"}},
        {"German player's other mode removes", core::kGerman, 31, 2, 900, {"clear_raid_route"}},
        {"slot 0", core::kBritish, 0, kRouteRemove, 900, {}},
        {"German player, slot 0", core::kGerman, 0, kRouteDraw, 900, {}},
        {"no target keeps the route shown", core::kBritish, 31, kRouteDraw, 0, {}},
        {"another mode", core::kBritish, 31, 1, 900, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.calls.clear();
        game.Player_Side = static_cast<int16_t>(c.player);
        game.Missions[31].Target_X = c.target_x;
        Draw_Raid_Route(game, c.slot, c.mode);
        EXPECT_EQ(window.calls, c.calls);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace map
