// A whole night of the starting scenario: a dozen raids planned, the Gruppen sent against each
// raid as radar plots it, flown from a fixed seed through take-off, contact, combat, bombing,
// landing and the night's aftermath to the next week's planning. Its transcript (combat reports,
// war diary with the Force Recovery phase, journal) is kept byte for byte; the save the night
// leaves gives back every result; and nights from twenty seeds keep the night's invariants.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../simulation/night_invariants.h"
#include "../simulation/night_transcript.h"
#include "../support/busy_night.h"
#include "../support/rules_harness.h"
#include "core/night_timers.h"
#include "core/random.h"
#include "core/save_game.h"
#include "game/load_game.h"
#include "game/night_driver.h"
#include "game/night_start.h"

namespace simulation {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace fs = std::filesystem;
using testing_util::first_difference;
using testing_util::read_file;

constexpr int kRaids = 12;
constexpr int kGruppenPerRaid = 1;
constexpr uint64_t kNightSeed = 1944;
// The fast game speed the player picks with the speed button; no video clip plays at it.
constexpr int16_t kFastSpeed = 200;
// More timer events than a whole night of 96 pulses of 8 ticks needs.
constexpr int kMaxTimerEvents = 5000;
constexpr const char* kTranscriptFile = "night/whole_night_transcript.txt";

// A game of a busy night, planned and not yet flown.
struct Planned_Night {
    explicit Planned_Night(const std::string& tag, uint64_t seed) : harness(options(tag, seed)) {
        manned = test_support::Make_Busy_Night(harness.game, kRaids);
        core::Game& game = harness.game;
        game.Game_Running = true;
        game.Game_Speed = kFastSpeed;
        // The planning drew nothing the night depends on: the seed decides it from here.
        core::Randomize(game, seed);
    }

    static test_support::HarnessOptions options(const std::string& tag, uint64_t seed) {
        test_support::HarnessOptions o;
        o.seed = seed;
        o.tag = tag;
        return o;
    }

    test_support::RulesHarness harness;
    int manned = 0;
};

// What a flown busy night leaves.
struct Flown {
    std::unique_ptr<Planned_Night> night;
    testing_util::Night_Record record;
    int sorties = 0;
    int week_after = 0;
    bool timers_off = false;
    // Counters below 0 or units beyond their limits, where they were found.
    std::vector<std::string> faults;
};

Flown fly(const std::string& tag, uint64_t seed) {
    Flown flown;
    flown.night = std::make_unique<Planned_Night>(tag, seed);
    core::Game& game = flown.night->harness.game;
    test_support::Busy_Night_Orders orders(kGruppenPerRaid);
    const auto check = [&](const core::Game& g, const std::string& when) {
        for (const auto& found :
             {testing_util::unit_limit_violations(g), testing_util::negative_counter_violations(g),
              testing_util::raid_result_violations(g)}) {
            for (const std::string& fault : found) flown.faults.push_back(when + ": " + fault);
        }
    };
    game::Start_Execution(game);
    game::Run_Timers(game, kMaxTimerEvents, [&](core::Game& g) {
        // Saves and the first take-off put the speed back to normal; the player keeps it fast.
        g.Game_Speed = kFastSpeed;
        check(g, "before pulse " + std::to_string(g.Current_Pulse + 1));
        orders(g);
    });
    check(game, "after the weekly turn");
    flown.record = testing_util::Record_Night(game);
    flown.sorties = orders.sorties();
    flown.week_after = game.Current_Week;
    flown.timers_off = !core::Timer_On(game.state(), core::NightTimer::Game) &&
                       !core::Timer_On(game.state(), core::NightTimer::Test);
    return flown;
}

fs::path after_action_file(const core::Game& game) {
    return game.data_folder() / "Saved Games" / "AAR.btl";
}

bool diary_has(const testing_util::Night_Record& record, const std::string& text) {
    return std::any_of(record.diary.begin(), record.diary.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    });
}

bool reports_have(const testing_util::Night_Record& record, const std::string& text) {
    return std::any_of(record.reports.begin(), record.reports.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    });
}

// The night plays out end to end: every raid manned, Gruppen sent against them, bombs fall,
// flights land, the aftermath is written to the diary, the night's save is made, and the weekly
// turn brings week 2 with the night's timers off. Its transcript is the stored one.
// Set VARNMOOR_UPDATE_SNAPSHOTS=1 to store the transcript made now (after reading its change).
TEST(WholeNight, PlaysOutEndToEndAndMatchesTheStoredTranscript) {
    const Flown flown = fly("whole", kNightSeed);
    const core::Game& game = flown.night->harness.game;
    EXPECT_EQ(flown.night->manned, kRaids);
    EXPECT_GE(flown.sorties, kRaids / 2);
    EXPECT_TRUE(flown.faults.empty()) << testing_util::joined(flown.faults);
    EXPECT_EQ(flown.week_after, 2);
    EXPECT_TRUE(flown.timers_off);
    EXPECT_GE(game.Raid_Result_Count, kRaids);
    for (int slot : core::kMissionSlots) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        EXPECT_EQ(game.Missions[slot].Activity, core::kActivityFree);
    }
    EXPECT_TRUE(reports_have(flown.record, "bomb")) << "no raid bombed its target";
    EXPECT_TRUE(diary_has(flown.record, "Force Recovery")) << "no Force Recovery phase";
    EXPECT_TRUE(flown.record.diary_crlf);
    EXPECT_TRUE(fs::exists(after_action_file(game)));

    const fs::path stored = fs::path(VARNMOOR_TEST_DATA) / kTranscriptFile;
    if (testing_util::updating()) {
        std::ofstream(stored, std::ios::binary) << flown.record.transcript;
        GTEST_SKIP() << "stored " << stored;
    }
    ASSERT_TRUE(fs::exists(stored)) << "no stored transcript: run with VARNMOOR_UPDATE_SNAPSHOTS=1";
    EXPECT_TRUE(flown.record.transcript == simulation::testing_util::read_file(stored))
        << "the night differs from the stored transcript at "
        << simulation::testing_util::first_difference(flown.record.transcript,
                                                      simulation::testing_util::read_file(stored));
}

// The save made as the night ends, loaded into a fresh game, gives back every result the night
// recorded and every location's damage; saved and loaded again, it stays the same file. (A load
// gives the German sortie slots the type of their Gruppe, so the first save differs from its
// reload there.)
TEST(WholeNight, AfterActionSaveGivesBackEveryResult) {
    const Flown flown = fly("aar", kNightSeed);
    const core::Game& game = flown.night->harness.game;
    const fs::path saved = after_action_file(game);
    ASSERT_TRUE(fs::exists(saved));

    test_support::RulesHarness fresh(Planned_Night::options("aar-loaded", 1));
    test_support::Start_Without_Windows(fresh.game);
    ASSERT_TRUE(game::Load_Game_File(fresh.game, saved));
    EXPECT_EQ(fresh.game.Raid_Result_Count, game.Raid_Result_Count);
    ASSERT_EQ(fresh.game.Raid_Results.size(), game.Raid_Results.size());
    for (std::size_t r = 1; r < game.Raid_Results.size(); ++r) {
        SCOPED_TRACE("result " + std::to_string(r));
        EXPECT_TRUE(fresh.game.Raid_Results[r] == game.Raid_Results[r]);
    }
    for (int t : core::kLocations) {
        SCOPED_TRACE("location " + std::to_string(t));
        EXPECT_EQ(fresh.game.Targets[t].Intact_Acres, game.Targets[t].Intact_Acres);
        EXPECT_EQ(fresh.game.Targets[t].Status, game.Targets[t].Status);
    }
    EXPECT_EQ(fresh.game.Area_Destroyed, game.Area_Destroyed);

    // Saved again and loaded once more, the game is the same file: nothing the load gave back
    // is lost or changed by a further round.
    const fs::path again = fresh.game.data_folder() / "again.btl";
    game::Game_File(fresh.game, core::kGameFileSave, again);
    test_support::RulesHarness twice(Planned_Night::options("aar-twice", 1));
    test_support::Start_Without_Windows(twice.game);
    ASSERT_TRUE(game::Load_Game_File(twice.game, again));
    const fs::path third = twice.game.data_folder() / "third.btl";
    game::Game_File(twice.game, core::kGameFileSave, third);
    // The first field names the file the game was saved as.
    const auto after_path = [](const std::string& file) { return file.substr(file.find("\",")); };
    const std::string second = after_path(simulation::testing_util::read_file(again));
    const std::string last = after_path(simulation::testing_util::read_file(third));
    EXPECT_TRUE(second == last) << "saved again, the game differs at "
                                << simulation::testing_util::first_difference(last, second);
}

// Nights from twenty seeds keep the invariants: while they fly and after the weekly turn, no
// unit beyond its limits and no counter below 0; and as the night ends (its save), each airfield
// and its unit name each other, at most 15 result records, and Area_Destroyed grew by what the
// cities lost.
TEST(WholeNight, TwentySeedsKeepTheInvariants) {
    constexpr uint64_t kFirstSeed = 100;
    constexpr uint64_t kSeeds = 20;
    for (uint64_t seed = kFirstSeed; seed < kFirstSeed + kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::string tag = "seed" + std::to_string(seed);
        const Flown flown = fly(tag, seed);
        EXPECT_TRUE(flown.faults.empty()) << testing_util::joined(flown.faults);
        EXPECT_EQ(flown.week_after, 2);

        const Planned_Night before(tag + "-before", seed);
        test_support::RulesHarness ended(Planned_Night::options(tag + "-ended", seed));
        test_support::Start_Without_Windows(ended.game);
        ASSERT_TRUE(game::Load_Game_File(ended.game, after_action_file(flown.night->harness.game)));
        const testing_util::Violations found =
            testing_util::night_violations(before.harness.game, ended.game);
        EXPECT_TRUE(found.empty()) << testing_util::joined(found);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace simulation
