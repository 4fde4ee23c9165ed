// The computer against itself for a whole campaign on the headless driver: after every week's
// two planning turns the units, pools, flak, airfields and research keep their limits, the same
// seed gives the same opponent log, and week 1's two turns are the stored log.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../campaign/campaign_invariants.h"
#include "../simulation/night_invariants.h"
#include "../simulation/night_transcript.h"
#include "../support/campaign_driver.h"
#include "../support/rules_harness.h"
#include "campaign/research.h"
#include "core/game.h"
#include "core/random.h"
#include "core/views.h"
#include "opponent/ai_game_turn.h"

namespace opponent {
namespace {

namespace fs = std::filesystem;
using simulation::testing_util::Violations;

constexpr uint64_t kCampaignSeed = 1944;
constexpr int kEndWeek = 45;
constexpr const char* kStoredLog = "opponent/week1_opponent_log.txt";

// The computer on both sides; no British raid is scripted (the computer plans none yet).
test_support::Campaign_Options Computer_Campaign() {
    test_support::Campaign_Options options;
    options.player_side = core::kBritish;
    options.ai_side = core::kBothSides;
    return options;
}

// What must hold as the computer's planning turns leave the game.
Violations Planning_Turn_Violations(const core::Game& game) {
    Violations found;
    const auto add = [&](const Violations& more) {
        found.insert(found.end(), more.begin(), more.end());
    };
    add(simulation::testing_util::unit_limit_violations(game));
    add(simulation::testing_util::airfield_violations(game));
    const auto not_negative = [&](const std::string& what, int value) {
        if (value < 0) found.push_back(what + " is " + std::to_string(value));
    };
    for (int base : core::kBaseTypes) {
        not_negative("Replacement_Pool(" + std::to_string(base) + ")", game.Replacement_Pool[base]);
    }
    not_negative("Flak_Replacements", game.Flak_Replacements);
    not_negative("Flak_Reserves", game.Flak_Reserves);
    not_negative("Flak_In_Transit", game.Flak_In_Transit);
    for (int location : core::kLocations) {
        not_negative("flak of location " + std::to_string(location),
                     game.Targets[location].Flak_Strength);
    }
    if (game.Flak_In_Transit > game.Flak_Transit_Limit) {
        found.push_back("Flak_In_Transit " + std::to_string(game.Flak_In_Transit) +
                        " is above its limit " + std::to_string(game.Flak_Transit_Limit));
    }
    for (int british = 1; british <= 3; ++british) {
        const int lead = game.Research_Level[british + 4] - game.Research_Level[british];
        if (lead > campaign::kMostResearchLead || lead < -campaign::kMostResearchLead) {
            found.push_back("research pair " + std::to_string(british) + " has a gap of " +
                            std::to_string(lead));
        }
    }
    if (game.Game_State != core::kStatePlanning) {
        found.push_back("Game_State is " + std::to_string(game.Game_State) + " after planning");
    }
    if (game.AI_Side != core::kBothSides) {
        found.push_back("AI_Side is " + std::to_string(game.AI_Side) + " after planning");
    }
    return found;
}

// The main window as far as this test looks: the planning cover is hidden right after the
// computer's turns, before anything of the night has run.
class After_Planning_View : public core::MainWindowView {
public:
    explicit After_Planning_View(std::function<void()> check) : m_check(std::move(check)) {}
    void hide_planning_cover() override { m_check(); }

private:
    std::function<void()> m_check;
};

TEST(AICampaign, FortyFourWeeksOfTheComputerAgainstItselfKeepEveryLimit) {
    test_support::HarnessOptions options;
    options.seed = kCampaignSeed;
    test_support::RulesHarness harness(options);
    core::Game& game = harness.game;
    test_support::Start_Driven_Campaign(game, Computer_Campaign(), kCampaignSeed);

    std::vector<std::string> faults;
    int turns_checked = 0;
    int transfers = 0;
    After_Planning_View view([&] {
        ++turns_checked;
        for (const std::string& fault : Planning_Turn_Violations(game)) {
            faults.push_back("week " + std::to_string(game.Current_Week) + " planning: " + fault);
        }
    });
    game.views().install(view);
    std::vector<int16_t> first_airfields;
    for (int unit : core::kGermanUnits) first_airfields.push_back(game.Units[unit].Airfield);

    test_support::Play_Until_Week(
        game, Computer_Campaign(), kEndWeek, [&](const test_support::Week_Played& played) {
            if (played.week == 3) {
                for (int unit : core::kGermanUnits) {
                    transfers += game.Units[unit].Airfield !=
                                 first_airfields[static_cast<std::size_t>(unit - 1)];
                }
            }
            Violations week = simulation::testing_util::unit_limit_violations(game);
            campaign::testing_util::add_all(week,
                                            simulation::testing_util::airfield_violations(game));
            campaign::testing_util::add_all(week,
                                            campaign::testing_util::planning_violations(game));
            for (const std::string& fault : week) {
                faults.push_back("after week " + std::to_string(played.week) + ": " + fault);
            }
        });
    game.views().remove(view);

    EXPECT_EQ(game.Current_Week, kEndWeek);
    EXPECT_EQ(turns_checked, kEndWeek - 1);
    EXPECT_TRUE(faults.empty()) << simulation::testing_util::joined(faults);
    // The Gruppen went to their planned airfields in the first weeks.
    EXPECT_GT(transfers, 0);
}

// Week 1's two planning turns, British then German as Start_Execution runs them, with the
// opponent's log kept in memory.
std::string Week_One_Log(const std::string& tag) {
    test_support::HarnessOptions options;
    options.seed = kCampaignSeed;
    options.tag = tag;
    test_support::RulesHarness harness(options);
    core::Game& game = harness.game;
    test_support::Start_Driven_Campaign(game, Computer_Campaign(), kCampaignSeed);
    game.Test_Level = 0;
    game.ai_log().open_in_memory();
    game.AI_Side = core::kBritish;
    AI_Game_Turn(game);
    game.AI_Side = core::kGerman;
    AI_Game_Turn(game);
    game.AI_Side = core::kBothSides;
    std::string text;
    for (const std::string& line : game.ai_log().lines()) text += line + "\n";
    return text;
}

// Set VARNMOOR_UPDATE_SNAPSHOTS=1 to store the log made now (after reading its change).
TEST(AICampaign, OneSeedGivesOneOpponentLogAndWeekOneIsTheStoredLog) {
    const std::string log = Week_One_Log("first");
    EXPECT_EQ(log, Week_One_Log("second"));
    EXPECT_NE(log.find("AI PLAYER: BRITISH"), std::string::npos);
    EXPECT_NE(log.find("AI PLAYER: GERMAN"), std::string::npos);

    const fs::path stored = fs::path(VARNMOOR_TEST_DATA) / kStoredLog;
    if (simulation::testing_util::updating()) {
        std::ofstream(stored, std::ios::binary) << log;
        GTEST_SKIP() << "stored " << stored;
    }
    ASSERT_TRUE(fs::exists(stored)) << "no stored log: run with VARNMOOR_UPDATE_SNAPSHOTS=1";
    const std::string expected = simulation::testing_util::read_file(stored);
    EXPECT_TRUE(log == expected) << "the log differs from the stored one at "
                                 << simulation::testing_util::first_difference(log, expected);
}

}  // namespace
}  // namespace opponent
