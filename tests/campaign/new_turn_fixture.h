// The fixture of the weekly turn's tests: a headless game in the night of week 4 against the
// computer, with its views recorded, and the raids that flew planted as their take-offs left them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/recording_views.h"
#include "../support/rules_harness.h"
#include "core/game.h"
#include "core/records.h"

namespace campaign {

inline test_support::HarnessOptions weekly_options() {
    test_support::HarnessOptions options = test_support::no_data_folder();
    options.record_views = true;
    options.scripted_answers = true;
    return options;
}

// A game in the night of week 4 against the computer, the British player.
class NewTurnTest : public ::testing::Test, protected test_support::RulesHarness {
protected:
    NewTurnTest() : RulesHarness(weekly_options()) {}

    void SetUp() override {
        game.Game_Mode = core::kModeComputer;
        game.Player_Side = core::kBritish;
        game.Current_Week = 4;
        game.Game_Day = 22;
        game.Game_Month = "Aug";
        game.Game_State = core::kStateNightRunning;
        game.Moon_Phase = 2;
    }

    // Raid `slot` flew with these tallies; its result record was opened at take-off.
    void flown(int slot, int target, int aircraft) {
        core::Mission& raid = game.Missions[slot];
        raid.Mission_Type = core::kMissionMainForce;
        raid.Target = static_cast<int16_t>(target);
        raid.Aircraft = static_cast<int16_t>(aircraft);
        raid.Bomb_Damage = static_cast<int16_t>(10 * slot);
        raid.British_Destroyed_Total = static_cast<int16_t>(slot - 30);
        raid.British_Damaged_Total = static_cast<int16_t>(slot - 29);
        for (int cause : core::kCauses) {
            raid.German_Destroyed[cause] = static_cast<int16_t>(cause);
            raid.German_Damaged[cause] = static_cast<int16_t>(10 * cause);
        }
        core::Raid_Result result;
        result.Mission = static_cast<int16_t>(slot);
        result.Week = game.Current_Week;
        result.Target = static_cast<int16_t>(target);
        result.Mission_Type = core::kMissionMainForce;
        result.Aircraft = static_cast<int16_t>(aircraft);
        game.Raid_Results.push_back(result);
        game.Raid_Result_Count = static_cast<int16_t>(game.Raid_Results.size() - 1);
    }

    // The texts sent to the other computer, in order.
    std::vector<std::string> sent_texts() const {
        std::vector<std::string> texts;
        for (const auto& [kind, text] : recorder.sent) texts.push_back(text);
        return texts;
    }

    test_support::RecordingViews& views = recorder;
};

}  // namespace campaign
