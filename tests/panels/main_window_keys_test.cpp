// The main window's keyboard and the main menu's unit and night commands on the real window: the
// modifier rules, the overview arrows and their clamps, the night's letter keys by side, A with
// a single-engine Gruppe, the space bar on release, the information list's arrows, the
// readiness keys, and the held next-unit button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/setup_menu_fixture.h"
#include "core/game.h"
#include "core/info_window.h"
#include "core/map_view.h"
#include "core/sound_effects.h"
#include "core/utilities.h"
#include "frontend/frm_n_aircraft.h"
#include "panels/logic/key_commands.h"
#include "panels/logic/night_orders.h"
#include "panels/main_menu.h"
#include "panels/main_window/frm_qrv.h"
#include "platform/audio/recording_device.h"
#include "platform/ui/list_box.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace ui = platform::ui;
using frontend::testing_util::SetupMenu;
using platform::audio::AudioCallKind;

// The sound buffers of the overview click (sound 11, which shares its buffer with the click
// sound 35) and of the refusal (sound 100).
constexpr int kClickBuffer = 18;
constexpr int kRefusalBuffer = 7;

class MainWindowKeys : public SetupMenu {
protected:
    frmQRV& window() { return *main_window(); }

    // A new campaign for `side` with the window laid out for a running night.
    void night(int side) {
        start_new_campaign(side);
        game.Game_State = core::kStateNightRunning;
        game.Game_Running = true;
        game.Play_Sound = true;
        window().lay_out_for_phase();
        window().imgMMenu[18].Enabled(true);
        run_for(50);
        device.clear_calls();
    }

    void press(int key, int shift = 0) {
        driver.key_down(key, shift);
        driver.run_for(20);
    }

    // The German player's unit list open in the planning phase of week 1, as its planning
    // button opens it.
    void open_unit_list() {
        start_new_campaign(core::kGerman);
        game.Play_Sound = true;
        click_past_notices(window().imgPButton[5]);
        ASSERT_EQ(game.Info_List_Kind, core::kInfoUnits);
    }

    int plays_of(int buffer_number) {
        int count = 0;
        const auto buffer = game.sound_effects()->buffer(buffer_number);
        for (const auto& call : device.calls_of(AudioCallKind::Play)) {
            if (call.buffer == buffer) ++count;
        }
        return count;
    }

    // The first German Gruppe in service with (or without) a single-engine type.
    int gruppe(bool single_engine) {
        for (int unit : core::kGermanUnits) {
            if (game.Units[unit].In_Use != 0 &&
                core::Has_SingleEngine(game, unit) == single_engine) {
                return unit;
            }
        }
        ADD_FAILURE() << "no such Gruppe";
        return 1;
    }
};

TEST_F(MainWindowKeys, ModifiersDecideWhetherTheArrowMovesTheOverviewPoint) {
    night(core::kGerman);
    game.Map_Zoomed = 1;
    game.Info_List_Kind = 0;
    struct Case {
        const char* name;
        int shift;
        float x;         // the point after Left from 50
        bool recentred;  // the overview click heard
    };
    const Case cases[] = {
        {"plain", 0, 45, true},
        {"Shift alone", kShiftKey, 50, false},
        {"Alt alone", kAltKey, 50, false},
        {"Ctrl alone is a developer key", kCtrlKey, 50, false},
        {"Ctrl+Shift recentres on the same point", kCtrlKey | kShiftKey, 50, true},
        {"Shift+Alt recentres on the same point", kShiftKey | kAltKey, 50, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.World_Point_X = 50;
        game.World_Point_Y = 40;
        device.clear_calls();
        press(kKeyLeft, c.shift);
        EXPECT_EQ(game.World_Point_X, c.x);
        EXPECT_EQ(game.World_Point_Y, 40);
        EXPECT_EQ(plays_of(kClickBuffer), c.recentred ? 1 : 0);
    }
    // On the half-scale map the arrows do nothing.
    game.Map_Zoomed = 0;
    game.World_Point_X = 50;
    press(kKeyLeft);
    EXPECT_EQ(game.World_Point_X, 50);
}

TEST_F(MainWindowKeys, ArrowsStepByFiveAndClampFifteenInsideTheOverview) {
    night(core::kBritish);
    game.Map_Zoomed = 1;
    game.Info_List_Kind = 0;
    struct Case {
        int key;
        float from_x, from_y, x, y;
    };
    const Case cases[] = {
        {kKeyLeft, 50, 40, 45, 40},  {kKeyLeft, 4, 40, 15, 40},   {kKeyLeft, 5, 40, 15, 40},
        {kKeyRight, 50, 40, 55, 40}, {kKeyRight, 96, 40, 85, 40}, {kKeyUp, 50, 40, 50, 35},
        {kKeyUp, 50, 3, 50, 15},     {kKeyDown, 50, 40, 50, 45},  {kKeyDown, 50, 85, 50, 74},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.key) + " from " + std::to_string(c.from_x) + ", " +
                     std::to_string(c.from_y));
        game.World_Point_X = c.from_x;
        game.World_Point_Y = c.from_y;
        press(c.key);
        EXPECT_EQ(game.World_Point_X, c.x);
        EXPECT_EQ(game.World_Point_Y, c.y);
    }
}

TEST_F(MainWindowKeys, DeveloperKeysOnlyAtTestLevelZero) {
    night(core::kGerman);
    for (int level : {2, 1, 0}) {
        SCOPED_TRACE(level);
        game.Test_Level = static_cast<int16_t>(level);
        game.Player_Side = core::kGerman;
        press(kKeyB, kCtrlKey);
        EXPECT_EQ(game.Player_Side, level == 0 ? core::kBritish : core::kGerman);
        press(kKeyG, kCtrlKey);
        EXPECT_EQ(game.Player_Side, core::kGerman);
    }
    // B without Ctrl is no key of the table.
    game.Test_Level = 0;
    press(kKeyB);
    EXPECT_EQ(game.Player_Side, core::kGerman);
}

TEST_F(MainWindowKeys, TheNightsLetterKeysDoNothingForTheBritishPlayer) {
    night(core::kBritish);
    game.Current_Unit = 3;
    game.Missions[3].Activity = core::kActivityFlying;
    const core::Mission before = game.Missions[3];
    const int mission = game.Current_Mission;
    for (int key : {kKeyW, kKeyQ, kKeyX, kKeyZ, kKeyS, kKeyR}) {
        SCOPED_TRACE(key);
        press(key);
        EXPECT_EQ(game.Current_Unit, 3);
        EXPECT_EQ(game.Current_Mission, mission);
        EXPECT_EQ(game.Pending_Action, 0);
        EXPECT_EQ(game.Missions[3].Activity, before.Activity);
        EXPECT_EQ(game.Missions[3].Order, before.Order);
    }
}

TEST_F(MainWindowKeys, SAndRGiveTheGermanOrdersOnlyWhileTheButtonsWould) {
    night(core::kGerman);
    const int unit = gruppe(false);
    game.Current_Unit = static_cast<int16_t>(unit);
    core::Mission& m = game.Missions[unit];
    struct Case {
        int key, activity;
        int pending, after;
    };
    const Case cases[] = {
        {kKeyS, core::kActivityFree, kModePatrolPoint, core::kActivityFree},
        {kKeyS, core::kActivityLanded, 0, core::kActivityLanded},
        {kKeyR, core::kActivityFree, 0, core::kActivityFree},
        {kKeyR, core::kActivityPatrolling, 0, core::kActivityFlyingHome},
        {kKeyR, core::kActivityLanded, 0, core::kActivityLanded},
        {kKeyR, core::kActivityFlyingHome + 5, 0, core::kActivityFlyingHome + 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.key) + " at " + std::to_string(c.activity));
        game.Pending_Action = 0;
        m.Activity = static_cast<int16_t>(c.activity);
        m.Order = core::kOrderNone;
        press(c.key);
        EXPECT_EQ(game.Pending_Action, c.pending);
        EXPECT_EQ(m.Activity, c.after);
    }
}

TEST_F(MainWindowKeys, AWithASingleEngineGruppeIsRefusedAndWithATwinStartsTheIntercept) {
    night(core::kGerman);
    game.Info_List_Kind = 0;
    game.Current_Unit = static_cast<int16_t>(gruppe(true));
    press(kKeyA);
    EXPECT_EQ(plays_of(kRefusalBuffer), 1);
    EXPECT_EQ(game.Pending_Action, 0);

    game.Current_Unit = static_cast<int16_t>(gruppe(false));
    press(kKeyA);
    EXPECT_EQ(game.Pending_Action, kModeInterceptRaid);

    // Outside the night A gives no order.
    game.Pending_Action = 0;
    game.Game_State = core::kStatePlanning;
    press(kKeyA);
    EXPECT_EQ(game.Pending_Action, 0);
}

TEST_F(MainWindowKeys, SpacePausesOnReleaseAndOnlyWhileTheNightRuns) {
    night(core::kBritish);
    driver.key_down(kKeySpace);
    driver.run_for(20);
    EXPECT_TRUE(game.Game_Running) << "the press alone does nothing";
    driver.key_up(kKeySpace);
    driver.run_for(1100);
    EXPECT_FALSE(game.Game_Running);
    driver.key(kKeySpace);
    driver.run_for(1100);
    EXPECT_TRUE(game.Game_Running);

    game.Game_State = core::kStatePlanning;
    driver.key(kKeySpace);
    driver.run_for(1100);
    EXPECT_TRUE(game.Game_Running);
}

TEST_F(MainWindowKeys, SpeedKeyAndButtonSwapTheGameTimer) {
    night(core::kBritish);
    game.Game_Speed = 1000;
    press(kKeyD);
    EXPECT_EQ(game.Game_Speed, 200);
    EXPECT_EQ(window().tmrGame.Interval(), 200);
    EXPECT_TRUE(window().tmrGSpeed.Enabled());
    EXPECT_EQ(window().Command2.Caption(), ".2 sec");
    driver.click(window().imgMMenu[18]);
    driver.run_for(20);
    EXPECT_EQ(game.Game_Speed, 1000);
    EXPECT_EQ(window().tmrGame.Interval(), 1000);
    EXPECT_FALSE(window().tmrGSpeed.Enabled());
    EXPECT_EQ(window().Command2.Caption(), "1 sec");

    // The pointer over the button tells what its click does, or that the night is paused.
    driver.move(window().imgMMenu[18]);
    driver.run_for(20);
    EXPECT_EQ(window().imgMMenu[18].ToolTipText(),
              "Change to Accelerated Game Speed (Click or Press 'D')");
    game.Game_Running = false;
    driver.move_at(window().imgMMenu[18], 3, 3);
    driver.run_for(20);
    EXPECT_EQ(window().imgMMenu[18].ToolTipText(), "Game Paused");
}

TEST_F(MainWindowKeys, TheHeldNextUnitButtonStepsUntilReleased) {
    night(core::kGerman);
    std::vector<int> steps;
    const int first = game.Current_Unit;
    driver.press(window().imgMMenu[6]);
    for (int tick = 0; tick < 4; ++tick) {
        driver.run_for(300);
        steps.push_back(game.Current_Unit);
    }
    EXPECT_TRUE(window().tmrButtonP.Enabled());
    driver.release(window().imgMMenu[6]);
    driver.run_for(20);
    EXPECT_FALSE(window().tmrButtonP.Enabled());
    EXPECT_EQ(game.Repeat_Button, 0);
    const int after_release = game.Current_Unit;
    driver.run_for(1000);
    EXPECT_EQ(game.Current_Unit, after_release) << "the repetition stopped";
    // Each tick stepped on to another Gruppe.
    int changes = 0;
    int last = first;
    for (int unit : steps) {
        changes += unit != last ? 1 : 0;
        last = unit;
    }
    EXPECT_GE(changes, 3);
}

TEST_F(MainWindowKeys, ArrowsStepThroughTheUnitListAndStopAtItsEnds) {
    open_unit_list();
    ui::ListBox& list = window().lstInfo;
    ASSERT_GT(list.ListCount(), 2);
    const int rows = list.ListCount();
    list.ListIndex(0);
    press(kKeyUp);
    EXPECT_EQ(game.Info_List_Row, 1);
    EXPECT_EQ(game.Current_Unit, game.Info_Unit_Ids[1]);
    list.ListIndex(0);
    press(kKeyDown);
    EXPECT_EQ(game.Info_List_Row, 2);
    EXPECT_EQ(game.Current_Unit, game.Info_Unit_Ids[2]);
    list.ListIndex(rows - 1);
    press(kKeyDown);
    EXPECT_EQ(game.Info_List_Row, rows);
    EXPECT_EQ(game.Current_Unit, game.Info_Unit_Ids[rows]);

    // With the window closed the arrows scroll the map again.
    game.Info_List_Kind = 0;
    game.Map_Zoomed = 1;
    game.World_Point_Y = 40;
    press(kKeyDown);
    EXPECT_EQ(game.World_Point_Y, 45);
}

TEST_F(MainWindowKeys, ReadinessKeysSkipUnitsInRecoveryAndWaitWhileTheCurrentOneIs) {
    open_unit_list();
    ui::ListBox& list = window().lstInfo;
    list.MultiSelect(2);
    ASSERT_GT(list.ListCount(), 3);
    const int a = game.Info_Unit_Ids[1], b = game.Info_Unit_Ids[2], c = game.Info_Unit_Ids[3];
    game.Units[a].Status = core::kStatusAlert;
    game.Units[b].Status = core::kStatusRecovery;
    game.Units[c].Status = core::kStatusAlert;
    for (int i = 0; i < list.ListCount(); ++i) list.Selected(i, false);
    for (int i : {0, 1, 2}) list.Selected(i, true);
    game.Current_Unit = static_cast<int16_t>(a);

    press(kKey3);
    run_for(200);
    EXPECT_EQ(game.Units[a].Status, core::kStatusRest);
    EXPECT_EQ(game.Units[b].Status, core::kStatusRecovery);
    EXPECT_EQ(game.Units[c].Status, core::kStatusRest);
    EXPECT_EQ(game.Info_List_Row, 3) << "the last changed row, counted from 1";
    EXPECT_TRUE(list.Selected(2));
    EXPECT_FALSE(list.Selected(0));

    // With the current unit in Recovery the keys change nobody.
    for (int i : {0, 1, 2}) list.Selected(i, true);
    game.Current_Unit = static_cast<int16_t>(b);
    press(kKey1);
    run_for(200);
    EXPECT_EQ(game.Units[a].Status, core::kStatusRest);
    EXPECT_EQ(game.Units[c].Status, core::kStatusRest);
}

TEST_F(MainWindowKeys, MenuIndexesWithoutACommandDoNothing) {
    night(core::kBritish);
    const core::GameState before = game.state();
    for (int index : {3, 11, 14, 19}) {
        SCOPED_TRACE(index);
        imgMMenu_Click(game, index);
        EXPECT_EQ(game.Pending_Action, before.Pending_Action);
        EXPECT_EQ(game.Game_State, before.Game_State);
        EXPECT_EQ(game.Current_Unit, before.Current_Unit);
    }
    EXPECT_EQ(plays_of(kClickBuffer), 4);
}

TEST_F(MainWindowKeys, AAsksForATransferFromTheGermanUnitListWhileAPointIsThere) {
    open_unit_list();
    std::vector<int> clicked;
    window().imgUnitS.Click = [&clicked](int Index) { clicked.push_back(Index); };
    struct Case {
        int week, points;
        bool transfer;
    };
    const Case cases[] = {{1, 0, true}, {5, 2, true}, {5, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("week " + std::to_string(c.week) + " points " + std::to_string(c.points));
        clicked.clear();
        game.Current_Week = static_cast<int16_t>(c.week);
        game.German_Command_Points = static_cast<int16_t>(c.points);
        press(kKeyA);
        EXPECT_EQ(clicked, c.transfer ? std::vector<int>{1} : std::vector<int>{});
        EXPECT_EQ(game.Pending_Action, 0) << "no interception outside the night";
    }
}

TEST_F(MainWindowKeys, CSwitchesTheMapsAndZoomsInWhereTheMouseWas) {
    night(core::kBritish);
    if (game.Map_Zoomed == 1) press(kKeyC);
    ASSERT_EQ(game.Map_Zoomed, 0);
    game.Map_Mouse_X = 1200;
    game.Map_Mouse_Y = 900;
    press(kKeyC);
    EXPECT_EQ(game.Map_Zoomed, 1);
    // The full map is centred on the point as far as it reaches.
    EXPECT_NEAR(game.Map_Scroll_X + core::kMapViewportWidth / 2.0, 1200, 1);
    press(kKeyC);
    EXPECT_EQ(game.Map_Zoomed, 0);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
