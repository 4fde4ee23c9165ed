// The fixture night: the saved game of tests/data/night with three raids planned, made from the
// starting scenario by the fixture's planner and kept byte for byte; and that night flown from a
// fixed seed, its transcript (combat reports, war diary, journal) kept byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../support/fixture_night.h"
#include "../support/rules_harness.h"
#include "campaign/night_start.h"
#include "core/game_messages.h"
#include "core/night_timers.h"
#include "core/random.h"
#include "core/save_game.h"
#include "core/text.h"
#include "core/utilities.h"
#include "simulation/fighter_orders.h"
#include "simulation/night_driver.h"

namespace simulation {
namespace {

namespace fs = std::filesystem;

bool updating() {
    const char* update = std::getenv("VARNMOOR_UPDATE_SNAPSHOTS");
    return update && std::string(update) == "1";
}

// The saved game after its first field, the path it was saved as.
std::string read_after_first_field(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string all = bytes.str();
    const std::size_t end = all.find("\",");
    return end == std::string::npos ? all : all.substr(end + 2);
}

// The saved game after its first line, which names the file it was saved as.
std::string read_after_path(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string all = bytes.str();
    const std::size_t end = all.find('\n');
    return end == std::string::npos ? all : all.substr(end + 1);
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
    if (updating()) {
        // The first field names the file saved; the stored copy names itself, not the
        // temporary folder it was made in.
        fs::create_directories(stored_fixture().parent_path());
        std::ofstream(stored_fixture(), std::ios::binary)
            << "\"fixture_night.btl\"," << read_after_first_field(written);
        GTEST_SKIP() << "stored " << stored_fixture();
    }
    ASSERT_TRUE(fs::exists(stored_fixture()))
        << "no fixture at " << stored_fixture() << "; run with VARNMOOR_UPDATE_SNAPSHOTS=1";
    // Compared as a whole, so a change shows as one failure rather than a page of text.
    EXPECT_TRUE(read_after_path(written) == read_after_path(stored_fixture()))
        << "the planner no longer makes the stored fixture; look at the change, then run with "
           "VARNMOOR_UPDATE_SNAPSHOTS=1";
}

TEST(FixtureNight, StoredGameLoadsWithItsThreeRaidsManned) {
    test_support::RulesHarness loaded;
    ASSERT_TRUE(core::Load_Game_File(loaded.game, stored_fixture()));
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

// A byte of the game's Windows-1252 text as UTF-8, so the stored transcript reads in an editor;
// the bytes 0x80..0x9F, which no fixture text holds, are written as escapes.
std::string readable(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
        } else if (byte >= 0xA0) {
            out += static_cast<char>(0xC0 | (byte >> 6));
            out += static_cast<char>(0x80 | (byte & 0x3F));
        } else {
            static constexpr char kHex[] = "0123456789ABCDEF";
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
}

// The real date and time a night may print (Date_Time_Group: "DDHHMM Mon") masked.
std::string masked(const std::string& text) {
    static const std::regex kDateTimeGroup(
        R"(\b\d{6} (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)\b)");
    return std::regex_replace(text, kDateTimeGroup, "DDHHMM Mon");
}

// The text of a combat report ("250", side, text): its third field.
std::string report_text(const std::string& entry) {
    std::size_t start = 0;
    for (int field = 1; field < 3; ++field) {
        start = entry.find(core::kFieldSeparator, start);
        if (start == std::string::npos) return {};
        ++start;
    }
    const std::size_t end = entry.find(core::kFieldSeparator, start);
    return entry.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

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
};

// The fixture night from kNightSeed at the fast speed, the British player against the German
// computer, with the patrol orders above, until the night has ended and the weekly turn has run.
Flown_Night fly_fixture_night(const std::string& tag) {
    test_support::HarnessOptions options;
    options.seed = kNightSeed;
    options.tag = tag;
    test_support::RulesHarness harness(options);
    core::Game& game = harness.game;
    Flown_Night flown;
    test_support::Start_Without_Windows(game);
    if (!core::Load_Game_File(game, stored_fixture())) {
        ADD_FAILURE() << "the fixture does not load";
        return flown;
    }
    game.Game_Mode = core::kModeComputer;
    game.Player_Side = core::kBritish;
    game.AI_Side = core::kGerman;
    game.Game_Running = true;
    game.Game_Speed = kFastSpeed;
    // A saved game does not hold the generator's state: the seed decides the night from here.
    core::Randomize(game, kNightSeed);

    const std::vector<Gruppe_Near_Route> near = gruppen_near_route(game, 31);
    if (near.size() < kPatrolOrders.size()) {
        ADD_FAILURE() << "too few Gruppen near the Main Force raid's route";
        return flown;
    }

    campaign::Start_Execution(game);
    simulation::Run_Timers(game, kMaxTimerEvents, [&](core::Game& g) {
        // Saves and the first take-off put the speed back to normal; the player keeps it fast.
        g.Game_Speed = kFastSpeed;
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
            simulation::Order_Fighter_Mission(g, gruppe.unit, 0, gruppe.over.x, gruppe.over.y,
                                              simulation::kOrderCodePatrol);
        }
    });
    flown.week_after = game.Current_Week;
    flown.timers_off = !core::Timer_On(game.state(), core::NightTimer::Game) &&
                       !core::Timer_On(game.state(), core::NightTimer::Test);

    const std::string report_type = core::Combat_Report_Message("").substr(0, 4);
    std::string reports_text;
    std::string journal_text;
    for (int i = 1; i <= game.Replay_Count; ++i) {
        const std::string& entry = game.Replay_List[static_cast<std::size_t>(i)];
        journal_text += masked(readable(entry)) + "\n";
        if (entry.rfind(report_type, 0) != 0) continue;
        const std::string text = report_text(entry);
        flown.reports.push_back(text);
        reports_text += masked(readable(text)) + "\n";
    }
    // The diary's lines end in CR LF as the game writes them; the transcript keeps plain lines.
    const std::string diary = read_file(game.data_folder() / "Data" / "Radio.txt");
    std::string diary_text;
    std::istringstream lines(diary);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.back() != '\r') flown.diary_crlf = false;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        flown.diary.push_back(line);
        diary_text += masked(readable(line)) + "\n";
    }
    flown.transcript = "== Combat reports ==\n" + reports_text +
                       "\n== War diary (Data/Radio.txt) ==\n" + diary_text + "\n== Journal ==\n" +
                       journal_text;
    return flown;
}

// The first line where two texts differ, numbered from 1, with both versions.
std::string first_difference(const std::string& made, const std::string& stored) {
    std::istringstream a(made);
    std::istringstream b(stored);
    std::string line_a;
    std::string line_b;
    for (int number = 1;; ++number) {
        const bool more_a = static_cast<bool>(std::getline(a, line_a));
        const bool more_b = static_cast<bool>(std::getline(b, line_b));
        if (!more_a && !more_b) return "the texts differ only in their last line's end";
        if (more_a != more_b || line_a != line_b) {
            return "line " + std::to_string(number) +
                   ":\n  made:   " + (more_a ? line_a : "(end)") +
                   "\n  stored: " + (more_b ? line_b : "(end)");
        }
    }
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
        << first_difference(second.transcript, first.transcript);

    const fs::path stored = fs::path(VARNMOOR_TEST_DATA) / kTranscriptFile;
    if (updating()) {
        std::ofstream(stored, std::ios::binary) << first.transcript;
        GTEST_SKIP() << "stored " << stored;
    }
    ASSERT_TRUE(fs::exists(stored))
        << "no transcript at " << stored << "; run with VARNMOOR_UPDATE_SNAPSHOTS=1";
    EXPECT_TRUE(first.transcript == read_file(stored))
        << "the night no longer makes the stored transcript at "
        << first_difference(first.transcript, read_file(stored))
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

}  // namespace
}  // namespace simulation
