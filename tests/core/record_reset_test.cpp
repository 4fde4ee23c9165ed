// Zero_Unit, Zero_Raid and Reset_Mission.
#include "core/record_reset.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../support/recording_views.h"
#include "core/errors.h"
#include "core/game.h"

namespace core {
namespace {
namespace VARNMOOR_UNITY_ID {

// A game with a planned raid in slot 33 and units linked to it and to other slots.
class RecordResetTest : public ::testing::Test {
protected:
    RecordResetTest() {
        window.install(game);
        Mission& raid = game.Missions[33];
        raid.Activity = 6;
        raid.Side = 1;
        raid.Mission_Type = 1;
        raid.Name = "C";
        raid.X = 120.5F;
        raid.British_Damaged_Total = 4;
        raid.British_Destroyed[kCauseFlak] = 2;
        raid.Time_Over_Target = "2230 hrs";
        for (const auto& [unit, slot] : links) {
            game.Units[unit].Assigned_Mission = static_cast<int16_t>(slot);
            game.Units[unit].Attacks_Made = 3;
        }
        window.calls.clear();
    }

    // The mission markers parked and the icons set, as the main window view was told.
    std::vector<std::string> parked() const { return window.of("park_mission_markers"); }
    std::vector<std::string> icons() const { return window.of("set_mission_icon"); }

    Game game;
    test_support::RecordingViews window{{"park_mission_markers", "set_mission_icon"}};
    const std::vector<std::pair<int, int>> links = {{0, 33},   {31, 33}, {45, 33},
                                                    {200, 33}, {32, 34}, {7, 7}};
};

TEST_F(RecordResetTest, ZeroRaidFreesOnlyItsOwnSlotAndUnits) {
    Zero_Raid(game, 33);
    const Mission& raid = game.Missions[33];
    EXPECT_EQ(raid.Activity, 0);
    EXPECT_EQ(raid.Side, 0);
    EXPECT_EQ(raid.Mission_Type, 0);
    EXPECT_EQ(raid.Name, "");
    EXPECT_EQ(raid.X, 0.0F);
    EXPECT_EQ(raid.British_Damaged_Total, 0);
    EXPECT_EQ(raid.British_Destroyed[kCauseFlak], 0);
    EXPECT_EQ(raid.Time_Over_Target, "0");

    const struct {
        int unit;
        int mission;
        int attacks;
    } expected[] = {
        {0, 33, 3},                                                   // unit 0 is not looked at
        {31, 0, 0}, {45, 0, 0}, {200, 0, 0}, {32, 34, 3}, {7, 7, 3},  // linked elsewhere: untouched
    };
    for (const auto& e : expected) {
        EXPECT_EQ(game.Units[e.unit].Assigned_Mission, e.mission) << e.unit;
        EXPECT_EQ(game.Units[e.unit].Attacks_Made, e.attacks) << e.unit;
    }
    EXPECT_EQ(parked(), std::vector<std::string>{"33"});
}

TEST_F(RecordResetTest, ZeroRaidOutsideTheSlotsChangesNothing) {
    EXPECT_THROW(Zero_Raid(game, 46), IndexOutOfRange);
    EXPECT_EQ(game.Units[31].Assigned_Mission, 33);
    EXPECT_TRUE(parked().empty());
}

TEST_F(RecordResetTest, ResetMissionSetsTheRaidDefaultsAndKeepsTheRest) {
    game.UK_Base_X = 310.0F;
    game.UK_Base_Y = 540.0F;
    Mission& raid = game.Missions[33];
    raid.Target = 17;
    raid.Target_X = 900;
    raid.Target_Y = 400;
    raid.Waypoint2_X = 500;
    raid.Waypoint2_Y = 450;
    raid.Waypoint4_X = 800;
    raid.Waypoint6_Y = 520;
    raid.Fuel = 30;
    raid.Route_Leg = 4;
    raid.Takeoff_Pulse = 12;
    raid.Speed = 250;
    raid.Aircraft = 40;
    Mission before = raid;

    Reset_Mission(game, 33);

    Mission want = before;
    want.Activity = 1;
    want.Route_Leg = 0;
    want.Base_X = want.Waypoint1_X = want.Waypoint3_X = 310.0F;
    want.Base_Y = want.Waypoint1_Y = want.Waypoint3_Y = 540.0F;
    want.Side = 1;
    want.Takeoff_Pulse = 1;
    want.Speed = 170;
    want.Aircraft = 0;
    EXPECT_EQ(raid, want);
    EXPECT_EQ(icons(), std::vector<std::string>{"33 \\icons\\rafraid1.ico"});
}

TEST_F(RecordResetTest, ZeroUnitClearsEveryFieldAndTracesBelowLevelOne) {
    Unit& unit = game.Units[31];
    unit.Name = "No. 7 Squadron";
    unit.Spare_Text = "spare";
    unit.Total_Losses = 3.5F;
    unit.AC_Ready[1] = 18;
    Zero_Unit(game, 31);
    EXPECT_EQ(game.Units[31], Unit{});
    EXPECT_EQ(game.Units[31].Name.str(), std::string(20, ' '));
    EXPECT_TRUE(game.program_log().lines().empty());

    game.Test_Level = 0;
    Zero_Unit(game, 0);  // the empty record 0 is valid
    EXPECT_EQ(game.Units[0], Unit{});
    ASSERT_EQ(game.program_log().lines().size(), 1U);
    EXPECT_EQ(game.program_log().lines()[0], "** Zero Unit... 0");
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
