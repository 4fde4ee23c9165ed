// The map views in the real main window: the zoom button, overview clicks, edge scrolling on the
// virtual clock as the pointer rests at the map's edges, and the pointer of every cursor code,
// with the fixture game loaded for the German player.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "../support/window_picture.h"
#include "core/game.h"
#include "map/logic/map_display.h"
#include "night_play_fixture.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace backend = platform::backend;
namespace ui = platform::ui;

constexpr float kScale = 17.83F;
constexpr int kZoomButton = 2;

class MainWindowMapView : public testing_util::NightPlayWindow {
protected:
    void SetUp() override {
        load_fixture(core::kGerman);
        ASSERT_EQ(game.Map_Zoomed, 0) << "a game opens on the half-scale map";
        click(window().imgMMenu[kZoomButton]);
        ASSERT_EQ(game.Map_Zoomed, 1);
    }

    void move_pointer(int x, int y) {
        driver.mouse(backend::InputEvent::Type::MouseMove, {x, y}, 0);
        driver.run();
    }

    // Runs the clock in small steps until `done`, at most `limit_ms`.
    bool run_until(const std::function<bool()>& done, int limit_ms = 1000) {
        for (int ran = 0; ran < limit_ms && !done(); ran += 25) run_for(25);
        return done();
    }

    size_t beeps() const { return backend.beeps().size(); }

    const ui::Picture icon(const std::string& file) {
        return app.pictures().file(game.install_folder() / "icons" / file);
    }
};

TEST_F(MainWindowMapView, TheZoomButtonShowsTheFullMapWithItsOverviewFrame) {
    frmQRV& w = window();
    EXPECT_TRUE(w.picParent.Visible());
    EXPECT_FALSE(w.PicParent2.Visible());
    EXPECT_TRUE(w.picWorld.Enabled());
    EXPECT_TRUE(w.shpWorld.Visible());
    EXPECT_EQ(w.shpWorld.Width(), 44);
    EXPECT_EQ(w.shpWorld.Height(), 38);
    EXPECT_EQ(w.imgMMenu[kZoomButton].ToolTipText(), "Zoom-out (Click or Press 'C')");
    EXPECT_TRUE(w.tmrMapMove[1].Enabled());
    EXPECT_FALSE(w.tmrMapMove[2].Enabled());

    // An overview click near its bottom-right corner (the last pixels pass under the panel's
    // edge): the map scrolled to its end.
    driver.click_at(w.picWorld, 95, 86);
    driver.run();
    EXPECT_EQ(w.picMap.Left(), -(1783 - 805));
    EXPECT_EQ(w.picMap.Top(), -(1588 - 690));
    EXPECT_EQ(w.shpWorld.Left(), static_cast<int>(978 / kScale));
    EXPECT_EQ(w.shpRCircle[0].Left(), 978);
    test_support::Window_Picture(app, w, "map-full-scale-german");

    click(w.imgMMenu[kZoomButton]);
    EXPECT_FALSE(w.picParent.Visible());
    EXPECT_TRUE(w.PicParent2.Visible());
    EXPECT_FALSE(w.picWorld.Enabled());
    EXPECT_FALSE(w.shpWorld.Visible());
    EXPECT_FALSE(w.tmrMapMove[1].Enabled());
    EXPECT_EQ(w.imgMMenu[kZoomButton].ToolTipText(), "Zoom-in (Click or Press 'C')");
    // The full map keeps its place for the next zoom.
    EXPECT_EQ(w.picMap.Left(), -(1783 - 805));
}

TEST_F(MainWindowMapView, EdgeScrollingOnTheVirtualClock) {
    struct Case {
        const char* name;
        int x, y;              // where the pointer rests
        int moved_x, moved_y;  // where it is when the second timer ticks
        float world_x, world_y;
    };
    const Case cases[] = {
        {"resting in the left band", 192, 400, 192, 400, 40, 44},
        {"resting in the bottom band", 600, 755, 603, 759, 50, 54},
        {"resting in the top-right corner", 990, 74, 990, 74, 60, 34},
        {"moving more than 5 pixels", 192, 400, 192, 406, 50, 44},
        {"leaving the band", 192, 400, 300, 400, 50, 44},
    };
    frmQRV& w = window();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        driver.click_at(w.picWorld, 50, 44);
        driver.run();
        ASSERT_EQ(game.World_Point_X, 50);
        const int left = w.picMap.Left(), top = w.picMap.Top();
        move_pointer(c.x, c.y);
        ASSERT_TRUE(run_until([&] { return w.tmrMapMove[2].Enabled(); }))
            << "the first timer never found the pointer in a band";
        const size_t before = beeps();
        move_pointer(c.moved_x, c.moved_y);
        ASSERT_TRUE(run_until([&] { return beeps() > before; })) << "the second timer never ticked";
        EXPECT_EQ(backend.beeps().back(), (std::pair{300, 50}));
        EXPECT_EQ(game.World_Point_X, c.world_x);
        EXPECT_EQ(game.World_Point_Y, c.world_y);
        const bool scrolled = c.world_x != 50 || c.world_y != 44;
        EXPECT_EQ(w.picMap.Left() != left || w.picMap.Top() != top, scrolled);
        if (scrolled) {
            EXPECT_EQ(backend.cursor().kind, backend::Cursor::Kind::Picture);
            EXPECT_EQ(backend.cursor().picture, &icon("QRVMouse5c.ico")->pixels());
        }
        move_pointer(500, 400);
        run_for(450);
    }
}

TEST_F(MainWindowMapView, ThePlannerStateGivesTheTargetPointerOverTheMap) {
    frmQRV& w = window();
    click(w.imgMMenu[kZoomButton]);
    ASSERT_EQ(game.Map_Zoomed, 0);
    // The raid planner starts the first timer with a raid open, on either map.
    game.Game_State = core::kStateRaidPlanner;
    game.Pending_Action = 0;
    w.tmrMapMove[1].Enabled(true);
    move_pointer(500, 400);
    ASSERT_TRUE(run_until([&] { return game.Pending_Action == 90; }));
    EXPECT_EQ(backend.cursor().picture, &icon("qrvMouse6.ico")->pixels());
    EXPECT_EQ(w.lblMenu[0].Caption(), "Mouse X:  500   // Mouse Y:  400");

    // Off the map the normal pointer returns; the mode stays.
    move_pointer(100, 400);
    ASSERT_TRUE(run_until([&] { return backend.cursor().kind == backend::Cursor::Kind::Arrow; }));
    EXPECT_EQ(game.Pending_Action, 90);
    w.tmrMapMove[1].Enabled(false);
    game.Game_State = core::kStatePlanning;
}

TEST_F(MainWindowMapView, EveryCursorCodeGivesItsPointerWithTheHotSpotAtItsCentre) {
    struct Case {
        int code, game_state, side;
        backend::Cursor::Kind kind;
        const char* file;
    };
    using Kind = backend::Cursor::Kind;
    const Case cases[] = {
        {0, core::kStateNightRunning, core::kGerman, Kind::Arrow, nullptr},
        {1, core::kStatePlanning, core::kGerman, Kind::Arrow, nullptr},
        {1, core::kStateNightRunning, core::kGerman, Kind::Picture, "QRVMouse1a.ico"},
        {2, core::kStatePlanning, core::kGerman, Kind::Hourglass, nullptr},
        {11, core::kStatePlanning, core::kGerman, Kind::Hourglass, nullptr},
        {3, core::kStateNightRunning, core::kGerman, Kind::Picture, "QRVMouse3.ico"},
        {4, core::kStateNightRunning, core::kGerman, Kind::Picture, "QRVMouse4.ico"},
        {5, core::kStatePlanning, core::kBritish, Kind::Picture, "QRVMouse5d.ico"},
        {5, core::kStatePlanning, core::kGerman, Kind::Picture, "QRVMouse5c.ico"},
        {6, core::kStateRaidPlanner, core::kBritish, Kind::Picture, "qrvMouse6.ico"},
        {10, core::kStatePlanning, core::kGerman, Kind::Picture, "qrvMouse2.ico"},
    };
    const int16_t state = game.Game_State, side = game.Player_Side;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << ", state " << c.game_state);
        // From the hourglass, so that each code is seen to change the pointer.
        map::Load_Cursor(game, 2);
        game.Game_State = static_cast<int16_t>(c.game_state);
        game.Player_Side = static_cast<int16_t>(c.side);
        map::Load_Cursor(game, c.code);
        const backend::Cursor& shown = backend.cursor();
        EXPECT_EQ(shown.kind, c.kind);
        if (c.file == nullptr) continue;
        const ui::Picture file = icon(c.file);
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(shown.picture, &file->pixels());
        EXPECT_EQ(shown.hot_x, file->width() / 2);
        EXPECT_EQ(shown.hot_y, file->height() / 2);
    }
    game.Game_State = state;
    game.Player_Side = side;
    map::Load_Cursor(game, 0);
}

// An installation whose scroll pointer of the German player is gone: the build's install folder
// linked file by file, without that one.
std::filesystem::path install_without(const std::filesystem::path& root, const std::string& icon) {
    namespace fs = std::filesystem;
    const fs::path built = VARNMOOR_GAME_DIR;
    const fs::path copy = root / "install";
    fs::create_directories(copy / "icons");
    for (const fs::directory_entry& entry : fs::directory_iterator(built)) {
        if (entry.path().filename() != "icons") {
            fs::create_directory_symlink(entry.path(), copy / entry.path().filename());
        }
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(built / "icons")) {
        if (entry.path().filename() != icon) {
            fs::create_symlink(entry.path(), copy / "icons" / entry.path().filename());
        }
    }
    return copy;
}

TEST(MainWindowPointerFiles, AFileThatCannotBeLoadedGivesTheDefaultPointerLoggedOnce) {
    test_support::TempFolder root("pointers");
    test_support::HarnessOptions options;
    options.install_folder = install_without(root.path(), "QRVMouse5c.ico");
    test_support::GameHarness h(options);
    h.start();
    h.game.Player_Side = core::kGerman;
    for (int call = 1; call <= 2; ++call) {
        SCOPED_TRACE(call);
        map::Load_Cursor(h.game, 2);
        map::Load_Cursor(h.game, 5);
        EXPECT_EQ(h.backend.cursor().kind, backend::Cursor::Kind::Arrow);
    }
    int logged = 0;
    for (const std::string& line : h.game.program_log().lines()) {
        if (line.find("QRVMouse5c.ico") != std::string::npos) ++logged;
    }
    EXPECT_EQ(logged, 1);
    // The other pointers still load.
    map::Load_Cursor(h.game, 3);
    EXPECT_EQ(h.backend.cursor().kind, backend::Cursor::Kind::Picture);
    map::Load_Cursor(h.game, 0);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
