// The headless campaign driver: raids planted as the raid planner leaves them, and whole
// campaigns played from a fixed seed with scripted raids and no computer opponent, week 1 to the
// end after week 44, every week's invariants checked, the weeks kept as a transcript, the same
// seed giving the same game, and a game saved mid-campaign playing on after a load.
#include "../support/campaign_driver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../simulation/night_transcript.h"
#include "../support/rules_harness.h"
#include "campaign/command_points.h"
#include "campaign_invariants.h"
#include "core/night_timers.h"
#include "core/random.h"
#include "core/save_game.h"
#include "game/load_game.h"
#include "game/weekly_turn.h"

namespace campaign {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace fs = std::filesystem;
using simulation::testing_util::first_difference;
using simulation::testing_util::joined;
using simulation::testing_util::read_file;
using test_support::Campaign_Options;
using test_support::Week_Played;
using testing_util::Violations;

constexpr uint64_t kCampaignSeed = 1943;
constexpr int kEndWeek = game::kLastWeek + 1;
constexpr int kSaveWeek = 20;
constexpr const char* kTranscriptFile = "campaign/driver_weeks.txt";

// The British flying the weekly script, one Gruppe sent against each raid radar plots, no
// computer on either side.
Campaign_Options Scripted_Campaign() {
    Campaign_Options options;
    options.player_side = core::kBritish;
    options.ai_side = 0;
    options.raids = test_support::Weekly_Raids;
    options.gruppen_per_raid = 1;
    return options;
}

test_support::HarnessOptions Harness_Options(const std::string& tag) {
    test_support::HarnessOptions o;
    o.seed = kCampaignSeed;
    o.tag = tag;
    return o;
}

// Everything that must hold after `played`, as the game stands in the next week's planning.
Violations Week_Violations(core::Game& game, const Week_Played& played) {
    return testing_util::week_violations(game, played);
}

// One line of the weekly transcript.
std::string Transcript_Line(const core::Game& game, const Week_Played& played) {
    return "week " + std::to_string(played.week) + ": points " +
           std::to_string(played.british_points_before) + " raids " +
           std::to_string(played.raids_planted) + " sorties " + std::to_string(played.sorties) +
           " lost " + std::to_string(played.british_losses) + "/" +
           std::to_string(played.german_losses) + " then level " +
           std::to_string(game.Victory_Level) + " victory points " +
           std::to_string(game.Victory_Points) + " event " + std::to_string(game.Current_Event) +
           " points " + std::to_string(game.British_Command_Points) + "/" +
           std::to_string(game.German_Command_Points) + "\n";
}

// What a campaign played to its end leaves: the weeks' transcript, the violations found after
// each week and the weeks that flew raids.
struct Played_Campaign {
    std::string transcript;
    std::vector<std::string> faults;
    int weeks_with_sorties = 0;
    int weeks_played = 0;
};

void Play_Checked(core::Game& game, Played_Campaign& played_campaign, int last_week) {
    test_support::Play_Until_Week(
        game, Scripted_Campaign(), last_week, [&](const Week_Played& played) {
            ++played_campaign.weeks_played;
            if (played.sorties > 0) ++played_campaign.weeks_with_sorties;
            played_campaign.transcript += Transcript_Line(game, played);
            for (const std::string& fault : Week_Violations(game, played)) {
                played_campaign.faults.push_back("after week " + std::to_string(played.week) +
                                                 ": " + fault);
            }
        });
}

// The saved game as a text, without its first field, the path it was saved as.
std::string Saved_Game(core::Game& game, const std::string& name) {
    const std::string text = test_support::Saved_Game_Text(game, name);
    EXPECT_FALSE(text.empty()) << "cannot save " << name;
    return text;
}

// Raids planted as the planner leaves them: two points spent each, the first free slot from 31,
// the type, target and route set, take-off at sunset, and only squadrons that may fly the type
// and reach the target linked, committed, their aircraft counted.
TEST(CampaignDriver, PlantsRaidsAsThePlannerLeavesThem) {
    test_support::RulesHarness harness(Harness_Options("plant"));
    core::Game& game = harness.game;
    test_support::Start_Driven_Campaign(game, Scripted_Campaign(), kCampaignSeed);
    game.British_Command_Points = 5;
    const int city = test_support::Nth_Location(game, core::kKindCity, 2);
    const int airfield = test_support::Nth_Location(game, core::kKindAirfield, 1, true);

    struct Case {
        test_support::Scripted_Raid raid;
        int slot;
        int points_after;
    };
    const Case cases[] = {
        {{core::kMissionMainForce, city, 3}, 31, 3},
        {{core::kMissionIntruder, airfield, 2}, 32, 1},
        // One point left: the planner refuses another raid.
        {{core::kMissionSpoof, city, 1}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("raid of type " + std::to_string(c.raid.type));
        const int slot = test_support::Plant_Raid(game, c.raid);
        ASSERT_EQ(slot, c.slot);
        EXPECT_EQ(game.British_Command_Points, c.points_after);
        if (slot == 0) continue;
        const core::Mission& m = game.Missions[slot];
        EXPECT_EQ(m.Side, core::kBritish);
        EXPECT_EQ(m.Mission_Type, c.raid.type);
        EXPECT_EQ(m.Target, c.raid.target);
        EXPECT_EQ(m.Takeoff_Pulse, game.Sunset_Pulse);
        EXPECT_GT(m.Fuel, 0);
        int linked = 0;
        int aircraft = 0;
        for (int u : core::kUnits) {
            const core::Unit& unit = game.Units[u];
            if (unit.Assigned_Mission != slot) continue;
            SCOPED_TRACE("unit " + std::to_string(u));
            ++linked;
            aircraft += unit.AC_Ready[1];
            EXPECT_EQ(unit.Side, core::kBritish);
            EXPECT_EQ(unit.Status, core::kStatusCommitted);
            EXPECT_GE(game.Aircraft_Types[unit.AC_Type[1]].Max_Range, m.Fuel);
            if (c.raid.type == core::kMissionIntruder) {
                EXPECT_EQ(unit.AC_Type[1], 5);
            }
        }
        EXPECT_EQ(linked, c.raid.squadrons);
        EXPECT_EQ(m.Unit_Count, linked);
        EXPECT_EQ(m.Aircraft, aircraft);
    }
}

// From a fixed seed the British fly the weekly script to the end of the campaign: every week
// turns to the next with every invariant kept, raids fly while points last, the game ends in
// week 45 with the main window told so, and the weeks are the stored transcript.
// Set VARNMOOR_UPDATE_SNAPSHOTS=1 to store the transcript made now (after reading its change).
TEST(CampaignDriver, FortyFourWeeksKeepEveryInvariantAndMatchTheStoredTranscript) {
    test_support::HarnessOptions harness_options = Harness_Options("weeks");
    harness_options.record_only = {"end_of_game"};
    test_support::RulesHarness harness(harness_options);
    core::Game& game = harness.game;
    test_support::Start_Driven_Campaign(game, Scripted_Campaign(), kCampaignSeed);
    Played_Campaign played;
    testing_util::add_all(played.faults, testing_util::calendar_violations(game, 1));
    testing_util::add_all(played.faults, testing_util::planning_violations(game));
    testing_util::add_all(played.faults, testing_util::british_points_violations(game));
    Play_Checked(game, played, kEndWeek);

    EXPECT_EQ(game.Current_Week, kEndWeek);
    EXPECT_EQ(played.weeks_played, game::kLastWeek);
    // The main window is told once that the campaign is over, after the last week.
    EXPECT_EQ(harness.recorder.of("end_of_game").size(), 1u);
    EXPECT_GT(played.weeks_with_sorties, 0);
    EXPECT_TRUE(played.faults.empty()) << joined(played.faults);

    const fs::path stored = fs::path(VARNMOOR_TEST_DATA) / kTranscriptFile;
    if (simulation::testing_util::updating()) {
        std::ofstream(stored, std::ios::binary) << played.transcript;
        GTEST_SKIP() << "stored " << stored;
    }
    ASSERT_TRUE(fs::exists(stored)) << "no stored transcript: run with VARNMOOR_UPDATE_SNAPSHOTS=1";
    EXPECT_TRUE(played.transcript == read_file(stored))
        << "the campaign differs from the stored transcript at "
        << first_difference(played.transcript, read_file(stored));
}

// The same seed played twice gives the same final saved game.
TEST(CampaignDriver, TheSameSeedGivesTheSameGame) {
    std::vector<std::string> finals;
    for (const char* tag : {"first", "second"}) {
        test_support::RulesHarness harness(Harness_Options(tag));
        test_support::Start_Driven_Campaign(harness.game, Scripted_Campaign(), kCampaignSeed);
        Played_Campaign played;
        Play_Checked(harness.game, played, kEndWeek);
        ASSERT_EQ(harness.game.Current_Week, kEndWeek);
        finals.push_back(Saved_Game(harness.game, "final.btl"));
    }
    EXPECT_TRUE(finals[0] == finals[1])
        << "the same seed's games differ at " << first_difference(finals[1], finals[0]);
}

// A game saved in week 20 and loaded into a fresh game plays on to the end with every invariant.
// The saved game holds no dice, so both the game played on and the loaded one draw theirs from
// a new seed at week 20: from there the loaded game is the same game, to its final save.
TEST(CampaignDriver, AGameSavedInWeek20PlaysOnAfterALoad) {
    constexpr uint64_t kResumeSeed = 4420;
    test_support::RulesHarness before(Harness_Options("before-save"));
    test_support::Start_Driven_Campaign(before.game, Scripted_Campaign(), kCampaignSeed);
    Played_Campaign first_half;
    Play_Checked(before.game, first_half, kSaveWeek);
    ASSERT_EQ(before.game.Current_Week, kSaveWeek);
    ASSERT_TRUE(first_half.faults.empty()) << joined(first_half.faults);
    const fs::path saved = before.game.data_folder() / "week20.btl";
    ASSERT_TRUE(game::Game_File(before.game, core::kGameFileSave, saved));

    test_support::RulesHarness after(Harness_Options("after-load"));
    test_support::Start_Without_Windows(after.game);
    ASSERT_TRUE(game::Load_Game_File(after.game, saved));
    test_support::Apply_Campaign_Options(after.game, Scripted_Campaign());
    EXPECT_EQ(after.game.Current_Week, kSaveWeek);

    // The week's sun times are not saved: the load takes them from the week.
    EXPECT_EQ(after.game.Sunset_Pulse, before.game.Sunset_Pulse);
    EXPECT_EQ(after.game.Night_Pulses, before.game.Night_Pulses);

    // The unit and raid the panels show are not saved: the game played on shows what a loaded
    // one shows, so that both redraw the same icons.
    static_cast<core::SelectionState&>(before.game) = after.game;

    // Both go on from one seed: each keeps every invariant and both end as the same game.
    std::vector<std::string> finals;
    for (core::Game* game : {&before.game, &after.game}) {
        core::Randomize(*game, kResumeSeed);
        Played_Campaign second_half;
        Play_Checked(*game, second_half, kEndWeek);
        EXPECT_EQ(game->Current_Week, kEndWeek);
        EXPECT_EQ(second_half.weeks_played, kEndWeek - kSaveWeek);
        EXPECT_TRUE(second_half.faults.empty()) << joined(second_half.faults);
        finals.push_back(Saved_Game(*game, "final.btl"));
    }
    EXPECT_TRUE(finals[0] == finals[1]) << "the loaded game differs from the one played on at "
                                        << first_difference(finals[1], finals[0]);
}

// With the computer on both sides the weekly turn arms tmrTest, which starts the next night:
// the driver follows the chain, and the weeks turn one after the other, each night flying the
// British computer's raids.
TEST(CampaignDriver, TheComputersGamesChainWeekAfterWeekByTmrTest) {
    test_support::RulesHarness harness(Harness_Options("chain"));
    core::Game& game = harness.game;
    Campaign_Options options;
    options.ai_side = core::kBothSides;
    test_support::Start_Driven_Campaign(game, options, kCampaignSeed);
    for (int week = 1; week <= 4; ++week) {
        SCOPED_TRACE("week " + std::to_string(week));
        const Week_Played played = test_support::Play_Week(game, options);
        EXPECT_EQ(played.week, week);
        EXPECT_EQ(played.next_week, week + 1);
        EXPECT_GT(played.sorties, 0);
        EXPECT_EQ(game.AI_Side, core::kBothSides);
        EXPECT_TRUE(core::Timer_On(game.state(), core::NightTimer::Test));
        const Violations found = Week_Violations(game, played);
        EXPECT_TRUE(found.empty()) << joined(found);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace campaign
