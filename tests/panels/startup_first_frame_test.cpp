// The first frame of a start shows the title picture, and it is shown before the data files and
// the new game are read.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "../support/skip_or_fail.h"
#include "../support/startup_test_fixture.h"
#include "core/game.h"
#include "core/startup.h"
#include "frontend/application_loop.h"
#include "frontend/frm_qrv_title.h"
#include "panels/main_window/frm_qrv.h"
#include "platform/audio/recording_device.h"
#include "platform/backend/headless.h"
#include "platform/render/font.h"
#include "platform/resources/resource_store.h"
#include "platform/ui/application.h"

namespace core {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace ui = platform::ui;

// Keeps the first frame and the program log as it stood when that frame was shown, and the
// log's length at every frame.
class FirstFrameBackend : public platform::backend::HeadlessBackend {
public:
    void present(const platform::render::Bitmap& frame) override {
        if (!first_frame) {
            first_frame = frame;
            if (game) log_then = game->program_log().lines();
        }
        if (game) log_lines_at_frame.push_back(game->program_log().lines().size());
        HeadlessBackend::present(frame);
    }

    Game* game = nullptr;
    std::optional<platform::render::Bitmap> first_frame;
    std::vector<std::string> log_then;
    std::vector<size_t> log_lines_at_frame;
};

TEST(StartupFirstFrame, ShowsTheTitleBeforeTheDataFilesAreRead) {
    const auto root = std::filesystem::temp_directory_path() / "varnmoor_startup_first_frame";
    std::filesystem::remove_all(root);
    // The still picture: the opening video switched off in the preferences.
    std::filesystem::create_directories(root / "Data");
    std::ofstream(root / "Data" / "Preferences.dat", std::ios::binary)
        << std::string("\xFF\xFF\xFF\xFF\x00\x00\xFF\xFF\x00\x00\x00\x00", 12);
    Startup_Environment environment;
    environment.first_choice = root;
    environment.local_time = testing_util::fixed_time;
    platform::audio::RecordingDevice device;
    FirstFrameBackend backend;
    platform::render::FontCache fonts;
    platform::resources::ResourceStore pictures{testing_util::game_dir()};
    ui::Application app{backend, fonts, pictures};
    frontend::ApplicationLoop loop{app};
    GameConfig config;
    config.event_loop = &loop;
    config.audio_device = &device;
    config.install_folder = testing_util::game_dir();
    Game game{config};
    backend.game = &game;

    app.load<panels::frmQRV>(game, environment);

    ASSERT_TRUE(backend.first_frame.has_value());
    const auto logged = [&](const std::string& text) {
        return std::any_of(backend.log_then.begin(), backend.log_then.end(),
                           [&](const std::string& line) { return line.find(text) != line.npos; });
    };
    EXPECT_TRUE(logged("Splash Screen is Loaded"));
    EXPECT_FALSE(logged("Weapons File"));
    EXPECT_FALSE(logged("GAME IS LOADED"));

    auto* title = app.loaded<frontend::frmQRVTitle>();
    ASSERT_NE(title, nullptr);
    const ui::Picture& picture = title->imgTitle.picture();
    ASSERT_NE(picture, nullptr);
    const platform::render::Bitmap& pixels = picture->pixels();
    const int left = title->imgTitle.Left(), top = title->imgTitle.Top();
    const ui::Label& version = title->lblVersion;
    const platform::render::Rect over_picture{version.Left() - left, version.Top() - top,
                                              version.Width(), version.Height()};
    int differing = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            if (pixels.pixel(x, y).a == 255 && !over_picture.contains(x, y) &&
                backend.first_frame->pixel(left + x, top + y) != pixels.pixel(x, y)) {
                ++differing;
            }
        }
    }
    EXPECT_EQ(differing, 0) << "the first frame does not show the title picture";
    std::filesystem::remove_all(root);
}

TEST(StartupFirstFrame, ShowsTheOpeningVideoBeforeTheDataFilesAreRead) {
    if (!std::filesystem::exists(testing_util::game_dir() / "video" / "QRV_Opening.wmv")) {
        VARNMOOR_SKIP_OR_FAIL("no opening film");
    }
    const auto root = std::filesystem::temp_directory_path() / "varnmoor_startup_first_video";
    std::filesystem::remove_all(root);
    Startup_Environment environment;
    environment.first_choice = root;
    environment.local_time = testing_util::fixed_time;
    platform::audio::RecordingDevice device;
    FirstFrameBackend backend;
    platform::render::FontCache fonts;
    platform::resources::ResourceStore pictures{testing_util::game_dir()};
    ui::Application app{backend, fonts, pictures};
    frontend::ApplicationLoop loop{app};
    GameConfig config;
    config.event_loop = &loop;
    config.audio_device = &device;
    config.install_folder = testing_util::game_dir();
    Game game{config};
    backend.game = &game;

    app.load<panels::frmQRV>(game, environment);

    ASSERT_TRUE(backend.first_frame.has_value());
    const auto logged = [&](const std::string& text) {
        return std::any_of(backend.log_then.begin(), backend.log_then.end(),
                           [&](const std::string& line) { return line.find(text) != line.npos; });
    };
    // The first frame is the black title: the film's player loads after it.
    EXPECT_TRUE(logged("Loading Splash Screen"));
    EXPECT_FALSE(logged("Splash Screen (Movie) is Loaded"));
    EXPECT_FALSE(logged("Weapons File"));
    // A frame with the film on it is shown before the data files are read.
    const std::vector<std::string>& lines = game.program_log().lines();
    const auto line_of = [&](const std::string& text) {
        return static_cast<size_t>(
            std::find_if(lines.begin(), lines.end(),
                         [&](const std::string& line) { return line.find(text) != line.npos; }) -
            lines.begin());
    };
    const size_t movie = line_of("Splash Screen (Movie) is Loaded");
    const size_t weapons = line_of("Weapons File");
    ASSERT_LT(movie, weapons);
    EXPECT_TRUE(std::any_of(backend.log_lines_at_frame.begin(), backend.log_lines_at_frame.end(),
                            [&](size_t n) { return n > movie && n <= weapons; }));
    auto* title = app.loaded<frontend::frmQRVTitle>();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->Video_Playing());
    EXPECT_NE(title->picVideo.picture(), nullptr);
    std::filesystem::remove_all(root);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
