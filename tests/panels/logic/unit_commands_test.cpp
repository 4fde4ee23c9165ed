// The unit command panel's orders as rules: the command-point gate of its buttons, the refit, the
// transfer and status buttons, the status chosen for several units of the list, and the airfield
// picked from the list of free airfields.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/scenario_settings.h"
#include "panel_rules_fixture.h"
#include "panels/logic/unit_and_raid_panels.h"
#include "panels/logic/unit_orders.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

using testing_util::kAirfield;

constexpr int kOtherAirfield = 45;

class UnitCommandsTest : public testing_util::PanelRulesTest {
protected:
    UnitCommandsTest() {
        game.German_Setup = core::kSetupRandom;
        game.Targets[kOtherAirfield].Name = "Gilze-Rijen";
        game.Targets[kOtherAirfield].Kind = core::kKindAirfield;
        game.Targets[kAirfield].Based_Unit = 5;
        game.Current_Unit = 5;
        // The unit list: Gruppen 3..6 in rows 1..4.
        game.Info_List_Kind = core::kInfoUnits;
        game.Unit_List_Count = 4;
        for (int row = 1; row <= 4; ++row) game.Info_Unit_Ids[row] = int16_t(row + 2);
    }

    std::vector<std::string> calls(const std::string& name) const { return h.recorder.of(name); }
};

struct GateCase {
    const char* name;
    int index;
    int points;
    int setup;
    int week;
    bool refused;
};

TEST_F(UnitCommandsTest, CommandPointGateRefusesRefitTypeChangeAndTransferWithoutPoints) {
    const GateCase cases[] = {
        {"refit with a point", 0, 1, core::kSetupRandom, 5, false},
        {"refit without points", 0, 0, core::kSetupRandom, 5, true},
        {"refit without points even in week 1 under Player-Directed", 0, 0,
         core::kSetupPlayerDirected, 1, true},
        {"type change without points in week 1", 4, 0, core::kSetupPlayerDirected, 1, true},
        {"transfer without points in week 5", 1, 0, core::kSetupRandom, 5, true},
        {"transfer without points in week 1", 1, 0, core::kSetupRandom, 1, false},
        {"transfer without points under Player-Directed", 1, 0, core::kSetupPlayerDirected, 7,
         false},
        {"status needs no point", 2, 0, core::kSetupRandom, 5, false},
        {"adding aircraft needs no point", 3, 0, core::kSetupRandom, 5, false},
        {"computer reinforcements need no point", 5, 0, core::kSetupRandom, 5, false},
        {"computer upgrades need no point", 6, 0, core::kSetupRandom, 5, false},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.name);
        game.German_Command_Points = int16_t(c.points);
        game.German_Setup = int16_t(c.setup);
        game.Current_Week = int16_t(c.week);
        EXPECT_EQ(Unit_Order_Refused(game, c.index), c.refused);
        if (c.index != 0 && c.index != 1 && c.index != 4) continue;

        clear();
        game.Pending_Action = 0;
        game.Units[5].AC_In_Repair[1] = 3;
        imgUnitS_Click(game, c.index);
        EXPECT_EQ(!calls("flash_command_points").empty(), c.refused || c.index == 0);
        const std::vector<int> played = sounds();
        const bool refusal = std::find(played.begin(), played.end(), 101) != played.end();
        EXPECT_EQ(refusal, c.refused);
        if (c.refused) {
            EXPECT_EQ(calls("show_unit_command_controls"),
                      std::vector<std::string>{"type- replacement-"});
            EXPECT_EQ(game.Units[5].AC_In_Repair[1], 3) << "no refit";
            EXPECT_EQ(game.Pending_Action, 0);
            EXPECT_EQ(game.German_Command_Points, c.points);
        }
        if (c.index == 1 && !c.refused) {
            EXPECT_EQ(game.Pending_Action, 120);
        }
    }
}

TEST_F(UnitCommandsTest, RefitSpendsAPointOfTheUnitsSideAndTellsThePeer) {
    game.German_Command_Points = 3;
    core::Unit& u = game.Units[5];
    u.Experience = 50;
    u.Morale = 60;
    u.AC_In_Repair[2] = 4;
    imgUnitS_Click(game, kRefitButton);
    EXPECT_EQ(u.AC_In_Repair[2], 0);
    EXPECT_EQ(u.Experience, 60);
    EXPECT_EQ(u.Morale, 75);
    EXPECT_EQ(game.German_Command_Points, 2);
    EXPECT_EQ(messages_of("22"), (std::vector<std::vector<std::string>>{{" 5"}}));
    EXPECT_EQ(calls("set_developer_title").back(), "E:  60 //M:  75");
    EXPECT_FALSE(calls("hide_plane_data").empty());
}

TEST_F(UnitCommandsTest, TransferAndStatusButtonsShowTheirLists) {
    game.German_Command_Points = 2;
    imgUnitS_Click(game, kTransferButton);
    EXPECT_EQ(calls("show_unit_command_controls"),
              (std::vector<std::string>{"type- replacement-", "airfield+"}));
    EXPECT_EQ(game.Pending_Action, 120);
    EXPECT_EQ(game.German_Command_Points, 2) << "the move itself costs the point";
    EXPECT_TRUE(game.Upgrade_Pending);
    EXPECT_EQ(game.Unit_Command, 0);

    clear();
    imgUnitS_Click(game, kStatusButton);
    EXPECT_EQ(calls("show_unit_command_controls"),
              (std::vector<std::string>{"type- replacement-", "status+"}));
}

TEST_F(UnitCommandsTest, StatusGoesToEverySelectedUnitButThoseInRecovery) {
    game.Units[6].Status = core::kStatusRecovery;
    cboUStatus_Click(game, core::kStatusTraining, {1, 3, 4});
    EXPECT_EQ(game.Units[3].Status, core::kStatusTraining);
    EXPECT_EQ(game.Units[4].Status, core::kStatusAlert) << "not selected";
    EXPECT_EQ(game.Units[5].Status, core::kStatusTraining);
    EXPECT_EQ(game.Units[6].Status, core::kStatusRecovery) << "a unit in Recovery is skipped";
    EXPECT_EQ(messages_of("23"),
              (std::vector<std::vector<std::string>>{{" 3", " 1"}, {" 5", " 1"}}));
    EXPECT_EQ(game.Current_Unit, 5);
    EXPECT_EQ(game.Info_List_Row, 3) << "the last changed row, counted from 1";
    ASSERT_FALSE(h.recorder.info_lists.empty());
    const core::Info_List_Display& list = h.recorder.info_lists.back();
    EXPECT_EQ(list.Selected_Row, 3);
    ASSERT_EQ(list.Lines.size(), 4U);
    EXPECT_EQ(list.Lines[2], Get_UnitString(game, 5));
}

TEST_F(UnitCommandsTest, StatusWithNoRowChangedSelectsTheFirstRow) {
    game.Units[3].Status = core::kStatusRecovery;
    cboUStatus_Click(game, core::kStatusRest, {1});
    cboUStatus_Click(game, core::kStatusRest, {});
    for (int u = 3; u <= 6; ++u) EXPECT_NE(game.Units[u].Status, core::kStatusRest) << u;
    EXPECT_TRUE(messages_of("23").empty());
    EXPECT_EQ(game.Info_List_Row, 1);
    EXPECT_EQ(h.recorder.info_lists.back().Selected_Row, 1);
}

TEST_F(UnitCommandsTest, AirfieldListWithoutARowDoesNothing) {
    game.German_Command_Points = 4;
    clear();
    cboAirfield_Click(game, -1, "");
    cboAirfield_Click(game, -1, "Gilze-Rijen");
    EXPECT_EQ(game.Units[5].Airfield, kAirfield);
    EXPECT_EQ(game.German_Command_Points, 4);
    EXPECT_TRUE(h.recorder.calls.empty());
    EXPECT_TRUE(h.recorder.sent.empty());
}

struct MoveCase {
    const char* name;
    int setup;
    int week;
    int points_after;
};

TEST_F(UnitCommandsTest, AirfieldPickedMovesTheGruppeForAPointExceptInTheFreePlacementWeek) {
    const MoveCase cases[] = {
        {"week 1 under Player-Directed set-up is free", core::kSetupPlayerDirected, 1, 4},
        {"week 1 under Random set-up costs a point", core::kSetupRandom, 1, 3},
        {"week 2 under Player-Directed set-up costs a point", core::kSetupPlayerDirected, 2, 3},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        game.German_Setup = int16_t(c.setup);
        game.Current_Week = int16_t(c.week);
        game.German_Command_Points = 4;
        game.Units[5].Airfield = kAirfield;
        game.Targets[kAirfield].Based_Unit = 5;
        game.Targets[kOtherAirfield].Based_Unit = 0;
        cboAirfield_Click(game, 0, "Gilze-Rijen ");
        EXPECT_EQ(game.Units[5].Airfield, kOtherAirfield);
        EXPECT_EQ(game.Targets[kOtherAirfield].Based_Unit, 5);
        EXPECT_EQ(game.Targets[kAirfield].Based_Unit, 0);
        EXPECT_EQ(game.German_Command_Points, c.points_after);
        EXPECT_EQ(messages_of("24"), (std::vector<std::vector<std::string>>{{"1", " 5", " 45"}}));
        EXPECT_EQ(calls("show_unit_command_controls"), std::vector<std::string>{"airfield-"});
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
