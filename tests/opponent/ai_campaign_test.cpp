// The computer against itself for a whole campaign on the headless driver: after every week's
// two planning turns the units, pools, flak, airfields and research keep their limits and every
// raid planned is complete, every week keeps the campaign's invariants, the same seed gives the
// same final saved game and the same opponent log, a game saved mid-campaign plays on after a
// load, campaigns from many seeds fly raids that are intercepted, and week 1's two turns are the
// stored log.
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
#include "../support/sanitizer_build.h"
#include "campaign/research.h"
#include "core/game.h"
#include "core/random.h"
#include "core/save_game.h"
#include "core/views.h"
#include "game/load_game.h"
#include "opponent/ai_game_turn.h"

namespace opponent {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace fs = std::filesystem;
using simulation::testing_util::Violations;

constexpr uint64_t kCampaignSeed = 1944;
constexpr int kEndWeek = 45;
constexpr int kSaveWeek = 20;
constexpr const char* kStoredLog = "opponent/week1_opponent_log.txt";

// The computer on both sides; no British raid is scripted: the British computer plans its own.
test_support::Campaign_Options Computer_Campaign() {
    test_support::Campaign_Options options;
    options.player_side = core::kBritish;
    options.ai_side = core::kBothSides;
    return options;
}

// What must hold as the computer's planning turns leave the game: besides the week's limits, the
// flak within its own, the game back in planning with the computer on both sides, and every raid
// the British turn planned complete.
Violations Planning_Turn_Violations(const core::Game& game) {
    Violations found;
    const auto add = [&](const Violations& more) {
        found.insert(found.end(), more.begin(), more.end());
    };
    add(simulation::testing_util::unit_limit_violations(game));
    add(simulation::testing_util::airfield_violations(game));
    add(campaign::testing_util::research_violations(game));
    add(campaign::testing_util::planned_raid_violations(game));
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
    if (game.Game_State != core::kStatePlanning) {
        found.push_back("Game_State is " + std::to_string(game.Game_State) + " after planning");
    }
    if (game.AI_Side != core::kBothSides) {
        found.push_back("AI_Side is " + std::to_string(game.AI_Side) + " after planning");
    }
    return found;
}

// The main window as far as this test looks: the planning cover is hidden right after the
// computer's turns, before anything of the night has run; the end of the game is counted.
class After_Planning_View : public core::MainWindowView {
public:
    explicit After_Planning_View(std::function<void()> check) : m_check(std::move(check)) {}
    void hide_planning_cover() override { m_check(); }
    void end_of_game() override { ++ends_of_game; }

    int ends_of_game = 0;

private:
    std::function<void()> m_check;
};

// What the computer's weeks played left: the faults found after each pair of planning turns and
// each week, and how busy the nights were.
struct Computer_Weeks {
    std::vector<std::string> faults;
    int weeks_played = 0;
    int planning_turns = 0;
    int raids_planned = 0;
    // How often the main window was told that the campaign is over.
    int ends_of_game = 0;
    // Weeks whose night had British aircraft take off, and weeks in which a Gruppe's sortie
    // made contact and attacked a raid.
    int weeks_with_raids = 0;
    int weeks_with_interceptions = 0;
};

// The British raid slots in use.
int Raids_In_Use(const core::Game& game) {
    int raids = 0;
    for (int slot : core::kBritishRaids) {
        const core::Mission& m = game.Missions[slot];
        raids += m.Activity != core::kActivityFree || m.Mission_Type != 0;
    }
    return raids;
}

// Plays on with the computer on both sides until the game is in week `last_week`, checking the
// game as the planning turns leave it and after every week; `after_week` sees each week too.
void Play_Computer_Weeks(
    core::Game& game, Computer_Weeks& played_weeks, int last_week,
    const std::function<void(const test_support::Week_Played&)>& after_week = {}) {
    After_Planning_View view([&] {
        ++played_weeks.planning_turns;
        played_weeks.raids_planned += Raids_In_Use(game);
        for (const std::string& fault : Planning_Turn_Violations(game)) {
            played_weeks.faults.push_back("week " + std::to_string(game.Current_Week) +
                                          " planning: " + fault);
        }
    });
    game.views().install(view);
    bool intercepted = false;
    test_support::Campaign_Options options = Computer_Campaign();
    options.before_pulse = [&](core::Game& g) {
        for (int sortie : core::kGermanSorties) {
            intercepted = intercepted || g.Missions[sortie].Activity == core::kActivityAttacking;
        }
    };
    test_support::Play_Until_Week(
        game, options, last_week, [&](const test_support::Week_Played& played) {
            ++played_weeks.weeks_played;
            played_weeks.weeks_with_raids += played.sorties > 0;
            played_weeks.weeks_with_interceptions += intercepted;
            intercepted = false;
            Violations week = campaign::testing_util::week_violations(game, played);
            campaign::testing_util::add_all(
                week, campaign::testing_util::empty_raid_result_violations(game));
            for (const std::string& fault : week) {
                played_weeks.faults.push_back("after week " + std::to_string(played.week) + ": " +
                                              fault);
            }
            if (after_week) after_week(played);
        });
    game.views().remove(view);
    played_weeks.ends_of_game += view.ends_of_game;
}

test_support::HarnessOptions Harness_Options(uint64_t seed, const std::string& tag) {
    test_support::HarnessOptions options;
    options.seed = seed;
    options.tag = tag;
    return options;
}

// The check of planned raids finds each way a raid can be incomplete: two raids planted as the
// planner leaves them pass, and each case breaks one of them.
TEST(AICampaign, ThePlannedRaidCheckFindsEachIncompleteRaid) {
    struct Case {
        const char* what;
        std::function<void(core::Game&)> spoil;
        const char* found;
    };
    const Case cases[] = {
        {"complete", [](core::Game&) {}, nullptr},
        {"letter of another raid", [](core::Game& g) { g.Missions[32].Name = g.Missions[31].Name; },
         "has the letter of another raid"},
        {"no letter", [](core::Game& g) { g.Missions[32].Name = "AA"; }, "has no letter A..Z"},
        {"no target", [](core::Game& g) { g.Missions[31].Target = 0; }, "has target 0"},
        {"no waypoint 6",
         [](core::Game& g) {
             g.Missions[31].Waypoint6_X = 0;
             g.Missions[31].Waypoint6_Y = 0;
         },
         "has no waypoint 6"},
        {"no distance", [](core::Game& g) { g.Missions[32].Fuel = 0; }, "has a route of 0"},
        {"no squadron",
         [](core::Game& g) {
             for (int u : core::kBritishUnits) {
                 if (g.Units[u].Assigned_Mission == 32) g.Units[u].Assigned_Mission = 0;
             }
             g.Missions[32].Unit_Count = 0;
             g.Missions[32].Aircraft = 0;
         },
         "has no squadron"},
        {"aircraft miscounted", [](core::Game& g) { ++g.Missions[31].Aircraft; }, " counts "},
        {"squadron not committed",
         [](core::Game& g) {
             for (int u : core::kBritishUnits) {
                 if (g.Units[u].Assigned_Mission == 32) g.Units[u].Status = core::kStatusAlert;
             }
         },
         "of side 1 and status"},
        {"a German slot type", [](core::Game& g) { g.Missions[31].Mission_Type = 15; },
         "has mission type 15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::RulesHarness harness(test_support::no_data_folder());
        core::Game& game = harness.game;
        test_support::Start_Driven_Campaign(game, Computer_Campaign(), kCampaignSeed);
        game.British_Command_Points = 10;
        const int city = test_support::Nth_Location(game, core::kKindCity, 3);
        ASSERT_EQ(test_support::Plant_Raid(game, {core::kMissionMainForce, city, 3}), 31);
        ASSERT_EQ(test_support::Plant_Raid(game, {core::kMissionSpoof, city, 1}), 32);
        c.spoil(game);
        const Violations found = campaign::testing_util::planned_raid_violations(game);
        if (c.found == nullptr) {
            EXPECT_TRUE(found.empty()) << simulation::testing_util::joined(found);
        } else {
            ASSERT_EQ(found.size(), 1u) << simulation::testing_util::joined(found);
            EXPECT_NE(found[0].find(c.found), std::string::npos) << found[0];
        }
    }
}

// From a fixed seed the computer plays both sides for the 44 weeks: every planning turn and
// every week keep the limits, the British computer plans complete raids that fly, the Gruppen
// move to their planned airfields in the first weeks, and the game ends in week 45 with the main
// window told once.
TEST(AICampaign, FortyFourWeeksOfTheComputerAgainstItselfKeepEveryLimit) {
    test_support::RulesHarness harness(Harness_Options(kCampaignSeed, "weeks"));
    core::Game& game = harness.game;
    test_support::Start_Driven_Campaign(game, Computer_Campaign(), kCampaignSeed);

    int transfers = 0;
    std::vector<int16_t> first_airfields;
    for (int unit : core::kGermanUnits) first_airfields.push_back(game.Units[unit].Airfield);
    Computer_Weeks played;
    Play_Computer_Weeks(game, played, kEndWeek, [&](const test_support::Week_Played& week) {
        if (week.week != 3) return;
        for (int unit : core::kGermanUnits) {
            transfers +=
                game.Units[unit].Airfield != first_airfields[static_cast<std::size_t>(unit - 1)];
        }
    });

    EXPECT_EQ(game.Current_Week, kEndWeek);
    EXPECT_EQ(played.weeks_played, kEndWeek - 1);
    EXPECT_EQ(played.planning_turns, kEndWeek - 1);
    EXPECT_EQ(played.ends_of_game, 1);
    // The British computer planned raids and they flew in most weeks.
    EXPECT_GE(played.raids_planned, played.weeks_with_raids);
    EXPECT_GT(played.weeks_with_raids * 2, played.weeks_played);
    EXPECT_TRUE(played.faults.empty()) << simulation::testing_util::joined(played.faults);
    EXPECT_GT(transfers, 0);
}

// The same seed played twice writes the same final saved game, byte for byte.
TEST(AICampaign, TheSameSeedWritesTheSameFinalSavedGame) {
    std::vector<std::string> finals;
    for (const char* tag : {"first", "second"}) {
        test_support::RulesHarness harness(Harness_Options(kCampaignSeed, tag));
        test_support::Start_Driven_Campaign(harness.game, Computer_Campaign(), kCampaignSeed);
        Computer_Weeks played;
        Play_Computer_Weeks(harness.game, played, kEndWeek);
        ASSERT_EQ(harness.game.Current_Week, kEndWeek);
        finals.push_back(test_support::Saved_Game_Text(harness.game, "final.btl"));
        ASSERT_FALSE(finals.back().empty());
    }
    EXPECT_TRUE(finals[0] == finals[1])
        << "the same seed's games differ at "
        << simulation::testing_util::first_difference(finals[1], finals[0]);
}

// A game of the computer against itself saved in week 20 and loaded into a fresh game plays on
// to the end with the computer on both sides, keeping every limit. The saved game holds no dice,
// so both the game played on and the loaded one draw theirs from a new seed at week 20: from
// there the loaded game is the same game, to its final save.
TEST(AICampaign, AGameSavedInWeek20PlaysOnToTheEndWithTheComputerOnBothSides) {
    constexpr uint64_t kResumeSeed = 4420;
    test_support::RulesHarness before(Harness_Options(kCampaignSeed, "before-save"));
    test_support::Start_Driven_Campaign(before.game, Computer_Campaign(), kCampaignSeed);
    Computer_Weeks first_half;
    Play_Computer_Weeks(before.game, first_half, kSaveWeek);
    ASSERT_EQ(before.game.Current_Week, kSaveWeek);
    ASSERT_TRUE(first_half.faults.empty()) << simulation::testing_util::joined(first_half.faults);
    const fs::path saved = before.game.data_folder() / "week20.btl";
    ASSERT_TRUE(game::Game_File(before.game, core::kGameFileSave, saved));

    test_support::RulesHarness after(Harness_Options(kCampaignSeed, "after-load"));
    test_support::Start_Without_Windows(after.game);
    ASSERT_TRUE(game::Load_Game_File(after.game, saved));
    test_support::Apply_Campaign_Options(after.game, Computer_Campaign());
    EXPECT_EQ(after.game.Current_Week, kSaveWeek);
    // The unit and raid the panels show are not saved: the game played on shows what a loaded
    // one shows.
    static_cast<core::SelectionState&>(before.game) = after.game;
    // Nor are a unit's map area and its sum of aircraft types, which the computer's planning
    // sets again for the Gruppen it uses; a Gruppe that did not fly keeps an area of an earlier
    // night, which decides whether it may go on an early patrol. The game played on forgets them
    // as the loaded one has.
    for (int unit : core::kUnits) {
        before.game.Units[unit].Area = after.game.Units[unit].Area;
        before.game.Units[unit].AC_Type_Sum = after.game.Units[unit].AC_Type_Sum;
    }
    // Nor is the computer's posture, which weighs its research before the turn chooses it
    // again: a loaded game starts from a new game's posture, and so does the game played on.
    before.game.AI_Posture = after.game.AI_Posture;

    std::vector<std::string> finals;
    for (core::Game* game : {&before.game, &after.game}) {
        core::Randomize(*game, kResumeSeed);
        Computer_Weeks second_half;
        Play_Computer_Weeks(*game, second_half, kEndWeek);
        EXPECT_EQ(game->Current_Week, kEndWeek);
        EXPECT_EQ(second_half.weeks_played, kEndWeek - kSaveWeek);
        EXPECT_TRUE(second_half.faults.empty())
            << simulation::testing_util::joined(second_half.faults);
        finals.push_back(test_support::Saved_Game_Text(*game, "final.btl"));
    }
    EXPECT_TRUE(finals[0] == finals[1])
        << "the loaded game differs from the one played on at "
        << simulation::testing_util::first_difference(finals[1], finals[0]);
}

// Campaigns of the computer against itself from many seeds (fewer in the sanitizer build) all
// reach week 45 keeping every limit, and in each raids fly and Gruppen intercept in most weeks.
TEST(AICampaign, CampaignsFromManySeedsKeepEveryLimitWithRaidsAndInterceptionsMostWeeks) {
    constexpr uint64_t kFirstSeed = 4401;
    constexpr uint64_t kSeeds = test_support::kSanitizerBuild ? 3 : 20;
    int weeks = 0;
    int weeks_with_raids = 0;
    int weeks_with_interceptions = 0;
    for (uint64_t seed = kFirstSeed; seed < kFirstSeed + kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // No data folder: the weekly saves would only wait on the disc.
        test_support::RulesHarness harness(
            test_support::no_data_folder(Harness_Options(seed, "soak")));
        test_support::Start_Driven_Campaign(harness.game, Computer_Campaign(), seed);
        Computer_Weeks played;
        Play_Computer_Weeks(harness.game, played, kEndWeek);
        EXPECT_EQ(harness.game.Current_Week, kEndWeek);
        EXPECT_TRUE(played.faults.empty()) << simulation::testing_util::joined(played.faults);
        EXPECT_GT(played.weeks_with_raids * 2, played.weeks_played)
            << played.weeks_with_raids << " of " << played.weeks_played << " weeks had raids";
        EXPECT_GT(played.weeks_with_interceptions * 2, played.weeks_played)
            << played.weeks_with_interceptions << " of " << played.weeks_played
            << " weeks had interceptions";
        weeks += played.weeks_played;
        weeks_with_raids += played.weeks_with_raids;
        weeks_with_interceptions += played.weeks_with_interceptions;
    }
    RecordProperty("weeks", weeks);
    RecordProperty("weeks_with_raids", weeks_with_raids);
    RecordProperty("weeks_with_interceptions", weeks_with_interceptions);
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

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace opponent
