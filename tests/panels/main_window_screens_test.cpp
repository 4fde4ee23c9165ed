// Pictures of the main window by night for review: the operations panel with its clock and
// weather by night and by day, and a paused night with its status line. Written to
// $VARNMOOR_SCREENSHOT_DIR when that is set; the test checks what a player would see in them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../support/startup_test_fixture.h"
#include "../support/window_picture.h"
#include "frontend/frm_player_side.h"
#include "frontend/frm_qrv_title.h"
#include "frontend/frm_settings.h"
#include "panels/main_menu.h"
#include "panels/main_window_layout.h"
#include "simulation/clock.h"
#include "simulation/weather.h"

namespace core {
namespace {
namespace VARNMOOR_UNITY_ID {

using panels::frmQRV;
using testing_util::StartupTest;
namespace render = platform::render;

class MainWindowScreens : public StartupTest {
protected:
    // The British player's window in the night's layout at `hour`, with the week's weather: the
    // program started and a campaign against the computer begun as a player does, then the
    // night's state set.
    frmQRV& night_window(int hour) {
        if (!main_window()) {
            start();
            leave_title();
            frontend::frmPlayerSide* menu = app.loaded<frontend::frmPlayerSide>();
            EXPECT_NE(menu, nullptr);
            driver.click(menu->imgPOption[1]);
            driver.run_for(100);
            driver.click(menu->imgside[kBritish]);
            driver.run_for(100);
            driver.click(menu->imgNGame[0]);
            driver.call([this] { driver.click(app.loaded<frontend::frmGLevel>()->imgButton[0]); });
            driver.run();
            driver.run_for(500);
        }
        frmQRV& w = *main_window();
        game.Player_Side = kBritish;
        game.Game_Mode = kModeComputer;
        game.Game_State = kStatePulse;
        game.Current_Week = 7;
        game.Game_Day = 12;
        game.Game_Month = "Sep";
        game.Moon_Phase = 2;
        game.High_Clouds = 2;
        game.Low_Clouds = 1;
        game.Illumination = 60;
        game.Sunrise_Time = "0530";
        game.Sunset_Time = "1910";
        game.Game_Hour = static_cast<int16_t>(hour);
        game.Game_Minute = 20;
        game.Day_Night.clear();
        panels::Apply_Select_Side(w);
        simulation::Update_Clock_Display(game);
        simulation::Show_Weather(game);
        game.views().main_window().show_sun_labels(simulation::Sun_Labels_Of(game.state()));
        return w;
    }

    // The operations panel's part of the frame, written as `name`.png for review.
    render::Bitmap operations_panel(const frmQRV& w, const std::string& name) {
        const render::Bitmap& frame = app.render_frame();
        const int left = w.picBackground.Left() + w.picOpns.Left();
        const int top = w.picBackground.Top() + w.picOpns.Top();
        render::Bitmap picture(w.picOpns.Width(), w.picOpns.Height(), render::kBlack);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                picture.set_pixel(x, y, frame.pixel(left + x, top + y));
            }
        }
        if (const char* dir = std::getenv("VARNMOOR_SCREENSHOT_DIR"); dir && *dir) {
            std::filesystem::create_directories(dir);
            render::write_png(picture, std::filesystem::path(dir) / (name + ".png"));
        }
        return picture;
    }
};

TEST_F(MainWindowScreens, TheOperationsPanelByNightAndByDay) {
    struct Case {
        int hour;
        const char* name;
        const char* day_night;
    };
    const Case cases[] = {{22, "main-window-weather-night", "Night"},
                          {17, "main-window-weather-day", "Day"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmQRV& w = night_window(c.hour);
        EXPECT_EQ(game.Day_Night, c.day_night);
        EXPECT_EQ(w.lblTime.Caption(), std::to_string(c.hour) + "20 hrs");
        EXPECT_EQ(w.lblSunset.Caption(), "Sunset: 1910");
        const render::Bitmap picture = operations_panel(w, c.name);
        EXPECT_EQ(picture.width(), 156);
        EXPECT_EQ(picture.height(), 190);
    }
}

TEST_F(MainWindowScreens, APausedNightShowsGamePausedOnRed) {
    frmQRV& w = night_window(23);
    game.Game_Running = true;
    panels::imgMMenu_Click(game, 16);
    ASSERT_FALSE(game.Game_Running);
    // The status line blinks: half a second on.
    while (!w.lblMPStatus.Visible()) driver.run_for(100);
    const render::Bitmap picture = test_support::Window_Picture(app, w, "main-window-paused-night");
    const render::Bitmap& frame = app.render_frame();
    const int x = w.picBackground.Left() + w.lblMPStatus.Left() + w.lblMPStatus.Width() - 4;
    const int y = w.picBackground.Top() + w.lblMPStatus.Top() + 2;
    EXPECT_EQ(frame.pixel(x, y), render::rgb(255, 0, 0));
    EXPECT_EQ(w.lblMPStatus.Caption(), "Game Paused");
    EXPECT_GT(picture.width(), 0);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
