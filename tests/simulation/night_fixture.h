// A bare game for the night's rules: no window, no files, the messages for the other computer
// recorded, and a helper that writes a game message's fields with their separators.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "../support/rules_harness.h"
#include "core/game.h"
#include "core/send_message.h"
#include "core/text.h"

namespace simulation::testing_util {

using Sent = std::pair<int32_t, std::string>;

// The text of a game message of these fields, each ended by the separator byte.
inline std::string message(std::initializer_list<std::string> fields) {
    std::string text;
    for (const std::string& field : fields) text += field + std::string(core::kFieldSeparatorText);
    return text;
}

// No data folder: the night's logs stay in memory.
inline test_support::HarnessOptions night_options() {
    test_support::HarnessOptions options = test_support::no_data_folder();
    options.record_views = true;
    return options;
}

class NightTest : public ::testing::Test, protected test_support::RulesHarness {
protected:
    NightTest() : RulesHarness(night_options()) {}

    void SetUp() override {
        game.Game_Mode = core::kModeComputer;
        game.Player_Side = core::kBritish;
    }

    // The messages of one type sent to the other computer.
    std::vector<Sent> sent_of_type(const std::string& type) const {
        std::vector<Sent> found;
        const std::string head = type + std::string(core::kFieldSeparatorText);
        for (const Sent& s : sent) {
            if (s.second.rfind(head, 0) == 0) found.push_back(s);
        }
        return found;
    }

    test_support::RecordingViews& views = recorder;
    // The messages sent to the other computer, as (kind, text).
    std::vector<Sent>& sent = views.sent;
};

}  // namespace simulation::testing_util
