// The developer's series of automatic campaigns played whole, with no window: the computer on
// both sides at test level 0, each finished campaign saved under a name of its own and the next
// one started by the game's timers until the series has its number of campaigns.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "../support/campaign_driver.h"
#include "../support/rules_harness.h"
#include "../support/sanitizer_build.h"
#include "core/game.h"
#include "core/night_timers.h"
#include "game/night_driver.h"
#include "game/night_start.h"

namespace game {
namespace {
namespace VARNMOOR_UNITY_ID {

// Two campaigns of 44 nights and their weekly turns, with room to spare.
constexpr int kMostTimerEvents = 2 * 45 * test_support::kMaxWeekTimerEvents;

std::set<std::string> final_saves(const core::Game& game) {
    std::set<std::string> names;
    const std::filesystem::path folder = game.data_folder() / "Saved Games";
    if (!std::filesystem::exists(folder)) return names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find("Final") != std::string::npos) names.insert(name);
    }
    return names;
}

TEST(AutomaticSeries, TwoWholeCampaignsAreEachSavedUnderANameOfTheirOwn) {
    if (test_support::kSanitizerBuild) GTEST_SKIP() << "two whole campaigns are too slow here";
    test_support::RulesHarness harness;
    core::Game& game = harness.game;
    test_support::Campaign_Options options;
    options.ai_side = core::kBothSides;
    test_support::Start_Driven_Campaign(game, options, 4402);
    game.Test_Level = 0;
    game.Auto_Games_Played = 0;
    game.Auto_Games_Limit = 2;

    const Pulse_Hook fast = [](core::Game& g) { g.Game_Speed = test_support::kDriverGameSpeed; };
    Start_Execution(game);
    int campaigns_started = 1;
    int last_week = game.Current_Week;
    for (int events = 0; game.Auto_Games_Played < 2 && events < kMostTimerEvents; ++events) {
        if (Run_Timers(game, 1, fast) == 0) break;
        if (game.Current_Week < last_week) ++campaigns_started;
        last_week = game.Current_Week;
    }
    EXPECT_EQ(game.Auto_Games_Played, 2);
    EXPECT_EQ(campaigns_started, 2);
    // The series is complete: no further campaign is set up.
    EXPECT_FALSE(core::Timer_On(game.state(), core::NightTimer::NewGame));
    // Each campaign leaves its week-44 copy and its final save; none replaced another.
    EXPECT_EQ(final_saves(game).size(), 4u);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace game
