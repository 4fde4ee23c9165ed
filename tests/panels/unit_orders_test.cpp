// The rule of a unit's status change: the peer told in a network game, a squadron taken off its
// raid, and a raid left without squadrons cleared with the British points given back.
#include "panels/logic/unit_orders.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/rules_harness.h"
#include "core/game.h"
#include "platform/audio/recording_device.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

class ChangeAlertTest : public ::testing::Test {
protected:
    ChangeAlertTest() : harness(options()) {}

    static test_support::HarnessOptions options() {
        test_support::HarnessOptions o = test_support::no_data_folder();
        o.record_views = true;
        return o;
    }

    // Squadron `number` with `ready` aircraft in group 1, on raid `slot` (0 none).
    core::Unit& squadron(int number, int ready, int slot) {
        core::Unit& u = game.Units[number];
        u.Name = "Squadron " + std::to_string(number);
        u.Side = core::kBritish;
        u.In_Use = 1;
        u.AC_Ready[1] = static_cast<int16_t>(ready);
        u.Assigned_Mission = static_cast<int16_t>(slot);
        return u;
    }

    core::Mission& raid(int slot, int aircraft, int units) {
        core::Mission& m = game.Missions[slot];
        m.Side = core::kBritish;
        m.Name = "C";
        m.Mission_Type = core::kMissionMainForce;
        m.Target = 12;
        m.Aircraft = static_cast<int16_t>(aircraft);
        m.Unit_Count = static_cast<int16_t>(units);
        return m;
    }

    test_support::RulesHarness harness;
    core::Game& game = harness.game;
};

TEST_F(ChangeAlertTest, SquadronOfTwoLeavesItsRaidWithItsReadyAircraft) {
    game.British_Command_Points = 5;
    raid(33, 40, 2);
    squadron(50, 18, 33).Status = core::kStatusRest;
    squadron(51, 22, 33);

    Change_Alert(game, 50);

    EXPECT_EQ(game.Units[50].Assigned_Mission, 0);
    EXPECT_EQ(game.Units[51].Assigned_Mission, 33);
    EXPECT_EQ(game.Missions[33].Aircraft, 22);
    EXPECT_EQ(game.Missions[33].Unit_Count, 1);
    EXPECT_EQ(game.Missions[33].Target, 12);
    EXPECT_EQ(game.British_Command_Points, 5);
}

TEST_F(ChangeAlertTest, LastSquadronClearsTheRaidAndGivesTwoPointsBackWithoutAFlash) {
    game.British_Command_Points = 3;
    raid(31, 20, 1);
    squadron(60, 20, 31).Status = core::kStatusRest;

    Change_Alert(game, 60);

    EXPECT_EQ(game.Units[60].Assigned_Mission, 0);
    EXPECT_EQ(game.Missions[31].Side, 0);
    EXPECT_EQ(game.Missions[31].Target, 0);
    EXPECT_EQ(game.Missions[31].Aircraft, 0);
    EXPECT_EQ(game.British_Command_Points, 5);
    EXPECT_TRUE(harness.recorder.of("flash_command_points").empty());
    EXPECT_TRUE(harness.device.calls_of(platform::audio::AudioCallKind::Play).empty());
}

TEST_F(ChangeAlertTest, StatusGoesToThePeerOnlyInANetworkGame) {
    squadron(70, 10, 0).Status = core::kStatusTraining;
    for (const int mode :
         {core::kModeComputer, core::kModeEmail, core::kModeHost, core::kModeClient}) {
        SCOPED_TRACE(mode);
        harness.recorder.sent.clear();
        game.Game_Mode = static_cast<int16_t>(mode);
        Change_Alert(game, 70);
        const bool network = mode == core::kModeHost || mode == core::kModeClient;
        if (network) {
            ASSERT_EQ(harness.recorder.sent.size(), 1U);
            EXPECT_EQ(harness.recorder.sent[0].second, "23\xA6 70\xA6 1\xA6");
        } else {
            EXPECT_TRUE(harness.recorder.sent.empty());
        }
    }
}

TEST_F(ChangeAlertTest, UnitOnNoRaidOrOutsideTheTableChangesNothing) {
    game.British_Command_Points = 4;
    raid(35, 12, 1);
    squadron(80, 12, 0);
    Change_Alert(game, 80);
    Change_Alert(game, 0);
    Change_Alert(game, 201);
    EXPECT_EQ(game.Missions[35].Unit_Count, 1);
    EXPECT_EQ(game.Missions[35].Aircraft, 12);
    EXPECT_EQ(game.British_Command_Points, 4);
}

// A Gruppe flies in its own slot 1..30, which is no raid: resting it forgets the slot but leaves
// the sortie flying and gives the British side nothing.
TEST_F(ChangeAlertTest, AGruppeInItsOwnSortieSlotLeavesNoRaid) {
    game.British_Command_Points = 4;
    for (const int gruppe : {1, 17, 30}) {
        SCOPED_TRACE(gruppe);
        core::Mission& sortie = game.Missions[gruppe];
        sortie.Side = core::kGerman;
        sortie.Mission_Type = core::kMissionGermanNightfighter;
        sortie.Activity = core::kActivityOrdered;
        sortie.Aircraft = 9;
        sortie.Unit_Count = 0;
        core::Unit& u = game.Units[gruppe];
        u.Side = core::kGerman;
        u.In_Use = 1;
        u.AC_Ready[1] = 9;
        u.Assigned_Mission = static_cast<int16_t>(gruppe);
        u.Status = core::kStatusRest;

        Change_Alert(game, gruppe);

        EXPECT_EQ(u.Assigned_Mission, 0);
        EXPECT_EQ(sortie.Aircraft, 9);
        EXPECT_EQ(sortie.Unit_Count, 0);
        EXPECT_EQ(sortie.Activity, core::kActivityOrdered);
        EXPECT_EQ(sortie.Side, core::kGerman);
    }
    EXPECT_EQ(game.British_Command_Points, 4);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
