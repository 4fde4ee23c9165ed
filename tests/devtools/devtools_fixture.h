// Games for the developer tools' tests: the content's tables loaded as the program loads them,
// with or without the headless window system, the main window's view recorded.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/fixture_night.h"
#include "../support/game_harness.h"
#include "../support/rules_harness.h"
#include "core/game.h"
#include "core/sound_effects.h"

namespace devtools::testing {

inline test_support::HarnessOptions recorded_game() {
    test_support::HarnessOptions options = test_support::no_data_folder();
    options.record_views = true;
    return options;
}

// The rules alone over the content's aircraft, locations and units.
class DevtoolsRulesTest : public ::testing::Test, protected test_support::RulesHarness {
protected:
    DevtoolsRulesTest() : RulesHarness(recorded_game()) {}
    void SetUp() override { test_support::Start_Without_Windows(game); }

    // The program log's lines written since `from`.
    std::vector<std::string> log_since(std::size_t from) {
        const auto& lines = game.program_log().lines();
        return {lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end()};
    }
};

// The same game on the headless window system, with sound, for the windows.
class DevtoolsWindowTest : public ::testing::Test, protected test_support::GameHarness {
protected:
    DevtoolsWindowTest() : GameHarness(recorded_game()) {}
    void SetUp() override {
        test_support::Start_Without_Windows(game);
        ASSERT_TRUE(core::Init_DirectSound(game));
        device.clear_calls();
        game.Play_Sound = true;
        game.Game_Mode = core::kModeComputer;
        game.Game_State = core::kStatePlanning;
    }
    // How often sound 101, the refusal, has played.
    std::size_t refusals() {
        const auto refused = game.sound_effects()->buffer(33);
        std::size_t count = 0;
        for (const auto& call : device.calls_of(platform::audio::AudioCallKind::Play)) {
            if (call.buffer == refused) ++count;
        }
        return count;
    }
    std::vector<std::string> log_since(std::size_t from) {
        const auto& lines = game.program_log().lines();
        return {lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end()};
    }
};

}  // namespace devtools::testing
