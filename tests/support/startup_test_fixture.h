// A whole program on the headless window system for the start-up, main window and set-up menu
// tests: the build's content, a recording sound device, data folders of the test's own and a
// fixed clock.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/startup.h"
#include "frontend/application_loop.h"
#include "panels/main_window/frm_qrv.h"
#include "platform/audio/recording_device.h"
#include "platform/backend/headless.h"
#include "platform/backend/headless_driver.h"
#include "platform/render/font.h"
#include "platform/resources/resource_store.h"
#include "platform/ui/application.h"

namespace core::testing_util {

inline std::filesystem::path game_dir() {
    return VARNMOOR_GAME_DIR;
}

// 12 December, 10:04:30 local time.
inline std::tm fixed_time() {
    std::tm t{};
    t.tm_mday = 12;
    t.tm_mon = 11;
    t.tm_year = 126;
    t.tm_hour = 10;
    t.tm_min = 4;
    t.tm_sec = 30;
    return t;
}

class StartupTest : public ::testing::Test {
protected:
    StartupTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::temp_directory_path() / "varnmoor_startup_tests" /
               (std::string(info->test_suite_name()) + "_" + info->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        environment.first_choice = root / "first";
        environment.fallback = root / "fallback";
        environment.local_time = fixed_time;
    }
    ~StartupTest() override { std::filesystem::remove_all(root); }

    static GameConfig config_for(EventLoop& loop, platform::audio::AudioDevice& device) {
        GameConfig config;
        config.event_loop = &loop;
        config.audio_device = &device;
        config.install_folder = game_dir();
        return config;
    }

    // Runs the main window's load: the whole start-up.
    panels::frmQRV& start() { return app.load<panels::frmQRV>(game, environment); }
    panels::frmQRV* main_window() { return app.loaded<panels::frmQRV>(); }

    const std::vector<std::string>& log() { return game.program_log().lines(); }
    bool logged(const std::string& line) {
        return std::find(log().begin(), log().end(), line) != log().end();
    }

    std::filesystem::path root;
    Startup_Environment environment;
    platform::audio::RecordingDevice device;
    platform::backend::HeadlessBackend backend;
    platform::render::FontCache fonts;
    platform::resources::ResourceStore pictures{game_dir()};
    platform::ui::Application app{backend, fonts, pictures};
    platform::backend::HeadlessDriver driver{app, backend};
    frontend::ApplicationLoop loop{app};
    Game game{config_for(loop, device)};
};

}  // namespace core::testing_util
