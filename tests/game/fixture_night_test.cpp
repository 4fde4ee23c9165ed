// The fixture night: the saved game of tests/data/night with three raids planned, made from the
// starting scenario by the fixture's planner and kept byte for byte; and that night flown from a
// fixed seed, its transcript (combat reports, war diary, journal) kept byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "../simulation/night_transcript.h"
#include "../support/busy_night.h"
#include "../support/fixture_night.h"
#include "../support/rules_harness.h"
#include "core/game_messages.h"
#include "core/night_timers.h"
#include "core/random.h"
#include "core/save_game.h"
#include "core/save_game_text.h"
#include "core/text.h"
#include "core/utilities.h"
#include "core/views.h"
#include "game/load_game.h"
#include "game/night_driver.h"
#include "game/night_start.h"
#include "panels/logic/fighter_orders.h"

namespace simulation {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace fs = std::filesystem;
using testing_util::first_difference;
using testing_util::masked;
using testing_util::read_file;
using testing_util::readable;
using testing_util::report_text;
using testing_util::updating;

// What a file holds after the first `marker`, or all of it without one.
std::string read_after(const fs::path& path, std::string_view marker) {
    const std::string all = simulation::testing_util::read_file(path);
    const std::size_t at = all.find(marker);
    return at == std::string::npos ? all : all.substr(at + marker.size());
}

// The saved game after its first field, the path it was saved as.
std::string read_after_first_field(const fs::path& path) {
    return read_after(path, "\",");
}

// The saved game after its first line, which names the file it was saved as.
std::string read_after_path(const fs::path& path) {
    return read_after(path, "\n");
}

// A saved game without its last line when that carries the random generator: the stored fixture
// keeps none, so that the seed of each test decides what follows its load.
std::string without_generator(std::string text) {
    const std::string mark = "\r\n\"" + std::string(core::kGameFileMark) + "\",";
    const std::size_t at = text.rfind(mark);
    if (at != std::string::npos) text.resize(at + 2);
    return text;
}

fs::path stored_fixture() {
    return fs::path(VARNMOOR_TEST_DATA) / test_support::kFixtureNightFile;
}

// Set VARNMOOR_UPDATE_SNAPSHOTS=1 to store the fixture made now (after looking at its change).
TEST(FixtureNight, PlannerMakesTheStoredSavedGame) {
    test_support::RulesHarness made;
    test_support::Make_Fixture_Night(made.game);
    const fs::path written = made.folder.path() / "fixture_night.btl";
    ASSERT_TRUE(core::Save_Game_File(made.game, written));
    if (simulation::testing_util::updating()) {
        // The first field names the file saved; the stored copy names itself, not the
        // temporary folder it was made in.
        fs::create_directories(stored_fixture().parent_path());
        std::ofstream(stored_fixture(), std::ios::binary)
            << "\"fixture_night.btl\"," << without_generator(read_after_first_field(written));
        GTEST_SKIP() << "stored " << stored_fixture();
    }
    ASSERT_TRUE(fs::exists(stored_fixture()))
        << "no fixture at " << stored_fixture() << "; run with VARNMOOR_UPDATE_SNAPSHOTS=1";
    // Compared as a whole, so a change shows as one failure rather than a page of text.
    EXPECT_TRUE(without_generator(read_after_path(written)) == read_after_path(stored_fixture()))
        << "the planner no longer makes the stored fixture; look at the change, then run with "
           "VARNMOOR_UPDATE_SNAPSHOTS=1";
}

TEST(FixtureNight, StoredGameLoadsWithItsThreeRaidsManned) {
    test_support::RulesHarness loaded;
    ASSERT_TRUE(game::Load_Game_File(loaded.game, stored_fixture()));
    for (const test_support::Fixture_Raid& raid : test_support::kFixtureRaids) {
        SCOPED_TRACE(raid.name);
        const core::Mission& m = loaded.game.Missions[raid.slot];
        EXPECT_EQ(m.Name, raid.name);
        EXPECT_EQ(m.Mission_Type, raid.type);
        EXPECT_EQ(m.Takeoff_Pulse, raid.takeoff_pulse);
        EXPECT_GT(m.Target, 0);
        EXPECT_EQ(m.Unit_Count, raid.squadrons);
        EXPECT_GT(m.Aircraft, 0);
        EXPECT_GT(m.Fuel, 0);
    }
    EXPECT_EQ(loaded.game.Current_Week, 1);
}

// ---- The night flown -------------------------------------------------------------------------

// The fast game speed the player picks with the speed button; no video clip plays at it.
constexpr int16_t kFastSpeed = 200;
constexpr uint64_t kNightSeed = 1943;
// More timer events than a whole night of 96 pulses of 8 ticks needs.
constexpr int kMaxTimerEvents = 5000;
// Pulses a patrol of the fixture's Gruppen spends on station at the least: patrolling over its
// point, or chasing and attacking a raid it was directed to.
constexpr int kLeastStationPulses = 3;
constexpr const char* kTranscriptFile = "night/fixture_night_transcript.txt";

// The German player's patrol orders the night gets: the `nearest`-th Gruppe by its airfield's
// distance from the Main Force raid's route, sent on patrol over the route point nearest to it
// just before pulse `pulse` runs.
struct Patrol_Order {
    int pulse;
    int nearest;
};
constexpr std::array<Patrol_Order, 3> kPatrolOrders{{{10, 1}, {12, 2}, {20, 3}}};

// The German player's interceptions: from pulse `pulse` on, the first pulse raid `raid` is seen
// plotted by radar, the free twin-engine Gruppe based nearest it is committed against it.
struct Commit_Order {
    int raid;
    int pulse;
};
constexpr std::array<Commit_Order, 3> kCommitOrders{{{31, 14}, {32, 8}, {33, 12}}};

struct Point {
    float x;
    float y;
};

// The points of a British raid's route the Gruppen may patrol over: its waypoints and target.
std::vector<Point> route_points(const core::Mission& raid) {
    return {{raid.Waypoint1_X, raid.Waypoint1_Y}, {raid.Waypoint2_X, raid.Waypoint2_Y},
            {raid.Waypoint3_X, raid.Waypoint3_Y}, {raid.Waypoint4_X, raid.Waypoint4_Y},
            {raid.Waypoint5_X, raid.Waypoint5_Y}, {raid.Waypoint6_X, raid.Waypoint6_Y},
            {raid.Target_X, raid.Target_Y}};
}

float distance(const Point& a, const Point& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

struct Gruppe_Near_Route {
    int unit;
    float distance;
    Point over;
};

// The twin-engine German Gruppen in service with an airfield and aircraft ready, nearest the
// route first: the night fighters a player sends on patrol (single-engine Gruppen fly their own
// order).
std::vector<Gruppe_Near_Route> gruppen_near_route(const core::Game& game, int raid) {
    const std::vector<Point> route = route_points(game.Missions[raid]);
    std::vector<Gruppe_Near_Route> near;
    for (int unit : core::kGermanUnits) {
        const core::Unit& u = game.Units[unit];
        if (!core::Unit_Available(game, unit, core::kGerman) ||
            !core::kLocations.contains(u.Airfield) || u.AC_Ready[1] <= 0 ||
            core::Has_SingleEngine(game, unit))
            continue;
        const Point field{game.Targets[u.Airfield].X, game.Targets[u.Airfield].Y};
        const auto closest =
            std::min_element(route.begin(), route.end(), [&](const Point& a, const Point& b) {
                return distance(field, a) < distance(field, b);
            });
        near.push_back({unit, distance(field, *closest), *closest});
    }
    std::stable_sort(near.begin(), near.end(),
                     [](const auto& a, const auto& b) { return a.distance < b.distance; });
    return near;
}

// The loss counters of one British raid by cause: the British aircraft it lost and the German
// aircraft lost fighting it.
struct Raid_Counters {
    std::array<int, 6> british_destroyed{};
    std::array<int, 6> british_damaged{};
    std::array<int, 6> german_destroyed{};
    std::array<int, 6> german_damaged{};
    int british_destroyed_total = 0;

    bool operator==(const Raid_Counters&) const = default;
};

Raid_Counters counters_of(const core::Mission& m) {
    Raid_Counters c;
    for (int cause : core::kCauses) {
        const auto i = static_cast<std::size_t>(cause);
        c.british_destroyed[i] = m.British_Destroyed[cause];
        c.british_damaged[i] = m.British_Damaged[cause];
        c.german_destroyed[i] = m.German_Destroyed[cause];
        c.german_damaged[i] = m.German_Damaged[cause];
    }
    c.british_destroyed_total = m.British_Destroyed_Total;
    return c;
}

std::string counters_text(const Raid_Counters& c) {
    std::string text;
    const auto row = [&](const char* name, const std::array<int, 6>& by_cause) {
        text += name;
        for (int cause : core::kCauses) text += " " + std::to_string(by_cause[std::size_t(cause)]);
        text += ";";
    };
    row(" British destroyed", c.british_destroyed);
    row(" British damaged", c.british_damaged);
    row(" German destroyed", c.german_destroyed);
    row(" German damaged", c.german_damaged);
    return text + " British destroyed total " + std::to_string(c.british_destroyed_total);
}

// Every counter of the game that counts aircraft, losses, kills or sorties and is below 0, named
// where it is: missions, units, the turn's and the campaign's tallies.
std::vector<std::string> negative_counters(const core::Game& game) {
    std::vector<std::string> found;
    // The name is put together only for a counter found below 0: this runs after every report.
    const auto check = [&](const std::string& where, const char* name, int index, double value) {
        if (value >= 0) return;
        found.push_back(where + name + (index > 0 ? "[" + std::to_string(index) + "]" : "") +
                        " = " + std::to_string(value));
    };
    for (int slot : core::kMissionSlots) {
        const core::Mission& m = game.Missions[slot];
        const std::string at = "Missions[" + std::to_string(slot) + "].";
        check(at, "Aircraft", 0, m.Aircraft);
        check(at, "Attackers", 0, m.Attackers);
        check(at, "Unit_Count", 0, m.Unit_Count);
        check(at, "British_Destroyed_Total", 0, m.British_Destroyed_Total);
        check(at, "British_Damaged_Total", 0, m.British_Damaged_Total);
        check(at, "Contact_Count", 0, m.Contact_Count);
        check(at, "Intercepting_Units", 0, m.Intercepting_Units);
        for (int cause : core::kCauses) {
            check(at, "British_Destroyed", cause, m.British_Destroyed[cause]);
            check(at, "British_Damaged", cause, m.British_Damaged[cause]);
            check(at, "German_Destroyed", cause, m.German_Destroyed[cause]);
            check(at, "German_Damaged", cause, m.German_Damaged[cause]);
        }
    }
    for (int unit : core::kUnits) {
        const core::Unit& u = game.Units[unit];
        const std::string at = "Units[" + std::to_string(unit) + "].";
        for (int group : core::kGroups) {
            check(at, "AC_Ready", group, u.AC_Ready[group]);
            check(at, "AC_In_Repair", group, u.AC_In_Repair[group]);
            check(at, "AC_Damaged", group, u.AC_Damaged[group]);
        }
        check(at, "Total_Aircraft", 0, u.Total_Aircraft);
        check(at, "Aces", 0, u.Aces);
        check(at, "Total_Kills", 0, u.Total_Kills);
        check(at, "Total_Losses", 0, u.Total_Losses);
        check(at, "Total_Sorties", 0, u.Total_Sorties);
        check(at, "Night_Losses", 0, u.Night_Losses);
        check(at, "Night_Kills", 0, u.Night_Kills);
        check(at, "Attacks_Made", 0, u.Attacks_Made);
    }
    for (int cause : core::kCauses) {
        check("", "British_Destroyed", cause, game.British_Destroyed[cause]);
        check("", "British_Damaged", cause, game.British_Damaged[cause]);
        check("", "German_Destroyed", cause, game.German_Destroyed[cause]);
        check("", "German_Damaged", cause, game.German_Damaged[cause]);
    }
    check("", "Nachtjagd_Interceptions", 0, game.Nachtjagd_Interceptions);
    check("", "Nachtjagd_Attacks", 0, game.Nachtjagd_Attacks);
    check("", "British_Sorties", 0, game.British_Sorties);
    check("", "British_Losses", 0, game.British_Losses);
    check("", "British_Losses_Today", 0, game.British_Losses_Today);
    check("", "German_Losses", 0, game.German_Losses);
    check("", "German_Losses_Today", 0, game.German_Losses_Today);
    return found;
}

// The unit strength limits Check_Unit_Strength holds: ready and in repair together at most 12 in
// each Staffel of a Gruppe and 24 in group 1 of a squadron.
constexpr int kStaffelLimit = 12;
constexpr int kSquadronLimit = 24;

std::vector<std::string> units_beyond_limits(const core::Game& game) {
    std::vector<std::string> found;
    for (int unit : core::kUnits) {
        const core::Unit& u = game.Units[unit];
        const bool british = u.Side == core::kBritish;
        for (int group : core::kGroups) {
            if (british && group > 1) break;
            const int strength = u.AC_Ready[group] + u.AC_In_Repair[group];
            if (strength > (british ? kSquadronLimit : kStaffelLimit)) {
                found.push_back("Units[" + std::to_string(unit) + "] group " +
                                std::to_string(group) + " holds " + std::to_string(strength));
            }
        }
    }
    return found;
}

// A combat report as it was posted, with the counters of every British raid then in the air and
// the raid each German sortie was chasing.
struct Report_Seen {
    std::string text;
    std::map<int, Raid_Counters> raids;
    std::map<int, int> sortie_targets;
    // The night's interceptions and attacks by German units so far.
    int interceptions = 0;
    int attacks = 0;
};

// Watches the combat-report list as the main window would: each report posted is kept with the
// counters at that moment, so that every change of a counter can be laid against the report
// that tells of it.
class Report_Watcher : public core::MainWindowView {
public:
    explicit Report_Watcher(core::Game& game) : m_game(game) {}

    void combat_reports_changed(const core::CombatReportView&) override {
        // The list is also redrawn when it is cleared; only a new journalled report counts.
        if (m_game.Replay_Count == m_journalled) return;
        m_journalled = m_game.Replay_Count;
        const std::string& entry = m_game.Replay_List[static_cast<std::size_t>(m_journalled)];
        if (entry.rfind(m_report_type, 0) != 0) return;
        Report_Seen report{simulation::testing_util::report_text(entry),
                           {},
                           {},
                           m_game.Nachtjagd_Interceptions,
                           m_game.Nachtjagd_Attacks};
        for (int slot : core::kBritishRaids) {
            const core::Mission& m = m_game.Missions[slot];
            if (m.Side == core::kBritish) report.raids[slot] = counters_of(m);
        }
        for (int sortie : core::kGermanSorties) {
            report.sortie_targets[sortie] = m_game.Missions[sortie].Target_Mission;
        }
        for (const std::string& negative : negative_counters(m_game)) {
            faults.push_back("after \"" + report.text + "\": " + negative);
        }
        seen.push_back(std::move(report));
    }

    std::vector<Report_Seen> seen;
    std::vector<std::string> faults;

private:
    core::Game& m_game;
    int32_t m_journalled = 0;
    std::string m_report_type = core::Combat_Report_Message("").substr(0, 4);
};

// What one flown night leaves: its transcript and what the checks below look at.
struct Flown_Night {
    std::string transcript;
    std::vector<std::string> reports;
    std::vector<std::string> diary;
    // Every line of the diary file ended in CR LF, as the game writes its text files.
    bool diary_crlf = true;
    int week_after = 0;
    bool timers_off = false;
    // The Gruppen sent on patrol, by the order they were given.
    std::vector<int> patrolling;
    std::vector<std::string> patrolling_names;
    // Every phase each mission slot was seen in before a pulse, and the raids plotted by radar.
    std::map<int, std::set<int>> phases;
    std::set<int> plotted;
    // Pulses each German sortie began on station: patrolling, intercepting or attacking.
    std::map<int, int> station_pulses;
    // The Gruppe committed against each raid, by raid slot.
    std::map<int, int> committed;
    // The raid each squadron flew with, by unit.
    std::map<int, int> squadron_raids;
    // Every combat report with the counters it was posted at.
    std::vector<Report_Seen> seen;
    // Counters below 0 or units beyond their limits, where they were found: after a report, at
    // the end of a pulse, after the weekly turn.
    std::vector<std::string> faults;
};

// The fixture night from kNightSeed at the fast speed, the British player against the German
// orders above, until the night has ended and the weekly turn has run. The German side is the
// test's own, as a second player's: the computer commands no night fighters (its command is
// tested on its own in tests/opponent), so the night's combat is the orders' alone.
Flown_Night fly_fixture_night(const std::string& tag, uint64_t seed = kNightSeed) {
    test_support::HarnessOptions options;
    options.seed = seed;
    options.tag = tag;
    test_support::RulesHarness harness(options);
    core::Game& game = harness.game;
    Flown_Night flown;
    test_support::Start_Without_Windows(game);
    if (!game::Load_Game_File(game, stored_fixture())) {
        ADD_FAILURE() << "the fixture does not load";
        return flown;
    }
    game.Game_Mode = core::kModeComputer;
    game.Player_Side = core::kBritish;
    game.AI_Side = 0;
    game.Game_Running = true;
    game.Game_Speed = kFastSpeed;
    // The stored fixture holds no generator: the seed decides the night from here.
    core::Randomize(game, seed);
    for (int unit : core::kBritishUnits) {
        const int raid = game.Units[unit].Assigned_Mission;
        if (core::kBritishRaids.contains(raid)) flown.squadron_raids[unit] = raid;
    }
    Report_Watcher watcher(game);
    game.views().install(watcher);
    const auto check_state = [&](const core::Game& g, const std::string& when) {
        for (const std::string& fault : negative_counters(g)) {
            flown.faults.push_back(when + ": " + fault);
        }
        for (const std::string& fault : units_beyond_limits(g)) {
            flown.faults.push_back(when + ": " + fault);
        }
    };

    const std::vector<Gruppe_Near_Route> near = gruppen_near_route(game, 31);
    if (near.size() < kPatrolOrders.size()) {
        ADD_FAILURE() << "too few Gruppen near the Main Force raid's route";
        return flown;
    }

    std::vector<int> patrol_gruppen;
    for (std::size_t i = 0; i < kPatrolOrders.size(); ++i) patrol_gruppen.push_back(near[i].unit);

    game::Start_Execution(game);
    game::Run_Timers(game, kMaxTimerEvents, [&](core::Game& g) {
        // Saves and the first take-off put the speed back to normal; the player keeps it fast.
        g.Game_Speed = kFastSpeed;
        check_state(g, "after pulse " + std::to_string(g.Current_Pulse));
        for (int slot : core::kMissionSlots) {
            const core::Mission& m = g.Missions[slot];
            if (m.Activity != core::kActivityFree) flown.phases[slot].insert(m.Activity);
            if (m.Plotted > 0) flown.plotted.insert(slot);
            if (m.Activity == core::kActivityPatrolling ||
                m.Activity == core::kActivityIntercepting ||
                m.Activity == core::kActivityAttacking) {
                ++flown.station_pulses[slot];
            }
        }
        const int pulse = g.Current_Pulse + 1;
        for (const Patrol_Order& order : kPatrolOrders) {
            if (order.pulse != pulse) continue;
            const Gruppe_Near_Route& gruppe = near[static_cast<std::size_t>(order.nearest - 1)];
            flown.patrolling.push_back(gruppe.unit);
            flown.patrolling_names.push_back(core::Trim(g.Units[gruppe.unit].Name.str()));
            panels::Order_Fighter_Mission(g, gruppe.unit, 0, gruppe.over.x, gruppe.over.y,
                                          panels::kOrderCodePatrol);
        }
        for (const Commit_Order& order : kCommitOrders) {
            const core::Mission& raid = g.Missions[order.raid];
            if (pulse < order.pulse || flown.committed.contains(order.raid) || raid.Plotted <= 0 ||
                raid.Activity != core::kActivityFlying)
                continue;
            const int gruppe = test_support::Free_Gruppe_Nearest(g, order.raid, patrol_gruppen);
            if (gruppe == 0) continue;
            flown.committed[order.raid] = gruppe;
            panels::Commit_Interceptors(g, gruppe, order.raid);
        }
    });
    game.views().remove(static_cast<const core::MainWindowView&>(watcher));
    check_state(game, "after the weekly turn");
    flown.seen = std::move(watcher.seen);
    flown.faults.insert(flown.faults.end(), watcher.faults.begin(), watcher.faults.end());
    flown.week_after = game.Current_Week;
    flown.timers_off = !core::Timer_On(game.state(), core::NightTimer::Game) &&
                       !core::Timer_On(game.state(), core::NightTimer::Test);

    testing_util::Night_Record night = testing_util::Record_Night(game);
    flown.transcript = std::move(night.transcript);
    flown.reports = std::move(night.reports);
    flown.diary = std::move(night.diary);
    flown.diary_crlf = night.diary_crlf;
    return flown;
}

bool contains(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

// Set VARNMOOR_UPDATE_SNAPSHOTS=1 to store the transcript made now (after reading its change).
TEST(FixtureNight, FlownNightMatchesTheStoredTranscriptAndRepeats) {
    const Flown_Night first = fly_fixture_night("first");
    const Flown_Night second = fly_fixture_night("second");
    ASSERT_FALSE(first.transcript.empty());
    EXPECT_TRUE(first.transcript == second.transcript)
        << "two nights from one seed differ; "
        << simulation::testing_util::first_difference(second.transcript, first.transcript);

    const fs::path stored = fs::path(VARNMOOR_TEST_DATA) / kTranscriptFile;
    if (simulation::testing_util::updating()) {
        std::ofstream(stored, std::ios::binary) << first.transcript;
        GTEST_SKIP() << "stored " << stored;
    }
    ASSERT_TRUE(fs::exists(stored))
        << "no transcript at " << stored << "; run with VARNMOOR_UPDATE_SNAPSHOTS=1";
    EXPECT_TRUE(first.transcript == simulation::testing_util::read_file(stored))
        << "the night no longer makes the stored transcript at "
        << simulation::testing_util::first_difference(first.transcript,
                                                      simulation::testing_util::read_file(stored))
        << "\nread the change, then run with VARNMOOR_UPDATE_SNAPSHOTS=1 to store it";
}

bool seen(const Flown_Night& night, int slot, int first_phase, int last_phase) {
    const auto found = night.phases.find(slot);
    if (found == night.phases.end()) return false;
    const std::set<int>& phases = found->second;
    const auto at = phases.lower_bound(first_phase);
    return at != phases.end() && *at <= last_phase;
}

// The night reads as a night: the raids take off, assemble, fly and are plotted by radar; the
// Gruppen sent on patrol take off, patrol, turn home, land and refuel; every flight comes home,
// the night ends by itself and the weekly turn moves on to week 2.
TEST(FixtureNight, FlownNightTakesEveryFlightOutAndHome) {
    const Flown_Night night = fly_fixture_night("story");
    EXPECT_TRUE(night.timers_off);
    EXPECT_EQ(night.week_after, 2);
    EXPECT_TRUE(night.diary_crlf);
    ASSERT_FALSE(night.reports.empty());
    EXPECT_EQ(night.reports.back(), "All air units have landed!");

    for (const test_support::Fixture_Raid& raid : test_support::kFixtureRaids) {
        SCOPED_TRACE(std::string("Raid ") + raid.name);
        EXPECT_TRUE(
            seen(night, raid.slot, core::kActivityTakingOff, core::kActivityAssemblingLast));
        EXPECT_TRUE(seen(night, raid.slot, core::kActivityFlying, core::kActivityFlying));
        EXPECT_TRUE(contains(night.reports, std::string("Raid ") + raid.name + " has landed!"));
        EXPECT_TRUE(contains(night.diary, "******************************Raid " +
                                              std::string(raid.name) +
                                              "******************************"));
    }
    EXPECT_TRUE(night.plotted.contains(test_support::kFixtureRaids[0].slot))
        << "the Main Force raid was never plotted by radar";

    ASSERT_EQ(night.patrolling.size(), kPatrolOrders.size());
    for (std::size_t i = 0; i < night.patrolling.size(); ++i) {
        const int unit = night.patrolling[i];
        const std::string& name = night.patrolling_names[i];
        SCOPED_TRACE(name);
        EXPECT_TRUE(seen(night, unit, core::kActivityTakingOff, core::kActivityTakingOff));
        // A sortie with its aircraft's range stays on station a while before its fuel runs
        // short; contact with a raid on its way turns the patrol into a chase.
        EXPECT_GE(night.station_pulses.count(unit) ? night.station_pulses.at(unit) : 0,
                  kLeastStationPulses);
        EXPECT_TRUE(seen(night, unit, core::kActivityFlyingHome, core::kActivityLandingLast));
        EXPECT_TRUE(seen(night, unit, core::kActivityLanded + 1, 99)) << "never refuelled";
        EXPECT_TRUE(contains(night.diary, name + " has landed."));
    }
}

// ---- The night's losses laid against its reports ---------------------------------------------

// A combat report of one aircraft destroyed or damaged, with whose it was and by what cause.
struct Loss_Told {
    int unit = 0;
    int cause = 0;
    bool destroyed = false;
};

int unit_named(const core::Game& game, const std::string& name) {
    for (int unit : core::kUnits) {
        if (core::Trim(game.Units[unit].Name.view()) == name) return unit;
    }
    return 0;
}

// Reads a report of a single loss: "<type> destroys|damages a <type> from <unit>" (a night
// fighter's; ending in "!" when a bomber's gunners fired, in " using schräge musik!" with the
// upward guns), "An ace shoots down|damages a ...", "Day fighter destroys|damages a ..." and
// "<unit> <type> crashes during landing and is destroyed|damaged!".
std::optional<Loss_Told> loss_told(const core::Game& game, std::string text) {
    static const std::string kUpward = " using schr\xE4ge musik!";
    static const std::string kLanding = " crashes during landing and is ";
    while (!text.empty() && text.front() == ' ') text.erase(0, 1);
    if (const std::size_t at = text.find(kLanding); at != std::string::npos) {
        for (int unit : core::kUnits) {
            const std::string name = core::Trim(game.Units[unit].Name.view());
            if (!name.empty() && text.rfind(name + " ", 0) == 0) {
                return Loss_Told{unit, core::kCauseLanding,
                                 text.substr(at + kLanding.size()) == "destroyed!"};
            }
        }
        return std::nullopt;
    }
    const bool destroyed = text.find(" destroys a ") != std::string::npos ||
                           text.rfind("An ace shoots down a ", 0) == 0;
    const bool damaged = text.find(" damages a ") != std::string::npos;
    const std::size_t from = text.rfind(" from ");
    if ((!destroyed && !damaged) || from == std::string::npos) return std::nullopt;
    std::string name = text.substr(from + 6);
    bool gunners = false;
    if (name.size() > kUpward.size() &&
        name.compare(name.size() - kUpward.size(), kUpward.size(), kUpward) == 0) {
        name.erase(name.size() - kUpward.size());
    } else if (!name.empty() && name.back() == '!') {
        name.pop_back();
        gunners = true;
    }
    const int unit = unit_named(game, name);
    if (unit == 0) return std::nullopt;
    int cause = core::kCauseNightFighter;
    if (text.rfind("Day fighter ", 0) == 0) {
        cause = core::kCauseDayFighter;
    } else if (gunners) {
        cause = core::kCauseBomberFire;
    }
    return Loss_Told{unit, cause, destroyed};
}

// Reads "Flak at <place> shoots down <n> aircraft!" or "... damages <n> aircraft!".
struct Flak_Told {
    std::string place;
    bool shot_down = false;
    int count = 0;
};
std::optional<Flak_Told> flak_told(const std::string& text) {
    static const std::regex kFlak(R"(^Flak at (.+) (shoots down|damages) +(\d+) aircraft!$)");
    std::smatch match;
    if (!std::regex_match(text, match, kFlak)) return std::nullopt;
    return Flak_Told{match[1], match[2] == "shoots down", std::stoi(match[3])};
}

// The war diary's report of raid `name`: the numbers of its lines, from its frame on.
std::map<std::string, std::vector<int>> raid_report_numbers(const std::vector<std::string>& diary,
                                                            const std::string& name) {
    const std::string frame(30, '*');
    std::map<std::string, std::vector<int>> numbers;
    const auto start = std::find(diary.begin(), diary.end(), frame + "Raid " + name + frame);
    if (start == diary.end()) return numbers;
    std::string section;
    for (auto line = start + 1; line != diary.end() && line != start + 28; ++line) {
        const std::size_t colon = line->find(':');
        if (colon == std::string::npos) continue;
        std::string label = core::Trim(line->substr(0, colon));
        const std::string value = core::Trim(line->substr(colon + 1));
        if (line->front() != ' ') {
            section = label;
        } else {
            label = section + " / " + label;
        }
        if (!value.empty() && std::isdigit(static_cast<unsigned char>(value.front()))) {
            numbers[label].push_back(std::stoi(value));
        }
    }
    return numbers;
}

// Lays every change of the British raids' loss counters against the reports of the night and
// returns each raid's counters as the reports account for them; failures are test failures.
//
// Each report is kept with the counters of that moment (Report_Watcher), and a report of one
// loss is posted right after the loss is booked, so the counters may have moved since the last
// report of a loss by exactly what that report tells: one aircraft of the squadron's (or the
// Gruppe's) raid, of its cause, destroyed or damaged. A destroyed aircraft that had been damaged
// takes its damaged booking back, from the night fighters' counter before the flak's, so a kill
// may also lower one of those by one. Flak makes no report of each hit but one tally a place
// and raid: "shoots down n" then "damages m". Those n kills and m damages must have moved the
// flak counters of exactly one raid and no other counter but up to n take-backs. Reports of
// anything else (a unit or a raid wiped out, the night's events) move no counter of their own;
// they may fall between flak's hits, so nothing is compared at them.
std::map<int, Raid_Counters> account_for_losses(const Flown_Night& night, const core::Game& game) {
    std::map<int, Raid_Counters> told;
    std::map<int, Raid_Counters> actual;
    for (const test_support::Fixture_Raid& raid : test_support::kFixtureRaids) {
        told[raid.slot] = Raid_Counters{};
        actual[raid.slot] = Raid_Counters{};
    }
    // Up to `most` damaged bookings taken back, each from cause `first` while it holds any, only
    // then from `second`.
    const auto take_back_damaged = [](std::array<int, 6>& told_damaged,
                                      const std::array<int, 6>& now, int first, int second,
                                      int most) {
        const auto a = static_cast<std::size_t>(first);
        const auto b = static_cast<std::size_t>(second);
        const int from_first = told_damaged[a] - now[a];
        const int from_second = told_damaged[b] - now[b];
        EXPECT_GE(from_first, 0);
        EXPECT_GE(from_second, 0);
        EXPECT_LE(from_first + from_second, most);
        if (from_second > 0) {
            EXPECT_EQ(from_first, told_damaged[a])
                << "a damaged booking taken back from cause " << second << " while cause " << first
                << " still held one";
        }
        told_damaged[a] -= std::max(from_first, 0);
        told_damaged[b] -= std::max(from_second, 0);
    };
    for (std::size_t i = 0; i < night.seen.size(); ++i) {
        const Report_Seen& report = night.seen[i];
        SCOPED_TRACE("report " + std::to_string(i + 1) + ": " + report.text);
        for (const auto& [slot, counters] : report.raids) {
            if (told.contains(slot)) actual[slot] = counters;
            EXPECT_EQ(counters.british_destroyed_total,
                      std::accumulate(counters.british_destroyed.begin(),
                                      counters.british_destroyed.end(), 0))
                << "raid slot " << slot;
        }
        int raid = 0;
        if (const std::optional<Loss_Told> loss = loss_told(game, report.text)) {
            const bool british = game.Units[loss->unit].Side == core::kBritish;
            if (british) {
                raid = night.squadron_raids.contains(loss->unit)
                           ? night.squadron_raids.at(loss->unit)
                           : 0;
            } else if (loss->cause != core::kCauseLanding) {
                raid = report.sortie_targets.at(loss->unit);
            }
            if (!told.contains(raid)) {
                // A German sortie's own landing is booked to itself, not to a raid.
                EXPECT_TRUE(!british && loss->cause == core::kCauseLanding)
                    << "a loss no raid of the night accounts for";
                continue;
            }
            Raid_Counters& t = told[raid];
            const Raid_Counters& now = report.raids.at(raid);
            const auto c = static_cast<std::size_t>(loss->cause);
            if (british) {
                ++(loss->destroyed ? t.british_destroyed : t.british_damaged)[c];
                if (loss->destroyed) {
                    ++t.british_destroyed_total;
                    take_back_damaged(t.british_damaged, now.british_damaged,
                                      core::kCauseNightFighter, core::kCauseFlak, 1);
                }
            } else {
                ++(loss->destroyed ? t.german_destroyed : t.german_damaged)[c];
                if (loss->destroyed) {
                    take_back_damaged(t.german_damaged, now.german_damaged,
                                      core::kCauseNightFighter, core::kCauseBomberFire, 1);
                }
            }
        } else if (const std::optional<Flak_Told> flak = flak_told(report.text)) {
            int shot_down = flak->shot_down ? flak->count : 0;
            int damaged = flak->shot_down ? 0 : flak->count;
            const Report_Seen* last = &report;
            if (flak->shot_down && i + 1 < night.seen.size()) {
                const std::optional<Flak_Told> next = flak_told(night.seen[i + 1].text);
                if (next && !next->shot_down && next->place == flak->place) {
                    damaged = next->count;
                    last = &night.seen[++i];
                    for (const auto& [slot, counters] : last->raids) {
                        if (told.contains(slot)) actual[slot] = counters;
                    }
                }
            }
            const auto hit = static_cast<std::size_t>(core::kCauseFlak);
            for (const auto& [slot, counters] : last->raids) {
                if (!told.contains(slot)) continue;
                const Raid_Counters& t = told[slot];
                if (counters.british_destroyed[hit] - t.british_destroyed[hit] == shot_down &&
                    (shot_down > 0 ||
                     counters.british_damaged[hit] - t.british_damaged[hit] == damaged)) {
                    EXPECT_EQ(raid, 0) << "two raids could have met this flak";
                    raid = slot;
                }
            }
            if (raid == 0) {
                ADD_FAILURE() << "no raid's flak counters moved by what the flak reports";
                continue;
            }
            Raid_Counters& t = told[raid];
            t.british_destroyed[hit] += shot_down;
            t.british_destroyed_total += shot_down;
            t.british_damaged[hit] += damaged;
            take_back_damaged(t.british_damaged, last->raids.at(raid).british_damaged,
                              core::kCauseNightFighter, core::kCauseFlak, shot_down);
        } else {
            continue;
        }
        // After a report of losses every raid's counters are what the reports so far tell.
        for (const auto& [slot, t] : told) {
            // A raid that has landed has left its slot; its last counters are checked below.
            if (!night.seen[i].raids.contains(slot)) continue;
            const Raid_Counters& now = night.seen[i].raids.at(slot);
            EXPECT_TRUE(now == t) << "raid slot " << slot << "\n  counted:" << counters_text(now)
                                  << "\n  told:   " << counters_text(t);
        }
    }
    for (const auto& [slot, t] : told) {
        SCOPED_TRACE("raid slot " + std::to_string(slot) + " at its last report");
        EXPECT_TRUE(actual[slot] == t)
            << "\n  counted:" << counters_text(actual[slot]) << "\n  told:   " << counters_text(t);
    }
    return told;
}

// A check over the night: each raid's per-cause counters equal what its combat reports say,
// and its raid report in the war diary prints them; no counter anywhere goes below 0.
TEST(FixtureNight, EveryRaidsLossCountersEqualItsReports) {
    const Flown_Night night = fly_fixture_night("ledger");
    test_support::RulesHarness names;
    test_support::Start_Without_Windows(names.game);
    ASSERT_TRUE(game::Load_Game_File(names.game, stored_fixture()));
    for (const std::string& fault : night.faults) ADD_FAILURE() << fault;

    ASSERT_EQ(night.committed.size(), kCommitOrders.size()) << "a raid had no Gruppe sent";
    const std::map<int, Raid_Counters> told = account_for_losses(night, names.game);
    int british_losses = 0;
    int german_losses = 0;
    for (const test_support::Fixture_Raid& raid : test_support::kFixtureRaids) {
        SCOPED_TRACE(std::string("Raid ") + raid.name);
        const Raid_Counters& t = told.at(raid.slot);
        british_losses += t.british_destroyed_total;
        for (int n : t.german_destroyed) german_losses += n;
        const auto at = [](const std::array<int, 6>& by_cause, int cause) {
            return by_cause[static_cast<std::size_t>(cause)];
        };
        auto numbers = raid_report_numbers(night.diary, raid.name);
        ASSERT_FALSE(numbers.empty()) << "no raid report in the war diary";
        const std::vector<std::pair<std::string, int>> expected{
            {"RAF Aircraft Destroyed", t.british_destroyed_total},
            {"RAF Aircraft Destroyed / Flak", at(t.british_destroyed, core::kCauseFlak)},
            {"RAF Aircraft Destroyed / Nightfighter",
             at(t.british_destroyed, core::kCauseNightFighter) +
                 at(t.british_destroyed, core::kCauseBomberFire)},
            {"RAF Aircraft Destroyed / Day Fighter",
             at(t.british_destroyed, core::kCauseDayFighter)},
            {"RAF Aircraft Destroyed / Landing", at(t.british_destroyed, core::kCauseLanding)},
            {"RAF Aircraft Damaged / Flak", at(t.british_damaged, core::kCauseFlak)},
            {"RAF Aircraft Damaged / Nightfighter",
             at(t.british_damaged, core::kCauseNightFighter) +
                 at(t.british_damaged, core::kCauseBomberFire)},
            {"RAF Aircraft Damaged / Day Fighter", at(t.british_damaged, core::kCauseDayFighter)},
            {"RAF Aircraft Damaged / Landing", at(t.british_damaged, core::kCauseLanding)},
            {"German Aircraft Destroyed / Bomber Fire",
             at(t.german_destroyed, core::kCauseBomberFire)},
            {"German Aircraft Destroyed / Nightfighters",
             at(t.german_destroyed, core::kCauseNightFighter)},
            {"German Aircraft Damaged / Bomber Fire", at(t.german_damaged, core::kCauseBomberFire)},
            {"German Aircraft Damaged / Nightfighters",
             at(t.german_damaged, core::kCauseNightFighter)},
        };
        for (const auto& [label, value] : expected) {
            SCOPED_TRACE(label);
            ASSERT_EQ(numbers[label].size(), 1u);
            EXPECT_EQ(numbers[label].front(), value);
        }
    }
    // The night has combat: the raids lose aircraft and so do the Gruppen that attack them.
    EXPECT_GT(british_losses, 0);
    EXPECT_GT(german_losses, 0);
}

// Each raid's report tells the interceptions and attacks made on that raid alone: together they
// are the night's totals, however many raids were met and whichever reports first.
TEST(FixtureNight, EachRaidReportsItsOwnInterceptionsAndAttacks) {
    const Flown_Night night = fly_fixture_night("shares");
    int night_interceptions = 0;
    int night_attacks = 0;
    for (const Report_Seen& report : night.seen) {
        night_interceptions = std::max(night_interceptions, report.interceptions);
        night_attacks = std::max(night_attacks, report.attacks);
    }
    ASSERT_GT(night_attacks, 0) << "the night has no German attack to share out";
    int interceptions = 0;
    int attacks = 0;
    int raids_met = 0;
    for (const test_support::Fixture_Raid& raid : test_support::kFixtureRaids) {
        SCOPED_TRACE(std::string("Raid ") + raid.name);
        auto numbers = raid_report_numbers(night.diary, raid.name);
        ASSERT_EQ(numbers["Nachtjagd Interceptions"].size(), 1u);
        ASSERT_EQ(numbers["Nachtjagd Attacks"].size(), 1u);
        interceptions += numbers["Nachtjagd Interceptions"].front();
        attacks += numbers["Nachtjagd Attacks"].front();
        if (numbers["Nachtjagd Interceptions"].front() > 0) ++raids_met;
    }
    EXPECT_EQ(interceptions, night_interceptions);
    EXPECT_EQ(attacks, night_attacks);
    EXPECT_GT(raids_met, 1) << "the shares of one raid alone prove nothing";
}

// 20 nights from 20 seeds: every unit stays within its limits and every counter at 0 or above,
// after every report, at the end of every pulse and after the weekly turn; and each night's
// raids account for their losses as above.
TEST(FixtureNight, TwentySeedsKeepUnitsWithinLimitsAndCountersAtZeroOrAbove) {
    constexpr uint64_t kFirstSeed = 1;
    constexpr int kSeeds = 20;
    test_support::RulesHarness names;
    test_support::Start_Without_Windows(names.game);
    ASSERT_TRUE(game::Load_Game_File(names.game, stored_fixture()));
    int nights_with_kills = 0;
    for (uint64_t seed = kFirstSeed; seed < kFirstSeed + kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Flown_Night night = fly_fixture_night("seed" + std::to_string(seed), seed);
        EXPECT_EQ(night.week_after, 2);
        for (const std::string& fault : night.faults) ADD_FAILURE() << fault;
        int losses = 0;
        for (const auto& [slot, t] : account_for_losses(night, names.game)) {
            losses += t.british_destroyed_total;
        }
        if (losses > 0) ++nights_with_kills;
    }
    EXPECT_GT(nights_with_kills, kSeeds / 2);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace simulation
