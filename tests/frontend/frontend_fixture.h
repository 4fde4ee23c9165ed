// A game on the headless window system with a recording sound device, for the dialog and sound
// tests: the real pictures of the build's game folder, the virtual clock, scripted input and the
// real modal dialogs as the question view (there is no main window).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "../support/game_harness.h"
#include "core/sound_effects.h"

namespace frontend::testing {

inline std::filesystem::path game_dir() {
    return VARNMOOR_GAME_DIR;
}

// The game has no data folder: logs stay in memory.
class FrontendTest : public ::testing::Test, protected test_support::GameHarness {
protected:
    FrontendTest() : GameHarness(test_support::no_data_folder()) {}

    void SetUp() override {
        install_dialogs();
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
};

}  // namespace frontend::testing
