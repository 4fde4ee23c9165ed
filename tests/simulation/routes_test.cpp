// Routes of British raids: the default route's waypoints, the route measure with its times and
// texts, the time at each route point, the raid selection's steps and the compass headings.
#include "simulation/routes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "map/orders/raid_selection.h"
#include "night_fixture.h"
#include "simulation/clock.h"

namespace simulation {
namespace {
namespace VARNMOOR_UNITY_ID {

using testing_util::NightTest;

constexpr float kHomeX = 208;
constexpr float kHomeY = 556;
constexpr int kRaid = 33;
constexpr int kTarget = 12;

class RoutesTest : public NightTest {
protected:
    void SetUp() override {
        NightTest::SetUp();
        game.UK_Base_X = kHomeX;
        game.UK_Base_Y = kHomeY;
        game.program_log().open_in_memory();
    }

    core::Mission& raid() { return game.Missions[kRaid]; }

    // A British raid whose points lie east of home at these distances along one line; the
    // return waypoints as given.
    void lay_route(float w1, float w2, float w3, float target, float w4, float w5, float w6) {
        core::Mission& m = raid();
        m.Side = core::kBritish;
        m.Target = kTarget;
        m.Takeoff_Pulse = 10;
        m.Waypoint1_X = kHomeX + w1;
        m.Waypoint2_X = kHomeX + w2;
        m.Waypoint3_X = kHomeX + w3;
        m.Target_X = kHomeX + target;
        m.Waypoint4_X = kHomeX + w4;
        m.Waypoint5_X = kHomeX + w5;
        m.Waypoint6_X = kHomeX + w6;
        m.Waypoint1_Y = m.Waypoint2_Y = m.Waypoint3_Y = m.Target_Y = kHomeY;
        m.Waypoint4_Y = m.Waypoint5_Y = m.Waypoint6_Y = kHomeY;
    }

    // Outbound legs of 85 to a total of 340, return legs of 5, 0, 0 and 345 to 350.
    void lay_340_350_route() { lay_route(85, 170, 255, 340, 345, 345, 345); }
};

TEST_F(RoutesTest, TheDefaultRouteStepsOutInRoundedSevenths) {
    struct Case {
        const char* name;
        float dx, dy;
        float step_x, step_y;
    };
    const Case cases[] = {
        {"70 due east", 70, 0, 10, 0},
        {"north-east, each seventh rounded", 45, -24, 6, -3},
        // Halves go to the even neighbour: 3.5 gives 4, 1.5 gives 2, 2.5 gives 2.
        {"halves to even", 24.5F, 10.5F, 4, 2},
        {"a half down to even", 17.5F, -17.5F, 2, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Targets[kTarget].X = kHomeX + c.dx;
        game.Targets[kTarget].Y = kHomeY + c.dy;
        raid() = core::Mission{};
        Plot_Initial_Route(game, kRaid, kTarget);
        const core::Mission& m = raid();
        EXPECT_EQ(m.Side, core::kBritish);
        EXPECT_EQ(m.Target, kTarget);
        EXPECT_EQ(m.Target_X, kHomeX + c.dx);
        EXPECT_EQ(m.Target_Y, kHomeY + c.dy);
        const float sx = c.step_x, sy = c.step_y;
        EXPECT_EQ(m.Waypoint1_X, kHomeX + sx);
        EXPECT_EQ(m.Waypoint1_Y, kHomeY + sy);
        EXPECT_EQ(m.Waypoint2_X, kHomeX + 3 * sx);
        EXPECT_EQ(m.Waypoint2_Y, kHomeY + 3 * sy);
        EXPECT_EQ(m.Waypoint3_X, kHomeX + 5 * sx);
        EXPECT_EQ(m.Waypoint3_Y, kHomeY + 5 * sy);
        // The way back mirrors the way out 21 map units to the east.
        EXPECT_EQ(m.Waypoint4_X, kHomeX + 5 * sx + 21);
        EXPECT_EQ(m.Waypoint4_Y, kHomeY + 5 * sy);
        EXPECT_EQ(m.Waypoint5_X, kHomeX + 3 * sx + 21);
        EXPECT_EQ(m.Waypoint5_Y, kHomeY + 3 * sy);
        EXPECT_EQ(m.Waypoint6_X, kHomeX + sx + 21);
        EXPECT_EQ(m.Waypoint6_Y, kHomeY + sy);
        EXPECT_EQ(m.Fuel, 0) << "the default route computes no times";
    }
}

TEST_F(RoutesTest, ATargetOutsideTheLocationsChangesNothing) {
    struct Case {
        int target, test_level;
        const char* logged;
    };
    const Case cases[] = {{0, 0, "ERROR at Plot_Initial Route:  0"},
                          {101, 0, "ERROR at Plot_Initial Route:  101"},
                          {-1, 0, "ERROR at Plot_Initial Route: -1"},
                          {0, 1, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        game.program_log().open_in_memory();
        game.Test_Level = static_cast<int16_t>(c.test_level);
        lay_340_350_route();
        const core::Mission before = raid();
        Plot_Initial_Route(game, kRaid, c.target);
        EXPECT_EQ(raid(), before);
        const auto& log = game.program_log().lines();
        if (c.logged) {
            ASSERT_EQ(log.size(), 1U);
            EXPECT_EQ(log[0], c.logged);
        } else {
            EXPECT_TRUE(log.empty());
        }
    }
}

TEST_F(RoutesTest, TheRouteMeasureGivesFuelTimesAndDistance) {
    struct Case {
        const char* name;
        int mission_type;
        const char* landing;
    };
    const Case cases[] = {
        {"main force", core::kMissionMainForce, "2000 hrs"},
        // A Nightfighter raid lands after 12 pulses of patrol, which its fuel does not count.
        {"nightfighter", core::kMissionNightfighter, "2200 hrs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lay_340_350_route();
        raid().Mission_Type = static_cast<int16_t>(c.mission_type);
        raid().Speed = 270;
        game.Targets[kTarget].Pulses_To_Target = 0;

        const std::optional<Raid_Route_Texts> texts = map::Calc_Raid_Distance(game, kRaid);
        ASSERT_TRUE(texts.has_value());
        // Outbound 340 / 68 = 5 pulses + 3 forming up; return 350 / 68 = 5.15, so 6.
        EXPECT_EQ(raid().Fuel, 14);
        EXPECT_EQ(raid().Speed, 170);
        EXPECT_EQ(game.Targets[kTarget].Pulses_To_Target, 14);
        EXPECT_EQ(raid().Time_Over_Target, "1900 hrs");
        EXPECT_EQ(texts->lblTakeoff, "1740 hrs");
        EXPECT_EQ(texts->lblTOT, "1900 hrs");
        EXPECT_EQ(texts->lblLanding, c.landing);
        // 690 map units are 287.5 miles; the fraction is dropped and Str's blank kept.
        EXPECT_EQ(texts->lblTDistance, "Distance:  287 miles");
        EXPECT_EQ(texts->lblMenu0, " Target # 12 -- FlightPulses:  14");
    }
}

TEST_F(RoutesTest, AWholeNumberOfPulsesTakesNoExtraPulse) {
    // Exactly 136 map units out (2 pulses + 3) and 136 back (2).
    lay_route(34, 68, 102, 136, 136, 136, 136);
    ASSERT_TRUE(map::Calc_Raid_Distance(game, kRaid).has_value());
    EXPECT_EQ(raid().Fuel, 7);
    EXPECT_EQ(raid().Time_Over_Target, Pulse_To_Time(15) + " hrs");
    // One map unit more takes a pulse more.
    lay_route(34, 68, 102, 137, 137, 137, 137);
    ASSERT_TRUE(map::Calc_Raid_Distance(game, kRaid).has_value());
    EXPECT_EQ(raid().Fuel, 9);
}

TEST_F(RoutesTest, GermanSortiesAndSlotZeroAreNotMeasured) {
    lay_340_350_route();
    raid().Side = core::kGerman;
    raid().Speed = 270;
    game.Targets[kTarget].Pulses_To_Target = 5;
    const core::GameState before = game.state();
    EXPECT_EQ(map::Calc_Raid_Distance(game, kRaid), std::nullopt);
    EXPECT_EQ(map::Calc_Raid_Distance(game, 0), std::nullopt);
    EXPECT_EQ(game.Missions[kRaid], before.Missions[kRaid]);
    EXPECT_EQ(game.Targets[kTarget], before.Targets[kTarget]);
}

TEST_F(RoutesTest, TheTimeAtEachRoutePoint) {
    lay_340_350_route();
    struct Case {
        int point;
        float pulse;
    };
    // Take-off 10, plus 3 forming up, plus the legs' map units / 68 rounded up.
    const Case cases[] = {
        {1, 15},                    // 85
        {2, 16},                    // 170
        {3, 17},                    // 255
        {7, 18},                    // 340: the target
        {4, 19},                    // 345
        {5, 19}, {6, 19}, {8, 24},  // 690: home
        {0, 13},                    // no point: nothing measured
        {9, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        raid().Speed = 270;
        EXPECT_EQ(Route_Distance(game, kRaid, c.point), c.pulse);
        EXPECT_EQ(raid().Speed, 170);
    }
}

TEST_F(RoutesTest, TheTwoMeasuresRoundTheirLegsDifferently) {
    // Outbound legs of 135 and 1.5: a running total rounds 136.5 to 136 (2 pulses), the legs
    // rounded one by one give 135 + 2 = 137 (3 pulses).
    lay_route(135, 136.5F, 136.5F, 136.5F, 136.5F, 136.5F, 136.5F);
    ASSERT_TRUE(map::Calc_Raid_Distance(game, kRaid).has_value());
    EXPECT_EQ(raid().Time_Over_Target, Pulse_To_Time(10 + 2 + 3) + " hrs");
    EXPECT_EQ(Route_Distance(game, kRaid, kRoutePointTarget), 10 + 3 + 3);
}

TEST(RouteHeadings, WholeDegreesClockwiseFromUpTheMap) {
    struct Case {
        const char* name;
        float dx, dy;
        float heading;
    };
    const Case cases[] = {
        {"up the map", 0, -100, 0},
        {"down the map", 0, 100, 180},
        {"north-east", 10, -10, 45},
        {"south-west", -10, 10, 225},
        // 3.14159 is a little less than pi and the fraction is dropped.
        {"south-east", 10, 10, 134},
        {"north-west", -10, -10, 314},
        // A vertical offset of 0 counts as 1.
        {"due east", 100, 0, 90},
        {"due west", -100, 0, 269},
        {"the same point", 0, 0, 180},
        // Offsets are rounded first: 0.4 is no offset at all.
        {"almost the same point", 0.4F, -0.4F, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Get_Heading(500, 400, 500 + c.dx, 400 + c.dy), c.heading);
    }
}

TEST(RouteSpeed, PulseDistanceOfTheBritishAndGermanSpeeds) {
    EXPECT_EQ(Pulse_Distance(170), 68);
    EXPECT_EQ(Pulse_Distance(270), 108);
}

// Raids in slots 33 (unplotted) and 40 (plotted); German sorties fill slots 1..30.
class RaidSelectionTest : public RoutesTest {
protected:
    void SetUp() override {
        RoutesTest::SetUp();
        for (int slot : core::kGermanSorties) game.Missions[slot].Side = core::kGerman;
        for (int slot : {33, 40}) {
            core::Mission& m = game.Missions[slot];
            m.Side = core::kBritish;
            m.Target = kTarget;
            m.Speed = 270;
        }
        game.Missions[40].Plotted = 1;
    }

    void clear_raids() {
        for (int slot : core::kBritishRaids) game.Missions[slot] = core::Mission{};
    }
};

TEST_F(RaidSelectionTest, StepsToTheNextRaidInUseAndWraps) {
    struct Case {
        const char* name;
        int side;
        bool next;
        int from, to;
    };
    const Case cases[] = {
        {"British next", core::kBritish, true, 33, 40},
        {"British next wraps past 45", core::kBritish, true, 40, 33},
        {"British previous wraps below 31", core::kBritish, false, 33, 40},
        {"British previous", core::kBritish, false, 40, 33},
        {"German sees only the plotted raid", core::kGerman, true, 31, 40},
        {"German previous skips the unplotted raid", core::kGerman, false, 40, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Player_Side = static_cast<int16_t>(c.side);
        game.Current_Mission = static_cast<int16_t>(c.from);
        c.next ? map::Next_Raid(game) : map::Previous_Raid(game);
        EXPECT_EQ(game.Current_Mission, c.to);
        EXPECT_EQ(game.Previous_Mission, c.from);
    }
}

// Stepping to a raid shows the British player its route's times: its time over target is set for
// its report, and its measure stays as its planning left it, as on the other computer. The
// German player's steps measure nothing.
TEST_F(RaidSelectionTest, TheBritishPlayerSeesTheRaidMeasuredTheGermanDoesNot) {
    for (const int side : {core::kBritish, core::kGerman}) {
        SCOPED_TRACE(side);
        core::Mission& raid = game.Missions[40];
        raid.Speed = 270;
        raid.Fuel = 0;
        raid.Time_Over_Target = "0";
        game.Player_Side = static_cast<int16_t>(side);
        game.Current_Mission = 35;
        map::Next_Raid(game);
        EXPECT_EQ(game.Current_Mission, 40);
        EXPECT_EQ(raid.Speed, 270);
        EXPECT_EQ(raid.Fuel, 0);
        if (side == core::kBritish) {
            EXPECT_NE(raid.Time_Over_Target, "0");
            EXPECT_TRUE(raid.Time_Over_Target.ends_with(" hrs"));
        } else {
            EXPECT_EQ(raid.Time_Over_Target, "0");
        }
    }
}

TEST_F(RaidSelectionTest, WithNoRaidToShowTheSearchGivesUpAfter46Steps) {
    struct Case {
        const char* name;
        bool clear;
        int side;
        bool next;
        int from, ends;
    };
    // 46 steps: from 35 forward 36..45, 31..45, 31..45, 31..36; backward 34..31, 45..31, 45..31,
    // 45..34.
    const Case cases[] = {
        {"German, no plotted raid", false, core::kGerman, true, 35, 36},
        {"no raid, next", true, core::kBritish, true, 35, 36},
        {"no raid, previous", true, core::kBritish, false, 35, 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.clear) clear_raids();
        game.Missions[40].Plotted = 0;
        game.Player_Side = static_cast<int16_t>(c.side);
        game.Current_Mission = static_cast<int16_t>(c.from);
        const core::GameState before = game.state();
        c.next ? map::Next_Raid(game) : map::Previous_Raid(game);
        EXPECT_EQ(game.Current_Mission, c.ends);
        EXPECT_EQ(game.Previous_Mission, c.from);
        for (int slot : core::kMissionSlots) {
            EXPECT_EQ(game.Missions[slot], before.Missions[slot]) << slot;
        }
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace simulation
