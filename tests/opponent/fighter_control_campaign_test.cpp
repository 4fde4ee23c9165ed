// The German computer commanding the night fighters through whole nights: a seeded 44-week
// campaign of scripted British raids against it, every week's invariants and every order it
// gives checked, and one seeded night's combat reports and opponent log kept byte for byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../campaign/campaign_invariants.h"
#include "../simulation/night_transcript.h"
#include "../support/campaign_driver.h"
#include "../support/rules_harness.h"
#include "core/random.h"

namespace opponent::test {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace fs = std::filesystem;
using simulation::testing_util::first_difference;
using simulation::testing_util::joined;
using simulation::testing_util::read_file;
using simulation::testing_util::Violations;

constexpr uint64_t kCampaignSeed = 1943;
constexpr uint64_t kNightSeed = 1944;
constexpr int kEndWeek = game::kLastWeek + 1;
constexpr const char* kNightFile = "opponent/fighter_control_night.txt";

// What the computer did in one night, seen before each pulse: each sortie it launched or sent
// against a raid once, and the orders that broke a rule.
struct Night_Watch {
    std::set<int> intercepts;
    std::set<int> patrols;
    std::set<int> wilde_sau;
    int night_fighter_kills = 0;
    Violations faults;

    // A sortie ordered since the last pulse is still on the ground (activity 1); a redirected
    // one flies after a raid it was not after before.
    void operator()(const core::Game& game) {
        for (int unit : core::kGermanSorties) {
            const core::Mission& m = game.Missions[unit];
            if (m.Activity == core::kActivityFree) continue;
            const core::Unit& u = game.Units[unit];
            const std::string where = "week " + std::to_string(game.Current_Week) + " pulse " +
                                      std::to_string(game.Current_Pulse) + " Gruppe " +
                                      std::to_string(unit) + ": ";
            if (m.Activity == core::kActivityOrdered) {
                if (!core::Unit_Available(game, unit, core::kGerman)) {
                    faults.push_back(where + "ordered out of service");
                }
                if (!core::kLocations.contains(u.Airfield)) faults.push_back(where + "unbased");
                if (m.Target_Mission != 0 && (m.Target_Mission < 31 || m.Target_Mission > 40)) {
                    faults.push_back(where + "sent against slot " +
                                     std::to_string(m.Target_Mission));
                }
                if (m.Mission_Type == core::kMissionWildeSau) wilde_sau.insert(unit);
                if (m.Order == core::kOrderPatrol &&
                    m.Mission_Type == core::kMissionGermanNightfighter) {
                    patrols.insert(unit);
                }
            }
            if (m.Order == core::kOrderIntercept && m.Target_Mission != 0) intercepts.insert(unit);
        }
        night_fighter_kills = game.British_Destroyed[core::kCauseNightFighter];
    }
};

// The weekly script's raids with its Main Force raid flown by twelve squadrons: the computer
// takes a raid of fewer than 100 bombers for a fake and leaves it alone, so the script's own four
// would give it nothing to fight once the raid is identified.
std::vector<test_support::Scripted_Raid> Main_Force_Raids(const core::Game& game) {
    std::vector<test_support::Scripted_Raid> raids = test_support::Weekly_Raids(game);
    if (!raids.empty()) raids.front().squadrons = 12;
    return raids;
}

// The British flying Main_Force_Raids against the German computer; nobody else gives an order.
test_support::Campaign_Options Against_The_Computer() {
    test_support::Campaign_Options options;
    options.player_side = core::kBritish;
    options.ai_side = core::kGerman;
    options.raids = Main_Force_Raids;
    return options;
}

test_support::HarnessOptions Harness_Options(const std::string& tag, uint64_t seed) {
    test_support::HarnessOptions o;
    o.seed = seed;
    o.tag = tag;
    return o;
}

Violations Week_Violations(core::Game& game, const test_support::Week_Played& played) {
    using namespace campaign::testing_util;
    Violations found;
    add_all(found, calendar_violations(game, played.week + 1));
    add_all(found, planning_violations(game));
    add_all(found, simulation::testing_util::unit_limit_violations(game));
    add_all(found, simulation::testing_util::negative_counter_violations(game));
    add_all(found, simulation::testing_util::raid_result_violations(game));
    add_all(found, simulation::testing_util::airfield_violations(game));
    add_all(found, campaign_counter_violations(game));
    add_all(found, sorties_violations(game, played.week, played.sorties));
    add_all(found, diary_end_violations(game));
    if (game.Current_Week <= game::kLastWeek) {
        add_all(found, british_points_violations(game));
        add_all(found, models_violations(game));
    }
    return found;
}

// What a campaign against the computer left: its faults, its tallies and a line a week.
struct Campaign_Played {
    Violations faults;
    int nights = 0;
    int nights_engaged = 0;
    int kills = 0;
    int wilde_sau = 0;
    int british_losses = 0;
    std::string transcript;
};

Campaign_Played Play_Campaign(const std::string& tag) {
    Campaign_Played result;
    test_support::RulesHarness harness(Harness_Options(tag, kCampaignSeed));
    core::Game& game = harness.game;
    test_support::Campaign_Options options = Against_The_Computer();
    Night_Watch watch;
    options.before_pulse = [&watch](core::Game& g) { watch(g); };
    test_support::Start_Driven_Campaign(game, options, kCampaignSeed);
    while (game.Current_Week < kEndWeek) {
        watch = Night_Watch();
        const test_support::Week_Played played = test_support::Play_Week(game, options);
        if (played.next_week != played.week + 1) {
            result.faults.push_back("week " + std::to_string(played.week) + " did not turn");
            break;
        }
        for (const std::string& fault : Week_Violations(game, played)) {
            result.faults.push_back("after week " + std::to_string(played.week) + ": " + fault);
        }
        result.faults.insert(result.faults.end(), watch.faults.begin(), watch.faults.end());
        if (played.raids_planted > 0) ++result.nights;
        if (!watch.intercepts.empty()) ++result.nights_engaged;
        result.kills += watch.night_fighter_kills;
        result.wilde_sau += static_cast<int>(watch.wilde_sau.size());
        result.british_losses += played.british_losses;
        result.transcript +=
            "week " + std::to_string(played.week) + ": raids " +
            std::to_string(played.raids_planted) + ", sorties " + std::to_string(played.sorties) +
            ", British lost " + std::to_string(played.british_losses) + " (" +
            std::to_string(watch.night_fighter_kills) + " to night fighters), German lost " +
            std::to_string(played.german_losses) + ", Gruppen sent " +
            std::to_string(watch.intercepts.size()) + ", Wilde Sau " +
            std::to_string(watch.wilde_sau.size()) + "\n";
    }
    return result;
}

// The British fly Main_Force_Raids against the German computer for the whole campaign: every
// week keeps the invariants, no order breaks a rule, the computer engages on most nights and
// its night fighters book British losses; the same seed plays the same campaign.
TEST(FighterControlCampaign, TheComputerFightsEveryNightOfASeededCampaign) {
    const Campaign_Played played = Play_Campaign("campaign");
    EXPECT_TRUE(played.faults.empty()) << joined(played.faults);
    EXPECT_EQ(played.nights, game::kLastWeek);
    EXPECT_GT(played.nights_engaged * 4, played.nights * 3)
        << "the computer engaged on " << played.nights_engaged << " of " << played.nights
        << " nights";
    EXPECT_GT(played.kills, 0) << "night fighters booked no British loss";
    EXPECT_GT(played.wilde_sau, 0) << "no Wilde Sau flew";
    EXPECT_GT(played.british_losses, 0);

    const Campaign_Played again = Play_Campaign("campaign-again");
    EXPECT_TRUE(played.transcript == again.transcript)
        << "one seed, two campaigns: " << first_difference(again.transcript, played.transcript);
}

// The early patrols go up before the first raid is plotted; the ground radar plots the raids
// within a pulse or two of their take-off, long before AI_Patrol_Pulse, unless British jamming
// has blinded it (a ground radar gap below -2). Then Gruppen patrol, and find the raids there.
// The Gruppen's areas, which choose who may patrol, come from the computer's planning turn.
TEST(FighterControlNight, WithTheGroundRadarJammedBlindTheEarlyPatrolsGoUp) {
    // Whether a patrol's die comes up on a given night depends on every roll before it: over a
    // dozen seeded nights some patrols must go up, and none breaks a rule.
    int nights_with_patrols = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        test_support::RulesHarness harness(Harness_Options("blind", seed));
        core::Game& game = harness.game;
        test_support::Campaign_Options options = Against_The_Computer();
        Night_Watch watch;
        options.before_pulse = [&watch](core::Game& g) { watch(g); };
        test_support::Start_Driven_Campaign(game, options, seed);
        // British Ground Radar countermeasures three levels ahead of German Ground Radar.
        game.Research_Level[1] = static_cast<int16_t>(game.Research_Level[5] + 3);
        test_support::Play_Week(game, options);
        EXPECT_TRUE(watch.faults.empty()) << joined(watch.faults);
        EXPECT_TRUE(watch.patrols.count(1) == 0) << "Gruppe 1 never patrols early";
        if (!watch.patrols.empty()) ++nights_with_patrols;
    }
    EXPECT_GT(nights_with_patrols, 0) << "no early patrol went up on any night";
}

// The first night of the campaign against the computer from kNightSeed, the opponent log open:
// what it leaves, as a readable text.
std::string Fly_Seeded_Night(core::Game& game) {
    const test_support::Campaign_Options options = Against_The_Computer();
    test_support::Start_Driven_Campaign(game, options, kNightSeed);
    game.Test_Level = 0;
    game.ai_log().open_in_memory();
    test_support::Play_Week(game, options);
    const simulation::testing_util::Night_Record record =
        simulation::testing_util::Record_Night(game);
    std::string text = "== Combat reports ==\n";
    for (const std::string& report : record.reports) {
        text += simulation::testing_util::masked(simulation::testing_util::readable(report)) + "\n";
    }
    text += "\n== Opponent log ==\n";
    for (const std::string& line : game.ai_log().lines()) {
        text += simulation::testing_util::readable(line) + "\n";
    }
    return text;
}

// One seeded night: the controllers direct the Gruppen the computer sent to the raids, and the
// night's reports and the computer's log are the stored ones.
// Set VARNMOOR_UPDATE_SNAPSHOTS=1 to store the text made now (after reading its change).
TEST(FighterControlNight, ASeededNightMatchesTheStoredReportsAndLog) {
    test_support::RulesHarness harness(Harness_Options("night", kNightSeed));
    const std::string made = Fly_Seeded_Night(harness.game);
    EXPECT_NE(made.find("Fighter controllers direct "), std::string::npos);
    EXPECT_NE(made.find("Intercepts!"), std::string::npos);
    EXPECT_EQ(harness.game.Current_Week, 2);

    test_support::RulesHarness again(Harness_Options("night-again", kNightSeed));
    EXPECT_TRUE(made == Fly_Seeded_Night(again.game)) << "one seed, one night";

    const fs::path stored = fs::path(VARNMOOR_TEST_DATA) / kNightFile;
    if (simulation::testing_util::updating()) {
        fs::create_directories(stored.parent_path());
        std::ofstream(stored, std::ios::binary) << made;
        GTEST_SKIP() << "stored " << stored;
    }
    ASSERT_TRUE(fs::exists(stored)) << "no stored night: run with VARNMOOR_UPDATE_SNAPSHOTS=1";
    EXPECT_TRUE(made == read_file(stored))
        << "the night differs from the stored one at " << first_difference(made, read_file(stored));
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace opponent::test
