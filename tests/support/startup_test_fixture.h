// A whole program on the headless window system for the start-up, main window and set-up menu
// tests: the build's content, a recording sound device, the start-up's folders below the test's
// own temporary folder and a fixed clock.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game_harness.h"

namespace core::testing_util {

inline std::filesystem::path game_dir() {
    return VARNMOOR_GAME_DIR;
}

using test_support::fixed_time;

// The game is given no data folder: the start-up finds its own in `environment`.
class StartupTest : public ::testing::Test, protected test_support::GameHarness {
protected:
    StartupTest() : GameHarness(test_support::no_data_folder()) {}

    const std::vector<std::string>& log() { return game.program_log().lines(); }
    bool logged(const std::string& line) {
        return std::find(log().begin(), log().end(), line) != log().end();
    }

    const std::filesystem::path& root = folder.path();
};

}  // namespace core::testing_util
