// The main window's half of the night's timers and phase: each timer the rules switch is the
// window's own control, the night's clock counts real seconds, the rules' flags follow the timers
// the window stops itself, and the layout, report list, menu buttons and planning panel follow
// what the rules tell the window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/startup_test_fixture.h"
#include "core/night_timers.h"
#include "map/logic/map_display.h"
#include "panels/main_menu.h"

namespace core {
namespace {
namespace VARNMOOR_UNITY_ID {

using panels::frmQRV;
namespace ui = platform::ui;

constexpr int kPauseButton = 16;

constexpr NightTimer kNightTimers[] = {NightTimer::Game, NightTimer::GameSpeed,
                                       NightTimer::Time, NightTimer::MPStatus,
                                       NightTimer::Test, NightTimer::NewGame};

// A main window laid out and installed as the game's main window view, without the start-up.
class MainWindowNightTimers : public testing_util::StartupTest {
protected:
    MainWindowNightTimers() {
        m_window = std::make_unique<frmQRV>(app, game, environment);
        m_window->Lay_Out_Main_Window();
        game.views().install(static_cast<MainWindowView&>(*m_window));
    }
    ~MainWindowNightTimers() override {
        game.views().remove(static_cast<const MainWindowView&>(*m_window));
    }

    frmQRV& w() { return *m_window; }

    // The night timers that are on, in the window and in the rules' flags.
    std::vector<NightTimer> running_in_window() {
        std::vector<NightTimer> on;
        for (NightTimer t : kNightTimers) {
            if (w().night_timer(t).Enabled()) on.push_back(t);
        }
        return on;
    }
    std::vector<NightTimer> running_by_flags() {
        std::vector<NightTimer> on;
        for (NightTimer t : kNightTimers) {
            if (Timer_On(game, t)) on.push_back(t);
        }
        return on;
    }

private:
    std::unique_ptr<frmQRV> m_window;
};

// The one-shot timers of the main window are created off; the network start fires at once when
// the set-up menu arms it, the closing screen sets its own time.
TEST_F(MainWindowNightTimers, TheOneShotTimersAreCreatedOffWithTheirIntervals) {
    const struct {
        ui::TimerControl& timer;
        int interval;
    } cases[] = {{w().Timer3, 1}, {w().tmrClosing, 0}, {w().Timer1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timer.Name());
        EXPECT_EQ(c.timer.Interval(), c.interval);
        EXPECT_FALSE(c.timer.Enabled());
    }
}

TEST_F(MainWindowNightTimers, EachNightTimerIsItsOwnControlCreatedOff) {
    struct Case {
        NightTimer which;
        const char* control;
        int interval;
    };
    const Case cases[] = {
        {NightTimer::Game, "tmrGame", 1000}, {NightTimer::GameSpeed, "tmrGSpeed", 500},
        {NightTimer::Time, "tmrTime", 1000}, {NightTimer::MPStatus, "tmrMPStatus", 500},
        {NightTimer::Test, "tmrTest", 5000}, {NightTimer::NewGame, "tmrNewGame", 1000},
    };
    EXPECT_TRUE(running_in_window().empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        ui::TimerControl& timer = w().night_timer(c.which);
        EXPECT_EQ(timer.Name(), c.control);
        EXPECT_EQ(timer.Interval(), c.interval);
        EXPECT_TRUE(static_cast<bool>(timer.Timer)) << "the timer has its handler";

        Set_Timer(game, c.which, true);
        EXPECT_EQ(running_in_window(), std::vector<NightTimer>{c.which});
        EXPECT_EQ(running_by_flags(), std::vector<NightTimer>{c.which});
        Set_Timer(game, c.which, false);
        EXPECT_TRUE(running_in_window().empty());
    }
}

TEST_F(MainWindowNightTimers, TheNightsClockCountsRealSecondsWhileOn) {
    game.Execution_Seconds = 7;
    Set_Timer(game, NightTimer::Time, true);
    driver.run_for(3500);
    EXPECT_EQ(game.Execution_Seconds, 10);
    Set_Timer(game, NightTimer::Time, false);
    driver.run_for(2000);
    EXPECT_EQ(game.Execution_Seconds, 10);
}

TEST_F(MainWindowNightTimers, TheFlagsFollowTheTimersTheWindowStopsItself) {
    struct Case {
        const char* name;
        void (*stop)(MainWindowView&);
        std::vector<NightTimer> left_on;
    };
    const Case cases[] = {
        {"the night stopped",
         [](MainWindowView& v) { v.night_stopped(1000); },
         {NightTimer::MPStatus, NightTimer::Test}},
        {"the timers stopped",
         [](MainWindowView& v) { v.stop_timers(); },
         {NightTimer::MPStatus, NightTimer::Test}},
        {"the clock stopped",
         [](MainWindowView& v) { v.clock_stopped(); },
         {NightTimer::Game, NightTimer::GameSpeed, NightTimer::MPStatus, NightTimer::Test}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (NightTimer t : {NightTimer::Game, NightTimer::GameSpeed, NightTimer::Time,
                             NightTimer::MPStatus, NightTimer::Test}) {
            Set_Timer(game, t, true);
        }
        c.stop(game.views().main_window());
        EXPECT_EQ(running_in_window(), c.left_on);
        EXPECT_EQ(running_by_flags(), c.left_on);
        for (NightTimer t : kNightTimers) Set_Timer(game, t, false);
    }
}

TEST_F(MainWindowNightTimers, APauseAtFastSpeedSwapsTheBlinkingTimersInTheFlagsToo) {
    game.Game_State = kStatePulse;
    game.Game_Speed = 200;
    game.Game_Running = true;
    Set_Timer(game, NightTimer::Game, true);
    Set_Timer(game, NightTimer::GameSpeed, true);

    panels::imgMMenu_Click(game, kPauseButton);
    const std::vector<NightTimer> paused = {NightTimer::Game, NightTimer::MPStatus};
    EXPECT_EQ(running_in_window(), paused);
    EXPECT_EQ(running_by_flags(), paused);

    panels::imgMMenu_Click(game, kPauseButton);
    const std::vector<NightTimer> running = {NightTimer::Game, NightTimer::GameSpeed};
    EXPECT_EQ(running_in_window(), running);
    EXPECT_EQ(running_by_flags(), running);
}

TEST_F(MainWindowNightTimers, TheWindowLaysItselfOutForThePhase) {
    MainWindowView& view = game.views().main_window();
    game.Player_Side = kGerman;
    struct Case {
        int state;
        bool planning, reports;
    };
    for (const Case& c : {Case{kStatePulse, false, true}, Case{kStatePlanning, true, false}}) {
        SCOPED_TRACE(c.state);
        game.Game_State = static_cast<int16_t>(c.state);
        view.lay_out_for_phase();
        EXPECT_EQ(w().picPlanning.Visible(), c.planning);
        EXPECT_EQ(w().picMessages.Visible(), c.reports);
    }
}

TEST_F(MainWindowNightTimers, TheReportsMenuButtonsAndPlanningPanelFollowTheRules) {
    MainWindowView& view = game.views().main_window();
    w().picMessages.Visible(false);
    w().picMessages.ZOrder(1);
    view.show_combat_reports();
    EXPECT_TRUE(w().picMessages.Visible());
    EXPECT_EQ(w().picMessages.Container()->children().back(), &w().picMessages);

    for (bool enabled : {false, true}) {
        view.enable_menu_button(kPauseButton, enabled);
        EXPECT_EQ(w().imgMMenu[kPauseButton].Enabled(), enabled);
    }
    view.enable_menu_button(99, false);  // no such button: nothing happens

    for (bool shown : {true, false}) {
        view.show_planning_panel(shown);
        EXPECT_EQ(w().picPlanning.Visible(), shown);
    }
}

TEST_F(MainWindowNightTimers, ShowBombingCentresThePicturesOnBothMapsAndArmsTheTimer) {
    // A point whose halves are not whole: the overview picture sits at half scale.
    constexpr float kX = 501;
    constexpr float kY = 300;
    w().imgBombing.ZOrder(1);
    w().imgBombing2.ZOrder(1);
    ASSERT_FALSE(w().tmrBomb.Enabled());

    map::Show_Bombing(game, kX, kY);

    EXPECT_EQ(w().imgBombing.Left(), 485);
    EXPECT_EQ(w().imgBombing.Top(), 284);
    EXPECT_EQ(w().imgBombing2.Left(), 234) << "250.5 - 16, truncated";
    EXPECT_EQ(w().imgBombing2.Top(), 134);
    for (ui::Image* picture : {&w().imgBombing, &w().imgBombing2}) {
        SCOPED_TRACE(picture->Name());
        EXPECT_EQ(picture->Container()->children().back(), picture) << "in front of the map";
    }
    EXPECT_TRUE(w().tmrBomb.Enabled());
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
