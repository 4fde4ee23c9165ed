// The way a player goes from the title to the main window, for each side, with a picture of
// every screen on the way. With VARNMOOR_SCREENSHOT_DIR set the pictures are written there
// (scripts/screenshots does so for docs/screenshots).
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "../support/startup_test_fixture.h"
#include "frontend/frm_player_side.h"
#include "frontend/frm_qrv_title.h"
#include "frontend/frm_settings.h"

namespace frontend {
namespace {
namespace VARNMOOR_UNITY_ID {

using core::testing_util::StartupTest;

std::optional<std::filesystem::path> screenshot_dir() {
    const char* dir = std::getenv("VARNMOOR_SCREENSHOT_DIR");
    if (!dir || !*dir) return std::nullopt;
    return std::filesystem::path(dir);
}

class SetupMenuScreens : public StartupTest {
protected:
    // Renders the screen as it stands; writes it when screenshots are wanted.
    void picture(const std::string& name) {
        app.render_frame();
        backend.present(app.frame());
        if (auto dir = screenshot_dir()) {
            std::filesystem::create_directories(*dir);
            ASSERT_TRUE(backend.snapshot(*dir / (name + ".png")));
        }
    }
};

class SetupMenuScreensBySide : public SetupMenuScreens,
                               public ::testing::WithParamInterface<int> {};

TEST_P(SetupMenuScreensBySide, FromTitleToMainWindow) {
    const int side = GetParam();
    const bool british = side == 1;
    start();
    ASSERT_NE(app.loaded<frmQRVTitle>(), nullptr);
    if (british) picture("title");
    leave_title();
    frmPlayerSide* menu = app.loaded<frmPlayerSide>();
    ASSERT_NE(menu, nullptr);
    if (british) picture("setup-menu-game-type");
    driver.click(menu->imgPOption[1]);
    driver.run_for(100);
    if (british) picture("setup-menu-side");
    driver.click(menu->imgside[side]);
    driver.run_for(100);
    picture(british ? "setup-menu-new-game-british" : "setup-menu-new-game-german");
    driver.click(menu->imgNGame[0]);
    driver.call([this, british] {
        auto* settings = app.loaded<frmGLevel>();
        ASSERT_NE(settings, nullptr);
        if (british) picture("scenario-settings");
        driver.click(settings->imgButton[0]);
    });
    driver.run();
    driver.run_for(500);
    ASSERT_EQ(app.loaded<frmPlayerSide>(), nullptr);
    panels::frmQRV* window = main_window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(game.Game_State, core::kStatePlanning);
    EXPECT_EQ(game.Current_Week, 1);
    picture(british ? "main-window-british" : "main-window-german");
}

INSTANTIATE_TEST_SUITE_P(Sides, SetupMenuScreensBySide, ::testing::Values(1, 2));

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace frontend
