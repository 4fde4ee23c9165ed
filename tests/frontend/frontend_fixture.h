// A game on the headless window system with a recording sound device, for the dialog and sound
// tests: the real pictures of the build's game folder, the virtual clock, scripted input and the
// real modal dialogs as the question view (there is no main window).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/sound_effects.h"
#include "frontend/application_loop.h"
#include "frontend/modal_dialogs.h"
#include "platform/audio/recording_device.h"
#include "platform/backend/headless.h"
#include "platform/backend/headless_driver.h"
#include "platform/render/font.h"
#include "platform/resources/resource_store.h"
#include "platform/ui/application.h"

namespace frontend::testing {

inline std::filesystem::path game_dir() {
    return VARNMOOR_GAME_DIR;
}

class FrontendTest : public ::testing::Test {
protected:
    static core::GameConfig config_for(core::EventLoop& loop,
                                       platform::audio::AudioDevice& device) {
        core::GameConfig config;
        config.event_loop = &loop;
        config.audio_device = &device;
        config.install_folder = game_dir();
        return config;
    }

    void SetUp() override {
        game.views().install(dialogs);
        ASSERT_TRUE(Init_DirectSound(game));
        device.clear_calls();
        game.Play_Sound = true;
        game.Game_Mode = core::kModeComputer;
        game.Game_State = core::kStatePlanning;
    }

    // The device's buffer behind a buffer number.
    platform::audio::BufferId buffer(int number) { return game.sound_effects()->buffer(number); }
    bool logged(const std::string& line) {
        const auto& lines = game.program_log().lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    std::filesystem::path sound_file(const std::string& name) const {
        return game_dir() / "sounds" / (name + ".wav");
    }

    // Declared before the game, which only borrows it.
    platform::audio::RecordingDevice device;
    platform::backend::HeadlessBackend backend;
    platform::render::FontCache fonts;
    platform::resources::ResourceStore pictures{game_dir()};
    platform::ui::Application app{backend, fonts, pictures};
    platform::backend::HeadlessDriver driver{app, backend};
    ApplicationLoop loop{app};
    core::Game game{config_for(loop, device)};
    ModalDialogs dialogs{game};
};

}  // namespace frontend::testing
