// The main window's half of the night: the clock, calendar and weather on the operations panel,
// the pause and resume of a night by side, game type and German_Pause, and the window's small
// timers on the virtual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/startup_test_fixture.h"
#include "core/game_messages.h"
#include "game/pulse.h"
#include "panels/main_menu.h"
#include "panels/main_window/main_window_faces.h"
#include "simulation/clock.h"
#include "simulation/weather.h"

namespace core {
namespace {
namespace VARNMOOR_UNITY_ID {

using panels::frmQRV;
using testing_util::StartupTest;
namespace ui = platform::ui;
namespace render = platform::render;

constexpr int kPauseButton = 16, kSpeedButton = 18;

// A main window installed as the game's main window view, without the start-up.
class MainWindowNight : public StartupTest {
protected:
    frmQRV& window() {
        if (!m_window) {
            m_window = std::make_unique<frmQRV>(app, game, environment);
            m_window->Lay_Out_Main_Window();
            game.views().install(static_cast<MainWindowView&>(*m_window));
        }
        return *m_window;
    }
    void TearDown() override {
        if (m_window) game.views().remove(static_cast<const MainWindowView&>(*m_window));
    }

    bool shows(const ui::Image& image, int id) {
        return image.picture() == app.pictures().resource(id);
    }

    // A night in progress at `time` with sunrise 0420 and sunset 1951.
    void night_at(int hour, int minute, const char* day_night) {
        game.Game_State = kStatePulse;
        game.Game_Hour = static_cast<int16_t>(hour);
        game.Game_Minute = static_cast<int16_t>(minute);
        game.Game_Day = 12;
        game.Game_Month = "Sep";
        game.Sunrise_Time = "0420";
        game.Sunset_Time = "1951";
        game.Day_Night = day_night;
    }

private:
    std::unique_ptr<frmQRV> m_window;
};

TEST_F(MainWindowNight, TheClockShowsTimeCalendarAndHands) {
    frmQRV& w = window();
    night_at(23, 40, "Night");
    simulation::Update_Clock_Display(game);
    EXPECT_EQ(w.lblTime.Caption(), "2340 hrs");
    EXPECT_EQ(w.lblTime2.Caption(), "2340 hrs");
    EXPECT_EQ(w.lblDay.Caption(), "12");
    EXPECT_EQ(w.lblMonth.Caption(), "Sep");
    // Minute 40 and the hour hand of 23 past the half hour.
    EXPECT_EQ(w.linMinute2.X2(), 4);
    EXPECT_EQ(w.linMinute2.Y2(), 16);
    EXPECT_EQ(w.linHour2.X2(), 11);
    EXPECT_EQ(w.linHour2.Y2(), 5);
    // Every hand starts at the face's centre.
    for (const ui::Line* hand : {&w.linMinute2, &w.linHour2, &w.linTimer2}) {
        EXPECT_EQ(hand->X1(), 12);
        EXPECT_EQ(hand->Y1(), 12);
    }
}

TEST_F(MainWindowNight, TheWeatherShowsByNightAndByDay) {
    frmQRV& w = window();
    game.Player_Side = kBritish;
    game.Moon_Phase = 3;
    game.High_Clouds = 2;
    game.Low_Clouds = 4;
    game.Illumination = 40;
    struct Case {
        const char* day_night;
        int moon, high, low, bar;
        const char* illumination;
        int32_t frame;
    };
    const Case cases[] = {
        {"Night", 460, 463, 469, 30, "Illumination:  40%", 33023},
        {"Day", 488, 451, 457, 80, "Illumination: 100%", 4875115},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day_night);
        game.Day_Night = c.day_night;
        simulation::Show_Weather(game);
        EXPECT_TRUE(shows(w.imgMoon, c.moon));
        EXPECT_TRUE(shows(w.imgClouds, c.high));
        EXPECT_TRUE(shows(w.ImgLClouds, c.low));
        EXPECT_EQ(w.lblLight[1].Width(), c.bar);
        EXPECT_EQ(w.lblIllumination.Caption(), c.illumination);
        EXPECT_EQ(w.shpWorld.BorderColor().rgb_long(), c.frame);
        EXPECT_EQ(w.lblCloud.Caption(), "High Clouds: Scattered");
        EXPECT_EQ(w.lblLowClouds.Caption(), "Low Clouds: Overcast");
    }
}

TEST_F(MainWindowNight, TheMapsFollowOnlyAChangeOfDayAndNight) {
    frmQRV& w = window();
    night_at(19, 40, "Day");
    w.picMap.set_picture(nullptr);
    struct Step {
        const char* time;
        bool reloaded;
    };
    const Step steps[] = {{"1950", false}, {"2000", true}, {"2010", false}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.time);
        w.picMap.set_picture(nullptr);
        simulation::Advance_Game_Clock(game);
        EXPECT_EQ(game.Game_Time, s.time);
        EXPECT_EQ(w.picMap.picture() != nullptr, s.reloaded);
    }
}

TEST_F(MainWindowNight, PauseAndResumeBySideGameTypeAndGermanPause) {
    struct Case {
        const char* name;
        int side, mode;
        bool german_pause;
        int speed;
        bool maps_usable;
        const char* status;
        int32_t status_colour;
    };
    const Case cases[] = {
        {"British against the computer", kBritish, kModeComputer, true, 1000, false, "Game Paused",
         255},
        {"German keeping the maps", kGerman, kModeComputer, true, 200, true, "Game Paused", 255},
        {"German without German_Pause", kGerman, kModeEmail, false, 100, false, "Game Paused", 255},
        {"host", kBritish, kModeHost, false, 200, false, "Pausing Game...", 0x80FFFF},
        {"client", kGerman, kModeClient, true, 1000, true, "Pausing Game...", 0x80FFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmQRV& w = window();
        night_at(22, 0, "Night");
        game.Player_Side = static_cast<int16_t>(c.side);
        game.Game_Mode = static_cast<int16_t>(c.mode);
        game.German_Pause = c.german_pause;
        game.Game_Speed = static_cast<int16_t>(c.speed);
        game.Game_Running = true;
        const bool fast = c.speed != 1000;
        w.tmrGSpeed.Enabled(fast);
        w.imgMMenu[kSpeedButton].load_resource(fast ? 612 : 610);

        const int64_t before = loop.now_ms();
        panels::imgMMenu_Click(game, kPauseButton);
        EXPECT_GE(loop.now_ms() - before, 1000);
        EXPECT_FALSE(game.Game_Running);
        EXPECT_EQ(game.Net_Message, Pause_State_Message(1));
        for (const ui::Control* c2 : std::initializer_list<const ui::Control*>{
                 &w.picMap, &w.picMap2, &w.picUnitData, &w.PicUnitData2}) {
            EXPECT_EQ(c2->Enabled(), c.maps_usable) << c2->Name();
        }
        EXPECT_TRUE(shows(w.imgMMenu[kPauseButton], 543));
        EXPECT_EQ(w.imgMMenu[kPauseButton].ToolTipText(), "Resume Game");
        EXPECT_TRUE(shows(w.imgMMenu[kSpeedButton], fast ? 609 : 610));
        EXPECT_FALSE(w.imgMMenu[kSpeedButton].Enabled());
        EXPECT_FALSE(w.tmrGSpeed.Enabled());
        EXPECT_EQ(w.lblMPStatus.Caption(), c.status);
        EXPECT_EQ(w.lblMPStatus.BackColor().rgb_long(), c.status_colour);
        EXPECT_TRUE(w.tmrMPStatus.Enabled());

        panels::imgMMenu_Click(game, kPauseButton);
        EXPECT_TRUE(game.Game_Running);
        EXPECT_EQ(game.Net_Message, Pause_State_Message(0));
        for (const ui::Control* c2 : std::initializer_list<const ui::Control*>{
                 &w.picMap, &w.picMap2, &w.picUnitData, &w.PicUnitData2}) {
            EXPECT_TRUE(c2->Enabled()) << c2->Name();
        }
        EXPECT_TRUE(shows(w.imgMMenu[kPauseButton], 544));
        EXPECT_EQ(w.imgMMenu[kPauseButton].ToolTipText(), "Pause Game");
        // At a fast speed the button blinks again, and its timer runs through the second's wait.
        if (fast) {
            EXPECT_TRUE(shows(w.imgMMenu[kSpeedButton], 612) ||
                        shows(w.imgMMenu[kSpeedButton], 614));
        } else {
            EXPECT_TRUE(shows(w.imgMMenu[kSpeedButton], 610));
        }
        EXPECT_TRUE(w.imgMMenu[kSpeedButton].Enabled());
        EXPECT_EQ(w.tmrGSpeed.Enabled(), fast);
        EXPECT_FALSE(w.tmrMPStatus.Enabled());
        EXPECT_FALSE(w.lblMPStatus.Visible());
    }
}

TEST_F(MainWindowNight, ThePauseButtonPausesOnlyANight) {
    for (int state : {kStatePlanning, kStatePulse, kStateReplaying, kStateNightRunning, 200}) {
        SCOPED_TRACE(state);
        window();
        game.Game_State = static_cast<int16_t>(state);
        game.Game_Running = true;
        panels::imgMMenu_Click(game, kPauseButton);
        const bool night =
            state == kStatePulse || state == kStateReplaying || state == kStateNightRunning;
        EXPECT_EQ(game.Game_Running, !night);
    }
}

TEST_F(MainWindowNight, TheStatusLineBlinksWhilePaused) {
    frmQRV& w = window();
    w.tmrMPStatus.Enabled(true);
    std::vector<bool> shown;
    for (int i = 0; i < 4; ++i) {
        driver.run_for(500);
        shown.push_back(w.lblMPStatus.Visible());
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false}));
}

// A note stands steady on the status line for four seconds and goes; a line that blinks for a
// pause keeps its own words.
TEST_F(MainWindowNight, ANoteStandsOnTheStatusLineForFourSeconds) {
    frmQRV& w = window();
    w.show_status_note("Take-off: back to normal speed");
    EXPECT_TRUE(w.lblMPStatus.Visible());
    EXPECT_EQ(w.lblMPStatus.Caption(), "Take-off: back to normal speed");
    EXPECT_LE(app.fonts().measure(w.lblMPStatus.Font(), w.lblMPStatus.Caption()).w,
              w.lblMPStatus.Width())
        << "the note does not fit the line";
    driver.run_for(3900);
    EXPECT_TRUE(w.lblMPStatus.Visible()) << "the note did not stay";
    driver.run_for(200);
    EXPECT_FALSE(w.lblMPStatus.Visible());

    w.lblMPStatus.Caption("Game Paused");
    w.tmrMPStatus.Enabled(true);
    w.show_status_note("Take-off: back to normal speed");
    EXPECT_EQ(w.lblMPStatus.Caption(), "Game Paused");
}

// While paused, the game timer's events only say "Game Paused" again: the status line keeps
// blinking in its own time instead of being hidden and its blink restarted every event.
TEST_F(MainWindowNight, AGameTimerEventWhilePausedLeavesTheBlinkAlone) {
    frmQRV& w = window();
    game.Game_State = kStateNightRunning;
    game.Game_Running = true;
    panels::imgMMenu_Click(game, kPauseButton);
    ASSERT_FALSE(game.Game_Running);
    driver.run_for(500);
    ASSERT_TRUE(w.lblMPStatus.Visible());

    game::tmrGame_Timer(game);

    EXPECT_TRUE(w.lblMPStatus.Visible());
    EXPECT_TRUE(w.tmrMPStatus.Enabled());
    EXPECT_EQ(w.lblMPStatus.Caption(), "Game Paused");
}

TEST_F(MainWindowNight, TheExplosionRunsNineFramesFourTimesAndParks) {
    frmQRV& w = window();
    w.imgBombing.Move(100, 100);
    w.imgBombing2.Move(50, 50);
    w.tmrBomb.Enabled(true);
    std::vector<int> frames;
    for (int step = 1; step <= 36; ++step) {
        driver.run_for(100);
        frames.push_back(w.Bomb_Frame);
        if (step < 36) {
            EXPECT_EQ(w.imgBombing.picture(), w.ImageList1.ListImages(w.Bomb_Frame).Picture());
        }
    }
    std::vector<int> expected;
    for (int n = 0; n < 36; ++n) expected.push_back(n % 9 + 1);
    EXPECT_EQ(frames, expected);
    EXPECT_FALSE(w.tmrBomb.Enabled());
    EXPECT_EQ(w.Bomb_Step, 0);
    EXPECT_EQ(w.imgBombing.Left(), panels::kOffScreen);
    EXPECT_EQ(w.imgBombing2.Top(), panels::kOffScreen);
    EXPECT_EQ(w.ImageList1.ListImages().Count(), 9);
}

TEST_F(MainWindowNight, TheCommandPointsFlashThreeTimesAndRestoreTheirColours) {
    frmQRV& w = window();
    const render::Color back = w.lblCPoints.BackColor(), ink = w.lblCPoints.ForeColor();
    w.tmrFlash.Enabled(true);
    std::vector<bool> lit;
    for (int step = 1; step <= 6; ++step) {
        driver.run_for(300);
        lit.push_back(w.lblCPoints.BackColor() == render::Color::from_rgb_long(0x80FF));
        // Armed again half way: the sequence goes on from where it is.
        if (step == 3) w.tmrFlash.Enabled(true);
    }
    EXPECT_EQ(lit, (std::vector<bool>{true, false, true, false, true, false}));
    EXPECT_FALSE(w.tmrFlash.Enabled());
    EXPECT_EQ(w.lblCPoints.BackColor(), back);
    EXPECT_EQ(w.lblCPoints.ForeColor(), ink);
    EXPECT_EQ(w.Flash_Step, 0);
}

TEST_F(MainWindowNight, TheSpeedButtonBlinksAtFastSpeed) {
    frmQRV& w = window();
    w.tmrGSpeed.Enabled(true);
    for (int face : {612, 614, 612, 614}) {
        driver.run_for(500);
        EXPECT_TRUE(shows(w.imgMMenu[kSpeedButton], face)) << face;
    }
}

TEST_F(MainWindowNight, AHeldButtonTimerWithNoButtonClicksOnceAndStops) {
    frmQRV& w = window();
    game.Play_Sound = true;
    game.Repeat_Button = 0;
    w.tmrButtonP.Enabled(true);
    driver.run_for(300);
    EXPECT_FALSE(w.tmrButtonP.Enabled());
    driver.run_for(900);
    EXPECT_FALSE(w.tmrButtonP.Enabled());
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
