// The keyboard's rules without a window: the modifier routes, the letter keys of the night by
// side and state, the information list's arrow rows, stepping onto a city, and the readiness of
// the selected units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/info_window.h"
#include "panel_rules_fixture.h"
#include "panels/logic/key_commands.h"
#include "panels/logic/unit_orders.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

class KeyCommands : public testing_util::PanelRulesTest {};

TEST(KeyRoutes, ShiftOrAltAloneIgnoreTheKeyAndCtrlAloneIsForDevelopersAtLevelZero) {
    struct Case {
        int shift, test_level;
        Key_Route route;
    };
    const Case cases[] = {
        {0, 2, Key_Route::Table},
        {kShiftKey, 0, Key_Route::Ignored},
        {kAltKey, 0, Key_Route::Ignored},
        {kCtrlKey, 0, Key_Route::Developer},
        {kCtrlKey, 1, Key_Route::Ignored},
        {kCtrlKey, 2, Key_Route::Ignored},
        {kCtrlKey | kShiftKey, 0, Key_Route::Table},
        {kCtrlKey | kAltKey, 2, Key_Route::Table},
        {kShiftKey | kAltKey, 2, Key_Route::Table},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("shift " + std::to_string(c.shift) + " level " + std::to_string(c.test_level));
        EXPECT_EQ(Key_Route_Of(c.shift, c.test_level), c.route);
    }
}

TEST(KeyRoutes, ArrowRowsStayInsideTheList) {
    struct Case {
        int position;
        bool down;
        int rows, row;
    };
    const Case cases[] = {
        {0, false, 5, 1}, {-1, false, 5, 1}, {3, false, 5, 3}, {0, true, 5, 2},
        {3, true, 5, 5},  {4, true, 5, 5},   {-1, true, 5, 1}, {0, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.position) + (c.down ? " down" : " up"));
        EXPECT_EQ(Info_List_Step_Row(c.position, c.down, c.rows), c.row);
    }
}

TEST_F(KeyCommands, LetterKeysRunTheNightButtonsOnlyForTheGermanPlayerAtNight) {
    struct Case {
        int side, state, key, button;
    };
    const Case cases[] = {
        {core::kGerman, core::kStateNightRunning, kKeyQ, 5},
        {core::kGerman, core::kStatePulse, kKeyW, 4},
        {core::kGerman, core::kStateNightRunning, kKeyX, 6},
        {core::kGerman, core::kStateNightRunning, kKeyZ, 7},
        {core::kGerman, core::kStateNightRunning, kKeyS, 9},
        {core::kGerman, core::kStateNightRunning, kKeyR, 10},
        {core::kGerman, core::kStateNightRunning, kKeyD, 0},
        {core::kGerman, core::kStateReplaying, kKeyR, 0},
        {core::kGerman, core::kStatePlanning, kKeyS, 0},
        {core::kBritish, core::kStateNightRunning, kKeyW, 0},
        {core::kBritish, core::kStateNightRunning, kKeyR, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("side " + std::to_string(c.side) + " state " + std::to_string(c.state) +
                     " key " + std::to_string(c.key));
        game.Player_Side = static_cast<int16_t>(c.side);
        game.Game_State = static_cast<int16_t>(c.state);
        EXPECT_EQ(Night_Key_Button(game, c.key), c.button);
    }
}

TEST_F(KeyCommands, SteppingOntoACityShowsItAndItsFlakLabels) {
    constexpr int kCity = 12;
    game.Targets[kCity].Name = "Essen";
    game.Targets[kCity].Kind = core::kKindCity;
    game.Targets[kCity].Flak_Strength = 7;
    game.Flak_Reserves = 20;
    game.Flak_In_Transit = 3;
    game.Info_List_Kind = core::kInfoCities;
    game.Target_List_Count = 2;
    game.Info_Target_Ids[1] = 5;
    game.Info_Target_Ids[2] = kCity;
    Step_Info_List(game, 2);
    EXPECT_EQ(game.Selected_Target, kCity);
    ASSERT_EQ(h.recorder.flak_labels.size(), 1u);
    EXPECT_EQ(h.recorder.flak_labels[0].lblFlak, "City Flak Points:  7");
    EXPECT_EQ(h.recorder.flak_labels[0].LblFlakR, "Flak Reserves:  20");
    EXPECT_EQ(h.recorder.flak_labels[0].lblFlakMove, "Flak In-Transit:  3");

    // A row past the list selects nothing.
    Step_Info_List(game, 3);
    EXPECT_EQ(game.Selected_Target, kCity);
    EXPECT_EQ(h.recorder.flak_labels.size(), 1u);
}

TEST_F(KeyCommands, ReadinessSkipsUnitsInRecoveryAndGivesTheLastChangedRow) {
    game.Info_List_Kind = core::kInfoUnits;
    game.Unit_List_Count = 4;
    const int units[] = {4, 7, 9, 2};
    for (int row = 1; row <= 4; ++row)
        game.Info_Unit_Ids[row] = static_cast<int16_t>(units[row - 1]);
    game.Units[7].Status = core::kStatusRecovery;
    game.Units[2].Status = core::kStatusRecovery;
    game.Current_Unit = 4;
    EXPECT_TRUE(Readiness_Keys_Allowed(game));

    EXPECT_EQ(Set_Selected_Readiness(game, {1, 2, 4}, core::kStatusTraining), 1);
    EXPECT_EQ(game.Units[4].Status, core::kStatusTraining);
    EXPECT_EQ(game.Units[7].Status, core::kStatusRecovery);
    EXPECT_EQ(game.Units[2].Status, core::kStatusRecovery);
    EXPECT_EQ(game.Units[9].Status, core::kStatusAlert) << "not selected";
    EXPECT_EQ(Set_Selected_Readiness(game, {}, core::kStatusRest), 0);

    game.Current_Unit = 7;
    EXPECT_FALSE(Readiness_Keys_Allowed(game));
    game.Current_Unit = 4;
    game.Info_List_Kind = core::kInfoCities;
    EXPECT_FALSE(Readiness_Keys_Allowed(game));
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
