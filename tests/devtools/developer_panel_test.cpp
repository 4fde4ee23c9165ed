// The developer panel on the real main window, started as `--test-level 0` starts it: where and
// when it shows, its captions and tooltips, and its buttons by clicks (pulses and weeks on
// demand, the pulse length, the computer opponent and the series list, the side change, the map
// modes, the developer windows), the refusals while a pulse runs, and the main window's mouse
// readout.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "../support/fixture_night.h"
#include "../support/setup_menu_fixture.h"
#include "../support/window_picture.h"
#include "core/game.h"
#include "core/menu_faces.h"
#include "core/night_timers.h"
#include "core/numbers.h"
#include "core/sound_effects.h"
#include "devtools/developer_panel.h"
#include "devtools/frm_i_calculator.h"
#include "devtools/frm_target.h"
#include "devtools/frm_u_builder.h"
#include "frontend/frm_qrv_lobby.h"
#include "frontend/palette.h"
#include "panels/logic/key_commands.h"
#include "panels/main_window/frm_qrv.h"
#include "platform/audio/recording_device.h"
#include "platform/backend/backend.h"

namespace devtools::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace ui = platform::ui;
using frontend::testing_util::SetupMenu;

// The sound buffer of sound 101, the refusal, and of sound 100.
constexpr int kRefusalBuffer = 33;
constexpr int kTargetEditorBuffer = 7;

class DeveloperPanelTest : public SetupMenu {
protected:
    // Started as `varnmoor --test-level N` starts.
    explicit DeveloperPanelTest(int test_level = 0) {
        command_line = core::Parse_Command_Line({"--test-level", std::to_string(test_level)});
    }

    panels::frmQRV& campaign(int side = core::kBritish) {
        start_new_campaign(side);
        panels::frmQRV* w = main_window();
        EXPECT_NE(w, nullptr);
        game.Play_Sound = true;
        device.clear_calls();
        return *w;
    }
    int plays_of(int buffer_number) {
        int count = 0;
        const auto buffer = game.sound_effects()->buffer(buffer_number);
        for (const auto& call : device.calls_of(platform::audio::AudioCallKind::Play)) {
            if (call.buffer == buffer) ++count;
        }
        return count;
    }
    // Plays the queued steps, closing the new aircraft notice that the week's end may bring up.
    void play_past_notices() {
        for (int pass = 0; pass < 30; ++pass) {
            driver.advance(100);
            driver.call([this] {
                frontend::frmNAircraft* notice = app.loaded<frontend::frmNAircraft>();
                if (notice != nullptr && notice->picExit.Click) notice->picExit.Click();
            });
        }
        driver.run();
        run_for(50);
    }
    struct Point {
        int x = 0, y = 0;
    };
    // A point of the half map (the map the campaign starts with), in its pixels, on the screen
    // and under no icon or label.
    std::optional<Point> bare_map_point(const panels::frmQRV& w) {
        const ui::Control& map = w.picMap2;
        for (int y = 40; y < 600; y += 17) {
            for (int x = 40; x < 900; x += 17) {
                const Point p{x - map.Left(), y - map.Top()};
                const platform::render::Point at = driver.at(map, p.x, p.y);
                if (app.control_at(at.x, at.y) == &map) return p;
            }
        }
        return std::nullopt;
    }
    // A location other than `other`, of kind `kind` (any kind when 0; a free airfield for kind
    // 1), whose icon on the half map is on the screen and clickable.
    int shown_location(const panels::frmQRV& w, int other, int kind = 0) {
        for (int t = 1; t <= 100; ++t) {
            const core::Target& target = game.Targets[t];
            if (t == other || target.Kind == 0 || !w.imgTarget2.exists(t)) continue;
            if (kind != 0 && (target.Kind != kind || target.Based_Unit != 0)) continue;
            const platform::render::Point at = driver.centre(w.imgTarget2[t]);
            if (app.control_at(at.x, at.y) == &w.imgTarget2[t]) return t;
        }
        return 0;
    }
    // A press and release of the left button on `c`, dispatched at once as the mouse's input,
    // from inside whatever the program is running.
    void press_now(const ui::Control& c) {
        const platform::render::Point at = driver.centre(c);
        for (auto type : {platform::backend::InputEvent::Type::MouseDown,
                          platform::backend::InputEvent::Type::MouseUp}) {
            platform::backend::InputEvent event;
            event.type = type;
            event.x = at.x;
            event.y = at.y;
            event.button = ui::kLeftButton;
            app.dispatch(event);
        }
    }
    void press(int key, int shift) {
        driver.key_down(key, shift);
        driver.run_for(20);
    }
    bool panel_at_its_place(const panels::frmQRV& w) {
        return w.picMenu1.Visible() && w.picMenu1.Left() == kPanelLeft &&
               w.picMenu1.Top() == kPanelTop && w.picMenu1.Width() == kPanelWidth &&
               w.picMenu1.Height() == kPanelHeight;
    }
};

class PlayersPanelTest : public DeveloperPanelTest {
protected:
    PlayersPanelTest() : DeveloperPanelTest(2) {}
};

TEST_F(DeveloperPanelTest, ShownAtTestLevelZeroAndBackWithCtrlIOnly) {
    panels::frmQRV& w = campaign();
    EXPECT_EQ(game.Test_Level, 0);
    EXPECT_TRUE(panel_at_its_place(w));
    EXPECT_EQ(w.lblMenu[0].Container(), &w.picMenu1);
    EXPECT_EQ(w.lblMenu[0].Caption(), "  Developer Tool");

    click(w.imgExit[0]);
    EXPECT_FALSE(w.picMenu1.Visible());
    press(panels::kKeyI, panels::kCtrlKey | panels::kShiftKey);
    press(panels::kKeyI, panels::kAltKey);
    EXPECT_FALSE(w.picMenu1.Visible());
    EXPECT_EQ(app.loaded<frontend::frmQRVLobby>(), nullptr);
    w.picMenu1.Move(10, 10);
    EXPECT_EQ(app.loaded<frontend::frmQRVLobby>(), nullptr);
    press(panels::kKeyI, panels::kCtrlKey);
    EXPECT_TRUE(panel_at_its_place(w));
    // The network status window comes up with it.
    const frontend::frmQRVLobby* status = app.loaded<frontend::frmQRVLobby>();
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->Visible());
}

// The network status window that Ctrl+I brings up stands on top over the panel's buttons; its
// close box hides it and gives them back, and Ctrl+I shows it again.
TEST_F(DeveloperPanelTest, TheStatusWindowOverThePanelClosesByItsCloseBox) {
    panels::frmQRV& w = campaign();
    press(panels::kKeyI, panels::kCtrlKey);
    frontend::frmQRVLobby* status = app.loaded<frontend::frmQRVLobby>();
    ASSERT_NE(status, nullptr);
    ASSERT_TRUE(status->Visible());
    const auto under_pointer = [this](const ui::Control& c) {
        const platform::render::Point at = driver.centre(c);
        return app.control_at(at.x, at.y);
    };
    const ui::Control* panel_buttons[] = {&w.Command12, &w.Command21, &w.cmdPlay,
                                          &w.Command3,  &w.Command5,  &w.Command20};
    int covered = 0;
    for (const ui::Control* button : panel_buttons) covered += under_pointer(*button) != button;
    EXPECT_GT(covered, 0) << "the status window no longer stands over the panel";
    ASSERT_EQ(under_pointer(status->imgExit), &status->imgExit) << "its close box is not on top";

    click(status->imgExit);
    EXPECT_FALSE(status->Visible());
    for (const ui::Control* button : panel_buttons) {
        SCOPED_TRACE(button->Name());
        EXPECT_EQ(under_pointer(*button), button);
    }
    click(w.Command19[2]);
    EXPECT_EQ(game.AI_Side, core::kBothSides) << "the panel's button did not take the click";

    press(panels::kKeyI, panels::kCtrlKey);
    EXPECT_TRUE(status->Visible());
}

TEST_F(PlayersPanelTest, NeitherTheStartNorCtrlIShowItAtTestLevelTwo) {
    panels::frmQRV& w = campaign();
    EXPECT_EQ(game.Test_Level, 2);
    EXPECT_FALSE(w.picMenu1.Visible());
    press(panels::kKeyI, panels::kCtrlKey);
    EXPECT_FALSE(w.picMenu1.Visible());
    EXPECT_EQ(app.loaded<frontend::frmQRVLobby>(), nullptr);
}

TEST_F(DeveloperPanelTest, CaptionsAndTooltipsAsTheyStand) {
    panels::frmQRV& w = campaign();
    const struct {
        const ui::CommandButton& button;
        const char* caption;
        const char* tip;
    } buttons[] = {
        {w.Command1, "Move Target", "Move a Target"},
        {w.Command16, "Planning", "Got to Planning Mode"},
        {w.Command18, "Place Unit", "Place and Air Unit"},
        {w.Command19[1], "AI-Off", ""},
        {w.Command19[2], "AI-On", ""},
        {w.Command20, "Test", ""},
        {w.Command12, "Next Pulse", "Next Pulse"},
        {w.Command21, "Next Week", "Advance One Week"},
        {w.cmdPlay, "Play Logger", ""},
        {w.Command3, "Target Editor", ""},
        {w.Command5, "Unit Editor", ""},
        {w.Command4, "Magic Move", ""},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.caption);
        EXPECT_EQ(b.button.Caption(), b.caption);
        EXPECT_EQ(b.button.ToolTipText(), b.tip);
        EXPECT_TRUE(b.button.Visible());
    }
    EXPECT_EQ(w.Command2.ToolTipText(), "Adjust Pulse Length");
    EXPECT_EQ(w.Command13[1].ToolTipText(), "Change to RAF");
    EXPECT_EQ(w.Command13[2].ToolTipText(), "Chnage to Luftwaffe ");
    EXPECT_EQ(w.imgExit[0].ToolTipText(), "Close Developer Tool");
    ASSERT_EQ(w.Combo1.ListCount(), 7);
    for (int n = 0; n <= 6; ++n) EXPECT_EQ(w.Combo1.List(n), std::to_string(n));
    EXPECT_EQ(w.Combo1.Text(), "0");
    // "Magic Move" lies on the main menu's panel, below its shown part.
    EXPECT_EQ(w.Command4.Container(), &w.picMainMenu);
    EXPECT_GE(w.Command4.Top(), w.picMainMenu.Height());
}

TEST_F(DeveloperPanelTest, ThreeNextPulsesRunThreePulses) {
    panels::frmQRV& w = campaign();
    game.Play_Sound = false;
    // The fixture night's three raids, so that the night does not end at its first pulse.
    const int targets[] = {test_support::Nth_Location(game, core::kKindCity, 1),
                           test_support::Nth_Location(game, core::kKindCity, 3),
                           test_support::Nth_Location(game, core::kKindAirfield, 1, true)};
    for (size_t i = 0; i < test_support::kFixtureRaids.size(); ++i) {
        test_support::Plan_Fixture_Raid(game, test_support::kFixtureRaids[i], targets[i]);
    }
    const int pulse = game.Current_Pulse;
    std::string clock = game.Game_Time;
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        click(w.Command12);
        EXPECT_GT(game.Current_Pulse, pulse + n - 1);
        EXPECT_NE(game.Game_Time, clock);
        clock = game.Game_Time;
        EXPECT_TRUE(w.Command12.Enabled());
    }
}

// "Next Pulse" in the planning phase of a night without raids: its pulse waits (the waits run
// the player's input) and ends the night. Presses made by the mouse inside that pulse find "Next
// Pulse" disabled (the press is swallowed) and "Next Week" refused with sound 101; the night ends
// as it would have, its week rolled over once.
TEST_F(DeveloperPanelTest, PressesInsideARunningPulseNeitherNestNorRollTheWeekOver) {
    panels::frmQRV& w = campaign();
    const int week = game.Current_Week;
    bool inside = false, enabled_inside = true;
    int pulse_inside = 0, pulse_after = 0, week_inside = 0, week_after = 0;
    int sounds_inside = 0, sounds_after_pulse_press = 0, sounds_after_week_press = 0;
    driver.click(w.Command12);
    driver.call([&] {
        if (inside || game.Game_State != core::kStatePulse) return;
        inside = true;
        enabled_inside = w.Command12.Enabled();
        pulse_inside = game.Current_Pulse;
        week_inside = game.Current_Week;
        sounds_inside = plays_of(kRefusalBuffer);
        press_now(w.Command12);
        sounds_after_pulse_press = plays_of(kRefusalBuffer);
        press_now(w.Command21);
        sounds_after_week_press = plays_of(kRefusalBuffer);
        pulse_after = game.Current_Pulse;
        week_after = game.Current_Week;
    });
    play_past_notices();
    ASSERT_TRUE(inside) << "the press of Next Pulse never waited inside its pulse";
    EXPECT_FALSE(enabled_inside);
    EXPECT_EQ(sounds_after_pulse_press, sounds_inside) << "the disabled button swallows the press";
    EXPECT_EQ(sounds_after_week_press, sounds_inside + 1);
    EXPECT_EQ(pulse_after, pulse_inside) << "a pulse ran inside the pulse";
    EXPECT_EQ(week_after, week_inside) << "a week rolled over inside the pulse";
    EXPECT_EQ(game.Current_Week, week + 1) << "the night's end rolled the week over once";
    EXPECT_TRUE(w.Command12.Enabled());
}

// A press inside the running weekly processing cannot be timed by the mouse (its waits are the
// boxes it shows), so the states are set: a pulse (Game_State 20) and the weekly processing.
TEST_F(DeveloperPanelTest, NextPulseAndNextWeekAreRefusedInsideARunningPulseOrWeek) {
    panels::frmQRV& w = campaign();
    const int week = game.Current_Week, pulse = game.Current_Pulse;
    game.Game_State = core::kStatePulse;
    click(w.Command12);
    click(w.Command21);
    game.Game_State = core::kStatePlanning;
    game.Weekly_Turn_Running = true;
    click(w.Command12);
    click(w.Command21);
    game.Weekly_Turn_Running = false;
    EXPECT_EQ(plays_of(kRefusalBuffer), 4);
    EXPECT_EQ(game.Current_Week, week);
    EXPECT_EQ(game.Current_Pulse, pulse);
}

TEST_F(DeveloperPanelTest, NextWeekBringsWeekTwoInPlanning) {
    panels::frmQRV& w = campaign();
    game.Play_Sound = false;
    click_past_notices(w.Command21);
    EXPECT_EQ(game.Current_Week, 2);
    EXPECT_EQ(game.Game_State, core::kStatePlanning);
    EXPECT_FALSE(game.Weekly_Turn_Running);
}

// "Next Week" asks nothing of the night: pressed while raids are in the air, the weekly
// processing clears every mission slot, so the raids are gone without landing and without a
// landing report, and the next week's planning begins.
TEST_F(DeveloperPanelTest, NextWeekInTheNightClearsTheRaidsWithoutLandingThem) {
    panels::frmQRV& w = campaign();
    game.Play_Sound = false;
    const int targets[] = {test_support::Nth_Location(game, core::kKindCity, 1),
                           test_support::Nth_Location(game, core::kKindCity, 3),
                           test_support::Nth_Location(game, core::kKindAirfield, 1, true)};
    for (size_t i = 0; i < test_support::kFixtureRaids.size(); ++i) {
        test_support::Plan_Fixture_Raid(game, test_support::kFixtureRaids[i], targets[i]);
    }
    const auto airborne = [this] {
        int n = 0;
        for (int slot : core::kBritishRaids) {
            const int activity = game.Missions[slot].Activity;
            n += activity >= core::kActivityTakingOff && activity < core::kActivityLanded;
        }
        return n;
    };
    for (int n = 0; n < 20 && airborne() == 0; ++n) click(w.Command12);
    ASSERT_GT(airborne(), 0) << "no raid took off";
    // The combat reports are emptied by the weekly processing; the turn log of test level 0 keeps
    // them.
    const auto landing_reports = [this] {
        int n = 0;
        for (const std::string& line : game.turn_log().lines()) {
            n += line.find("has landed") != std::string::npos;
        }
        return n;
    };
    const int landed_before = landing_reports();

    click_past_notices(w.Command21);

    EXPECT_EQ(game.Current_Week, 2);
    EXPECT_EQ(game.Game_State, core::kStatePlanning);
    EXPECT_EQ(airborne(), 0);
    for (int slot : core::kMissionSlots) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(game.Missions[slot].Activity, core::kActivityFree);
    }
    EXPECT_EQ(landing_reports(), landed_before) << "a raid was landed after all";
}

TEST_F(DeveloperPanelTest, PulseLengthCyclesTheGameTimerAndTheSpeedButton) {
    panels::frmQRV& w = campaign();
    game.Game_Speed = 1000;
    const struct {
        const char* caption;
        int speed;
        bool blink;
    } presses[] = {{".2 sec", 200, true}, {".1 sec", 100, true}, {"1 sec", 1000, false}};
    for (const auto& p : presses) {
        SCOPED_TRACE(p.caption);
        click(w.Command2);
        EXPECT_EQ(w.Command2.Caption(), p.caption);
        EXPECT_EQ(game.Game_Speed, p.speed);
        EXPECT_EQ(w.tmrGame.Interval(), p.speed);
        EXPECT_EQ(w.tmrGSpeed.Enabled(), p.blink);
    }
    EXPECT_EQ(w.imgMMenu[18].picture(),
              app.pictures().resource(core::menu_faces::kSpeedNormalFace));
}

// Leaving planning puts the speed back to 1 sec: the speed button stops blinking its fast faces
// and shows the normal speed, whether the night starts or the player stays in planning.
struct Planning_Left {
    const char* answer;
    bool night;
    int face;
};
constexpr Planning_Left kPlanningLeft[] = {
    {"Yes", true, core::menu_faces::kSpeedNormalFace},
    {"No", false, core::menu_faces::kSpeedGreyedFace},
};

class ShortPulseLengthLeftInPlanning : public DeveloperPanelTest,
                                       public ::testing::WithParamInterface<Planning_Left> {};

TEST_P(ShortPulseLengthLeftInPlanning, TheSpeedButtonStopsBlinkingAtTheNormalSpeed) {
    constexpr int kExitPlanningButton = 6;
    const Planning_Left& c = GetParam();
    // The German side: the computer plans the British raids, so the night has a take-off.
    panels::frmQRV& w = campaign(core::kGerman);
    click(w.Command2);
    ASSERT_EQ(game.Game_Speed, 200);
    ASSERT_TRUE(w.tmrGSpeed.Enabled());

    driver.click(w.imgPButton[kExitPlanningButton]);
    queue_answer(c.answer);
    run_for(3000);

    EXPECT_EQ(game.Game_State >= core::kStatePulse, c.night) << game.Game_State;
    EXPECT_EQ(game.Game_Speed, 1000);
    EXPECT_EQ(w.Command2.Caption(), "1 sec");
    EXPECT_FALSE(w.tmrGSpeed.Enabled()) << "the speed button still blinks";
    EXPECT_FALSE(game.Timers_On[static_cast<std::size_t>(core::NightTimer::GameSpeed)]);
    // Seen twice, half a blink apart: a blink would show a fast face at one of them.
    for (int look = 0; look < 2; ++look) {
        SCOPED_TRACE(look);
        EXPECT_EQ(w.imgMMenu[18].picture(), app.pictures().resource(c.face));
        run_for(250);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, ShortPulseLengthLeftInPlanning,
                         ::testing::ValuesIn(kPlanningLeft),
                         [](const ::testing::TestParamInfo<Planning_Left>& row) {
                             return std::string(row.param.answer);
                         });

TEST_F(DeveloperPanelTest, TheComputerOpponentAndTheSeries) {
    panels::frmQRV& w = campaign();
    click(w.Command19[1]);
    EXPECT_EQ(game.AI_Side, 0);
    click(w.Command19[2]);
    EXPECT_EQ(game.AI_Side, core::kBothSides);
    click(w.Command19[1]);
    w.Combo1.ListIndex(2);
    run_for(20);
    EXPECT_EQ(game.AI_Side, core::kBothSides);
    EXPECT_EQ(game.Auto_Games_Limit, 2);
}

TEST_F(DeveloperPanelTest, TheSideChangeLogsConflictsAndDressesTheWindow) {
    panels::frmQRV& w = campaign(core::kBritish);
    int first = 0;
    for (int u : core::kGermanUnits) {
        if (game.Units[u].In_Use > 0 && game.Units[u].Airfield > 0) {
            if (first == 0) {
                first = u;
            } else if (u != first) {
                game.Units[u].Airfield = game.Units[first].Airfield;
                break;
            }
        }
    }
    const std::size_t from = log().size();
    click(w.Command13[2]);
    EXPECT_EQ(game.Player_Side, core::kGerman);
    bool conflict = false;
    for (std::size_t i = from; i < log().size(); ++i) {
        conflict = conflict || log()[i].rfind("Airfield Conflict: ", 0) == 0;
    }
    EXPECT_TRUE(conflict);
    EXPECT_EQ(w.imgTitle.picture(), app.pictures().resource(109));
    click(w.Command13[1]);
    EXPECT_EQ(game.Player_Side, core::kBritish);
    EXPECT_EQ(w.imgTitle.picture(), app.pictures().resource(108));
}

// The four map modes by clicks on the panel, the map and the location icons: each left click
// does the mode's work at the clicked point, modes 100 and 101 stay for further clicks and a
// right click ends them; modes 120 and 19 end with the click that uses them.
TEST_F(DeveloperPanelTest, TheMapModesFromThePanel) {
    panels::frmQRV& w = campaign();
    game.Play_Sound = true;
    const auto first_free = [&] {
        for (int t = 1; t <= 100; ++t) {
            if (game.Targets[t].Kind == 0) return t;
        }
        return 0;
    };
    std::optional<Point> bare = bare_map_point(w);
    ASSERT_TRUE(bare.has_value()) << "no bare point of the map is on the screen";

    game.Target_Index = 7;
    const std::size_t from = log().size();
    click(w.Command3);
    EXPECT_EQ(game.Pending_Action, 100);
    EXPECT_EQ(plays_of(kTargetEditorBuffer), 1);
    EXPECT_EQ(game.Target_Index, 7);
    ASSERT_LT(from, log().size());
    EXPECT_EQ(log()[from], "//////////////////////QRV TARGET Database////////////////////////");

    // Empty map makes an "Unknown" location in the first free slot and opens the editor on it.
    // The starting scenario uses every slot: the last one is emptied.
    if (first_free() == 0) game.Targets[100] = core::Target{};
    const int made = first_free();
    ASSERT_NE(made, 0);
    driver.click_at(w.picMap2, bare->x, bare->y);
    run_for(50);
    EXPECT_EQ(game.Targets[made].Name.trimmed(), "Unknown");
    EXPECT_EQ(game.Target_Index, made);
    frmTarget* editor = app.loaded<frmTarget>();
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->is_modal());
    editor->Unload();
    run_for(20);
    EXPECT_EQ(game.Pending_Action, 100);
    // A location's icon opens the editor on that location.
    const int icon = shown_location(w, made);
    ASSERT_NE(icon, 0) << "no location icon is on the screen";
    click(w.imgTarget2[icon]);
    EXPECT_EQ(game.Target_Index, icon);
    editor = app.loaded<frmTarget>();
    ASSERT_NE(editor, nullptr);
    editor->Unload();
    run_for(20);
    EXPECT_EQ(game.Pending_Action, 100);
    driver.click_at(w.picMap2, bare->x, bare->y, ui::kRightButton);
    run_for(50);
    EXPECT_EQ(game.Pending_Action, 0);

    // "Move Target": the icon chooses the location, a point of the map takes it there, twice.
    // The new location's icon now stands on the first point; the half map's pixels are halves.
    bare = bare_map_point(w);
    ASSERT_TRUE(bare.has_value());
    const float made_x = 2.0F * static_cast<float>(bare->x);
    const float made_y = 2.0F * static_cast<float>(bare->y);
    click(w.Command1);
    EXPECT_EQ(game.Pending_Action, 101);
    click(w.imgTarget2[icon]);
    EXPECT_EQ(game.Target_Index, icon);
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        driver.click_at(w.picMap2, bare->x, bare->y);
        run_for(50);
        EXPECT_EQ(game.Targets[icon].X, made_x);
        EXPECT_EQ(game.Targets[icon].Y, made_y);
        EXPECT_EQ(game.Pending_Action, 101);
    }
    driver.click_at(w.picMap2, bare->x, bare->y, ui::kRightButton);
    run_for(50);
    EXPECT_EQ(game.Pending_Action, 0);

    // "Place Unit" with the airfield pointer: a free airfield becomes the current unit's home,
    // and the mode ends with that click.
    int unit = 0;
    for (int u : core::kGermanUnits) {
        if (game.Units[u].In_Use > 0) unit = unit == 0 ? u : unit;
    }
    ASSERT_NE(unit, 0);
    const int airfield = shown_location(w, 0, core::kKindAirfield);
    ASSERT_NE(airfield, 0) << "no free airfield is on the screen";
    game.Current_Unit = static_cast<int16_t>(unit);
    click(w.Command18);
    EXPECT_EQ(game.Pending_Action, 120);
    EXPECT_EQ(backend.cursor().picture,
              &app.pictures().file(game.install_folder() / "icons" / "qrvMouse2.ico")->pixels());
    click(w.imgTarget2[airfield]);
    EXPECT_EQ(game.Units[unit].Airfield, airfield);
    EXPECT_EQ(game.Targets[airfield].Based_Unit, unit);
    EXPECT_EQ(game.Pending_Action, 0);
    // A point of the map instead takes the unit off its airfield. The moved location's icon
    // stands on the last point.
    bare = bare_map_point(w);
    ASSERT_TRUE(bare.has_value());
    click(w.Command18);
    driver.click_at(w.picMap2, bare->x, bare->y);
    run_for(50);
    EXPECT_EQ(game.Units[unit].Airfield, 0);
    EXPECT_EQ(game.Targets[airfield].Based_Unit, 0);
    EXPECT_EQ(game.Pending_Action, 0);
    click(w.Command18);
    driver.click_at(w.picMap2, bare->x, bare->y, ui::kRightButton);
    run_for(50);
    EXPECT_EQ(game.Pending_Action, 0);

    // "Magic Move" lies below the shown part of the main menu's panel, out of the mouse's reach:
    // its handler is called. A point of the map becomes the current mission's position.
    const int slot = core::kMissionSlots.first;
    game.Current_Mission = static_cast<int16_t>(slot);
    w.Command4.Click();
    EXPECT_EQ(game.Pending_Action, 19);
    driver.click_at(w.picMap2, bare->x, bare->y);
    run_for(50);
    EXPECT_EQ(game.Missions[slot].X, 2.0F * static_cast<float>(bare->x));
    EXPECT_EQ(game.Missions[slot].Y, 2.0F * static_cast<float>(bare->y));
    EXPECT_EQ(game.Pending_Action, 0);
    w.Command4.Click();
    driver.click_at(w.picMap2, bare->x, bare->y, ui::kRightButton);
    run_for(50);
    EXPECT_EQ(game.Pending_Action, 0);
}

TEST_F(DeveloperPanelTest, TestAndUnitEditorOpenTheirWindowsModeless) {
    panels::frmQRV& w = campaign();
    game.Pending_Action = 101;
    const std::size_t from = log().size();
    click(w.Command5);
    EXPECT_EQ(game.Pending_Action, 0);
    frmUBuilder* builder = app.loaded<frmUBuilder>();
    ASSERT_NE(builder, nullptr);
    EXPECT_TRUE(builder->Visible());
    EXPECT_FALSE(builder->is_modal());
    bool dumped = false;
    for (std::size_t i = from; i < log().size(); ++i) {
        dumped =
            dumped || log()[i] == "//////////////////////QRV Unit Database////////////////////////";
    }
    EXPECT_TRUE(dumped);
    builder->Unload();
    run_for(20);

    click(w.Command20);
    frmICalculator* calculator = app.loaded<frmICalculator>();
    ASSERT_NE(calculator, nullptr);
    EXPECT_TRUE(calculator->Visible());
    EXPECT_FALSE(calculator->is_modal());
    calculator->Unload();
    run_for(20);
}

// The pointer over the window's own surface, which the background picture covers, moved there by
// the mouse; the pointer over a child control (the map) leaves it.
TEST_F(DeveloperPanelTest, TheMouseOverTheMainWindowShowsItsPosition) {
    panels::frmQRV& w = campaign();
    EXPECT_EQ(w.lblTest.Caption(), "  lblTest");
    const ui::Control& surface = w.picBackground;
    const platform::render::Point point = driver.at(surface, 100, 420);
    ASSERT_EQ(app.control_at(point.x, point.y), &surface)
        << "the point lies on the bare background";
    driver.move_at(surface, 100, 420);
    driver.run_for(20);
    EXPECT_EQ(w.lblTest.Caption(), "FrmQRV X:  100   // frmQRV Y:  420");
    const std::optional<Point> bare = bare_map_point(w);
    ASSERT_TRUE(bare.has_value());
    driver.move_at(w.picMap2, bare->x, bare->y);
    driver.run_for(20);
    EXPECT_EQ(w.lblTest.Caption(), "FrmQRV X:  100   // frmQRV Y:  420");
}

// The series list's second item, chosen in the last week of a campaign: the program plays on
// by itself on the virtual clock, ends the campaign, saves it and starts the next one.
TEST_F(DeveloperPanelTest, TheSeriesPlaysOnThroughTheWindowIntoTheNextCampaign) {
    panels::frmQRV& w = campaign();
    game.Play_Sound = false;
    game.Current_Week = 44;
    w.Combo1.ListIndex(2);
    run_for(20);
    ASSERT_EQ(game.AI_Side, core::kBothSides);
    ASSERT_EQ(game.Auto_Games_Limit, 2);
    driver.call([this] { core::Set_Timer(game, core::NightTimer::Test, true); });
    driver.run();

    constexpr int64_t kStep = 6000, kLongest = 3'600'000;
    for (int64_t waited = 0; game.Auto_Games_Played < 1 && waited < kLongest; waited += kStep) {
        run_for(kStep);
    }
    ASSERT_EQ(game.Auto_Games_Played, 1);
    for (int64_t waited = 0; game.Current_Week != 1 && waited < kLongest; waited += kStep) {
        run_for(kStep);
    }
    EXPECT_EQ(game.Current_Week, 1) << "the next campaign of the series started";
    EXPECT_EQ(game.AI_Side, core::kBothSides);
    bool saved = false;
    for (const auto& entry :
         std::filesystem::directory_iterator(game.data_folder() / "Saved Games")) {
        saved = saved || entry.path().filename().string().find("Final") != std::string::npos;
    }
    EXPECT_TRUE(saved);
}

// The main window at test level 0 with the panel in front of the map, for review.
TEST_F(DeveloperPanelTest, DeveloperPanelScreen) {
    panels::frmQRV& w = campaign();
    run_for(50);
    const platform::render::Bitmap picture = test_support::Window_Picture(app, w, "devtools-panel");
    // The window's picture sits on an 8-pixel margin; the title strip of the panel is olive.
    const int x = 8 + kPanelLeft + 400, y = 8 + kPanelTop + 3;
    EXPECT_EQ(picture.pixel(x, y), palette::kOlive);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace devtools::testing
