// The night's game timer and pulse on a game without a window: the ticks, the night's first
// pulse with its fast-forward, the end of a night by itself and at its last pulse, the turn log,
// the player quitting the game inside one of the pulse's waits, and the headless timer driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../support/recording_views.h"
#include "../support/temp_folder.h"
#include "core/event_loop.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/menu_faces.h"
#include "core/night_timers.h"
#include "core/send_message.h"
#include "core/state.h"
#include "core/text.h"
#include "game/night_driver.h"
#include "game/pulse.h"
#include "platform/audio/recording_device.h"

namespace game {
namespace {
namespace VARNMOOR_UNITY_ID {

using Sent = std::pair<int32_t, std::string>;

// A virtual clock whose waits run an action of the test's once the n-th wait has begun: the
// player's input running inside a wait.
class ScriptedLoop : public core::EventLoop {
public:
    void do_events() override {
        ++m_waits;
        if (m_waits == fire_at_wait && action) action();
    }
    int64_t now_ms() const override { return m_now; }
    void wait_ms(int ms) override { m_now += ms; }

    // Runs `then` inside wait `wait`, counted from now.
    void at_wait(int wait, std::function<void()> then) {
        m_waits = 0;
        fire_at_wait = wait;
        action = std::move(then);
    }

private:
    int fire_at_wait = 0;
    std::function<void()> action;
    int64_t m_now = 0;
    int m_waits = 0;
};

// The recorder, keeping the night's window calls the shared recorder does not know.
class NightViews : public test_support::RecordingViews {
public:
    void set_timer(core::NightTimer which, bool on) override {
        calls.push_back("set_timer " + std::to_string(static_cast<int>(which)) + " " +
                        std::to_string(on));
    }
    void lay_out_for_phase() override { calls.emplace_back("lay_out_for_phase"); }
    void show_combat_reports() override { calls.emplace_back("show_combat_reports"); }
    void enable_menu_button(int index, bool enabled) override {
        calls.push_back("enable_menu_button " + std::to_string(index) + " " +
                        std::to_string(enabled));
    }
    // The weekly turn that ends a night begins by hiding the network status line: the test may
    // look at the night as the pulse left it, before the turn clears it.
    std::function<void()> on_new_turn;
    void hide_network_status() override {
        RecordingViews::hide_network_status();
        if (on_new_turn) on_new_turn();
    }
    void show_sweep_hand(const core::Hand_Point& point) override {
        calls.push_back("show_sweep_hand " + std::to_string(point.X2) + " " +
                        std::to_string(point.Y2));
    }
};

core::GameConfig config_of(const test_support::TempFolder& folder, core::EventLoop& loop,
                           platform::audio::AudioDevice& device) {
    core::GameConfig config;
    config.data_folder = folder.path();
    config.install_folder = VARNMOOR_GAME_DIR;
    config.event_loop = &loop;
    config.audio_device = &device;
    return config;
}

// The text of a game message of these fields.
std::string message(std::initializer_list<std::string> fields) {
    std::string text;
    for (const std::string& field : fields) text += field + std::string(core::kFieldSeparatorText);
    return text;
}

// A night on a network host, so that every message the night sends reaches the recorded peer;
// the clock at 16:00 and the game running at normal speed.
class PulseTest : public ::testing::Test {
public:
    PulseTest() : folder("pulse"), game(config_of(folder, loop, device)) {}

    void SetUp() override {
        views.install(game);
        game.Game_Mode = core::kModeHost;
        game.Player_Side = core::kBritish;
        game.AI_Side = 0;
        game.Test_Level = 2;
        game.Game_Running = true;
        game.Game_Speed = 1000;
        game.Game_State = core::kStateNightRunning;
        game.Game_Hour = 16;
        game.Game_Minute = 0;
        game.Game_Day = 3;
        game.Game_Month = "Oct";
        game.Current_Week = 10;
        game.Current_Pulse = 0;
        game.Pulse_Tick = 0;
        game.First_Takeoff_Pulse = 0;
        game.Timers_On = {};
        game.Current_Mission = 0;
        std::filesystem::create_directories(folder.path() / "Saved Games");
    }

    // British raid `slot` named `name`, taking off at `takeoff`, in phase `activity`.
    core::Mission& raid(int slot, const std::string& name, int takeoff, int activity) {
        core::Mission& m = game.Missions[slot];
        m.Side = core::kBritish;
        m.Mission_Type = core::kMissionMainForce;
        m.Name = name;
        m.Target = 1;
        m.Takeoff_Pulse = static_cast<int16_t>(takeoff);
        m.Activity = static_cast<int16_t>(activity);
        m.Order = core::kOrderNone;
        // One squadron of ten, so that the raid takes off with aircraft and keeps flying.
        core::Unit& squadron = game.Units[slot + 100];
        squadron.Side = core::kBritish;
        squadron.In_Use = 1;
        squadron.AC_Ready[1] = 10;
        squadron.Assigned_Mission = static_cast<int16_t>(slot);
        return m;
    }

    // German unit `unit` flying its sortie in phase `activity`.
    core::Mission& sortie(int unit, const std::string& name, int activity) {
        core::Unit& u = game.Units[unit];
        u.Name = name;
        u.Side = core::kGerman;
        u.In_Use = 1;
        u.Experience = 50;
        u.Morale = 60;
        core::Mission& m = game.Missions[unit];
        m.Side = core::kGerman;
        m.Mission_Type = core::kMissionGermanNightfighter;
        m.Gruppe = static_cast<int16_t>(unit);
        m.Activity = static_cast<int16_t>(activity);
        m.Order = core::kOrderPatrol;
        return m;
    }

    // A night under way: the pulse before the next one is `pulse`.
    void night_at(int pulse) {
        game.Current_Pulse = static_cast<int16_t>(pulse);
        game.First_Takeoff_Pulse = 1;
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> found;
        for (const Sent& s : views.sent) found.push_back(s.second);
        return found;
    }

    std::vector<std::string> texts_of_type(const std::string& type) const {
        std::vector<std::string> found;
        const std::string head = type + std::string(core::kFieldSeparatorText);
        for (const Sent& s : views.sent) {
            if (s.second.rfind(head, 0) == 0) found.push_back(s.second);
        }
        return found;
    }

    // The combat reports posted, unstamped.
    std::vector<std::string> reports() const {
        std::vector<std::string> found;
        for (const std::string& text : texts_of_type("250")) {
            found.push_back(core::Split_Message_Fields(text).value().at(2));
        }
        return found;
    }

    int count_of(const std::string& text) const {
        int n = 0;
        for (const Sent& s : views.sent) n += s.second == text ? 1 : 0;
        return n;
    }

    bool game_timer_on() const { return core::Timer_On(game.state(), core::NightTimer::Game); }

    std::filesystem::path after_action_save() const {
        return folder.path() / "Saved Games" / "AAR.btl";
    }

    test_support::TempFolder folder;
    ScriptedLoop loop;
    platform::audio::RecordingDevice device;
    core::Game game;
    NightViews views;
};

const std::string kPulseStart = message({"100", "20"});
const std::string kPulseEnd = message({"100", "30"});
const std::string kClockStep = message({"231"});
const std::string kNightSetUp = message({"270"});
const std::string kNightOverSound = message({"240", " 58"});

// The night's first call: the clock runs on to the earliest take-off without pulses and the
// pulse of the take-off runs at once.
TEST_F(PulseTest, TheFirstCallRunsTheClockOnToTheFirstTakeoff) {
    struct Case {
        const char* name;
        int takeoff;
        std::vector<std::string> expected;
        int pulse_after;
        const char* clock_after;
        int speed_after;
    };
    const std::string speed_0 = message({"232", " 0"});
    const std::string speed_1000 = message({"232", " 1000"});
    const Case cases[] = {
        {"take-off at pulse 5: four steps between the speeds 0 and 1000, then the pulse's own",
         5,
         {kPulseStart, speed_0, kClockStep, kClockStep, kClockStep, kClockStep, speed_1000,
          kNightSetUp, kClockStep, kPulseEnd},
         5,
         "1650",
         200},
        {"take-off at pulse 1: no fast-forward, the speed back to 1000 at once",
         1,
         {kPulseStart, speed_1000, kNightSetUp, kClockStep, kPulseEnd},
         1,
         "1610",
         1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PulseTest::SetUp();
        views.sent.clear();
        views.calls.clear();
        game.Missions = {};
        game.Game_Speed = 200;
        raid(38, "F", c.takeoff + 3, core::kActivityOrdered);
        raid(34, "B", c.takeoff, core::kActivityOrdered);
        raid(40, "H", 0, core::kActivityFree);

        game::Game_Pulse(game);

        std::vector<std::string> night;
        for (const std::string& text : texts()) {
            // The weather goes twice to the host's peer; the combat reports, sounds, clips, the
            // flights' positions and icons and the raid results are the flight steps', and the
            // units' and courses' changes the pulse's message to the client.
            bool steps = false;
            for (const char* type : {"220", "250", "240", "110", "111", "112", "245", "105", "120",
                                     "121", "124", "113"}) {
                steps = steps || text.rfind(type, 0) == 0;
            }
            if (steps) continue;
            night.push_back(text);
        }
        EXPECT_EQ(night, c.expected);
        EXPECT_EQ(game.Current_Pulse, c.pulse_after);
        EXPECT_EQ(game.First_Takeoff_Pulse, c.takeoff);
        EXPECT_EQ(game.AI_Patrol_Pulse, c.takeoff + 6);
        EXPECT_EQ(game.Game_Time, c.clock_after);
        EXPECT_EQ(game.Game_Speed, c.speed_after);
        EXPECT_EQ(game.Game_State, core::kStateNightRunning);
        EXPECT_TRUE(game_timer_on());
        EXPECT_EQ(views.of("lay_out_for_phase").size(), 1U);
        EXPECT_EQ(views.of("show_combat_reports").size(), 1U);
        // The British player on a network host may not change the speed.
        EXPECT_EQ(views.of("set_menu_face"), (std::vector<std::string>{"18 609"}));
        EXPECT_EQ(views.of("enable_menu_button"), (std::vector<std::string>{"18 0"}));
    }
}

TEST_F(PulseTest, TheSpeedBackToNormalIsToldToTheWindow) {
    game.Game_Speed = 200;
    game.German_Losses_Today = 12;
    game.British_Losses_Today = 4;
    raid(31, "A", 1, core::kActivityOrdered);
    game::Game_Pulse(game);
    EXPECT_EQ(views.of("set_game_timer_interval"), (std::vector<std::string>{"1000"}));
    EXPECT_EQ(views.of("set_pulse_length_caption"), (std::vector<std::string>{"1 sec"}));
    EXPECT_EQ(game.German_Losses_Today, 0);
    EXPECT_EQ(game.British_Losses_Today, 0);
    // The second pulse tells of tonight's raids, the third no more.
    Game_Pulse(game);
    EXPECT_EQ(reports().back(), "RAF prepares for tonight's raids");
    const std::size_t reports_after_two = reports().size();
    Game_Pulse(game);
    EXPECT_EQ(reports().size(), reports_after_two);
    EXPECT_EQ(game.Current_Pulse, 3);
    EXPECT_EQ(game.Game_Time, "1630");
}

// The take-off undoes a fast clock the player chose, and the status line says so; a clock at
// normal speed, or at the automatic games' speed, is set back without a word.
TEST_F(PulseTest, ATakeoffThatUndoesTheFastClockSaysSo) {
    const struct {
        int speed;
        bool told;
    } cases[] = {{200, true}, {100, true}, {1000, false}, {10, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        PulseTest::SetUp();
        views.calls.clear();
        game.Missions = {};
        game.Game_Speed = static_cast<int16_t>(c.speed);
        raid(31, "A", 1, core::kActivityOrdered);
        game::Game_Pulse(game);
        EXPECT_EQ(game.Game_Speed, 1000);
        EXPECT_EQ(views.of("show_status_note"),
                  c.told ? std::vector<std::string>{"Take-off: back to normal speed"}
                         : std::vector<std::string>{});
    }
}

// Without a raid taking off before pulse 96 the week ends at the first call.
TEST_F(PulseTest, NoRaidBeforePulse96EndsTheWeekAtOnce) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> raids;  // slot, take-off pulse
        int german_takeoff;
        bool night_runs;
    };
    const Case cases[] = {
        {"no raid at all", {}, 0, false},
        {"a raid at pulse 96 does not count", {{35, 96}}, 0, false},
        {"raids at 0 and beyond the night", {{31, 0}, {45, 120}}, 0, false},
        {"a German slot's take-off pulse is not looked at", {}, 3, false},
        {"a raid at pulse 95 flies", {{35, 96}, {44, 95}}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PulseTest::SetUp();
        views.sent.clear();
        game.Missions = {};
        for (const auto& [slot, takeoff] : c.raids) raid(slot, "R", takeoff, 1);
        if (c.german_takeoff > 0) {
            sortie(4, "II./NJG 4", core::kActivityOrdered).Takeoff_Pulse =
                static_cast<int16_t>(c.german_takeoff);
        }

        game::Game_Pulse(game);

        const std::vector<std::string> posted = reports();
        const bool no_raids = !posted.empty() && posted.front() == "No raids took place last week.";
        EXPECT_EQ(no_raids, !c.night_runs);
        EXPECT_EQ(game.First_Takeoff_Pulse, c.night_runs ? 95 : 96);
        EXPECT_EQ(game.Current_Pulse, c.night_runs ? 95 : 0);
        EXPECT_EQ(game_timer_on(), c.night_runs);
        EXPECT_EQ(count_of(kClockStep) > 0, c.night_runs);
        EXPECT_EQ(count_of(kPulseEnd), c.night_runs ? 1 : 0);
    }
}

// The pulse after the last landing ends the night by itself.
TEST_F(PulseTest, ANightWithNothingInTheAirEndsWithTheAfterActionSave) {
    struct Case {
        const char* name;
        int pulse;
        std::function<void(PulseTest&)> flights;
        const char* report;
        int64_t waited_ms;  // the report's 300 ms and the wait after it, each 1 ms longer
    };
    const Case cases[] = {
        {"the last landing at pulse 40", 41,
         [](PulseTest& t) { t.raid(33, "C", 4, core::kActivityLanded); },
         "All air units have landed!", 301 + 1001},
        {"a refuelling sortie does not keep the night going", 41,
         [](PulseTest& t) { t.sortie(6, "III./NJG 1", 25); }, "All air units have landed!",
         301 + 1001},
        {"no raid at pulse 2", 2, [](PulseTest& t) { t.raid(33, "C", 0, core::kActivityFree); },
         "No raids were planned for tonight!", 301 + 2001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PulseTest::SetUp();
        views.sent.clear();
        game.Missions = {};
        std::filesystem::remove(after_action_save());
        views.calls.clear();
        c.flights(*this);
        night_at(c.pulse - 1);
        const int64_t start = loop.now_ms();

        game::Game_Pulse(game);

        // The weekly turn followed: the next week's planning.
        EXPECT_EQ(game.Current_Week, 11);
        EXPECT_EQ(game.Game_State, core::kStatePlanning);
        EXPECT_EQ(reports(), (std::vector<std::string>{c.report}));
        EXPECT_EQ(loop.now_ms() - start, c.waited_ms);
        EXPECT_TRUE(std::filesystem::exists(after_action_save()));
        EXPECT_EQ(count_of(kNightOverSound), 1);
        // The night ends before the clock steps: no clock message, no end of a pulse.
        EXPECT_EQ(count_of(kClockStep), 0);
        EXPECT_EQ(count_of(kPulseEnd), 0);
        EXPECT_FALSE(game_timer_on());
        EXPECT_EQ(views.of("set_cursor"), (std::vector<std::string>{"2", "1", "1"}));
    }
}

TEST_F(PulseTest, TheAutomaticGameRunsItsNightAtTheFastestSpeed) {
    game.AI_Side = core::kBothSides;
    raid(33, "C", 1, core::kActivityFlying);
    night_at(10);
    game::Game_Pulse(game);
    EXPECT_EQ(game.Game_Speed, 10);
    EXPECT_EQ(views.of("set_game_timer_interval"), (std::vector<std::string>{"10"}));
    EXPECT_EQ(views.of("set_pulse_length_caption"), (std::vector<std::string>{".01 sec"}));
    EXPECT_TRUE(core::Timer_On(game.state(), core::NightTimer::GameSpeed));
}

// Pulse 97 lands whatever is still up or waiting, in slot order, and ends the week.
TEST_F(PulseTest, Pulse97LandsEveryFlightInSlotOrder) {
    struct Case {
        const char* name;
        int side;
        const char* raid_c;
        const char* raid_h;
    };
    const Case cases[] = {
        {"the British player", core::kBritish, "Raid C has landed!", "Raid H has landed!"},
        {"the German player", core::kGerman, "Raid has landed!", "Raid has landed!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PulseTest::SetUp();
        views.sent.clear();
        game.Missions = {};
        game.Player_Side = static_cast<int16_t>(c.side);
        std::filesystem::remove(after_action_save());
        // Raid 33 flew and has its result record 1; raid 40 never took off and has none.
        game.Raid_Results.assign(2, core::Raid_Result{});
        game.Raid_Results[1].Mission = 33;
        game.Raid_Result_Count = 1;
        raid(33, "C", 4, core::kActivityFlyingHome).Result_Index = 1;
        game.Missions[33].Bomb_Damage = 7;
        raid(40, "H", 90, core::kActivityOrdered).Bomb_Damage = 9;
        sortie(3, "I./NJG 3", core::kActivityPatrolling);
        sortie(7, "I./NJG 7", 25);
        game.Units[50].Side = core::kBritish;
        game.Units[50].Assigned_Mission = 33;
        game.Units[50].Experience = 20;
        game.Units[50].Morale = 30;
        night_at(96);
        // The night as the forced landing leaves it, seen as the weekly turn begins.
        core::GameState landed;
        views.on_new_turn = [&] {
            if (landed.Current_Pulse == 0) landed = game.state();
        };

        game::Game_Pulse(game);
        views.on_new_turn = nullptr;

        EXPECT_EQ(landed.Current_Pulse, 97);
        EXPECT_EQ(game.Current_Week, 11);
        // In slot order: the German sortie's diary line, then each raid's report and its lines.
        std::vector<std::string> landings;
        for (const std::string& text : texts()) {
            if (text == message({"240", " 7"})) {
                landings.emplace_back("landing");
            }
            if (text.find("has landed") != std::string::npos) {
                landings.push_back(core::Split_Message_Fields(text).value().at(2));
            }
        }
        EXPECT_EQ(landings, (std::vector<std::string>{"landing", "I./NJG 3 has landed.", "landing",
                                                      c.raid_c, "landing", c.raid_h}));
        for (int slot : {3, 33, 40}) {
            SCOPED_TRACE(slot);
            EXPECT_EQ(landed.Missions[slot].Activity, core::kActivityFree);
            EXPECT_EQ(landed.Missions[slot].Order, core::kOrderNone);
        }
        EXPECT_EQ(landed.Missions[33].Mission_Type, 0);
        EXPECT_EQ(landed.Missions[40].Mission_Type, 0);
        EXPECT_EQ(landed.Missions[3].Mission_Type, core::kMissionGermanNightfighter);
        EXPECT_EQ(landed.Missions[7].Activity, 25);
        EXPECT_EQ(landed.Units[3].Experience, 51);
        EXPECT_EQ(landed.Units[3].Morale, 61);
        EXPECT_EQ(landed.Units[7].Experience, 50);
        EXPECT_EQ(landed.Units[50].Experience, 21);
        EXPECT_EQ(landed.Units[50].Morale, 31);
        // The flown raid's record is filled; the raid that never took off touches none.
        EXPECT_EQ(landed.Raid_Results[1].Bomb_Damage, 7);
        EXPECT_EQ(landed.Raid_Results[0], core::Raid_Result{});
        EXPECT_EQ(landed.Raid_Results.size(), 2U);
        // No report that all have landed, no save, no closing sound, and the clock stays.
        EXPECT_EQ(count_of(kNightOverSound), 0);
        EXPECT_FALSE(std::filesystem::exists(after_action_save()));
        EXPECT_EQ(count_of(kClockStep), 0);
        EXPECT_EQ(count_of(kPulseEnd), 0);
        EXPECT_FALSE(game_timer_on());
        for (const std::string& r : reports()) EXPECT_NE(r, "All air units have landed!");
    }
}

// A raid whose last aircraft crashes in the forced landing is destroyed, with one raid report,
// and is not announced as landed after it.
TEST_F(PulseTest, ARaidLostInTheForcedLandingIsNotLandedAfterwards) {
    game.Missions = {};
    game.war_diary().open_in_memory();
    game.Landing_Conditions = "Good";
    core::Mission& m = raid(33, "C", 4, core::kActivityFlyingHome);
    m.Aircraft = 1;
    core::Unit& squadron = game.Units[133];
    squadron.AC_Ready[1] = 1;
    squadron.Experience = 70;
    // The accident on a 5 of its 5 per mille, the two-sided die's 1 destroying it, then the loss.
    game.random().script_rolls({5, 1, 7, 5});
    night_at(96);

    game::Game_Pulse(game);

    const std::vector<std::string> posted = reports();
    EXPECT_EQ(std::count(posted.begin(), posted.end(), "Raid C has been destroyed!"), 1);
    EXPECT_EQ(std::count(posted.begin(), posted.end(), "Raid C has landed!"), 0);
    const std::vector<std::string>& diary = game.war_diary().lines();
    const std::string header = std::string(30, '*') + "Raid C" + std::string(30, '*');
    EXPECT_EQ(std::count(diary.begin(), diary.end(), header), 1) << "one raid report";
}

// Ticks 1..8 turn round; on the computer that runs the night tick 1 runs the pulse.
TEST_F(PulseTest, TheTicksTurnRoundAndTickOneRunsThePulse) {
    raid(33, "C", 1, core::kActivityFlying);
    night_at(10);
    game.Pulse_Tick = 1;
    for (int i = 0; i < 8; ++i) game::tmrGame_Timer(game);

    std::vector<std::string> ticks_and_pulses;
    for (const std::string& text : texts()) {
        if (text.rfind("230", 0) == 0 || text == kPulseStart) ticks_and_pulses.push_back(text);
    }
    std::vector<std::string> expected;
    for (int tick : {2, 3, 4, 5, 6, 7, 8, 1})
        expected.push_back(message({"230", " " + std::to_string(tick)}));
    expected.push_back(kPulseStart);
    EXPECT_EQ(ticks_and_pulses, expected);
    EXPECT_EQ(game.Pulse_Tick, 1);
    EXPECT_EQ(game.Current_Pulse, 11);
    // Each tick moves the sweep hand; the pulse's clock step puts it back to tick 1's point.
    const std::vector<std::string> sweeps = views.of("show_sweep_hand");
    ASSERT_EQ(sweeps.size(), 9U);
    EXPECT_EQ(sweeps[0], "17 7");
    EXPECT_EQ(sweeps[6], "7 7");
    EXPECT_EQ(sweeps[7], "12 4");
    for (const Sent& s : views.sent) {
        if (s.second.rfind("230", 0) == 0) {
            EXPECT_EQ(s.first, core::kKindMessage);
        }
    }
}

// Who sends the tick and who runs the pulse, by game type and side, and while a recorded turn is
// replayed, when no computer runs a pulse: the journal's ticks wait a timer's interval instead.
TEST_F(PulseTest, TheTickByGameTypeAndSide) {
    struct Case {
        const char* name;
        int mode, side;
        bool to_peer, journalled, runs_pulse;
        int64_t waited_ms;
        bool replayed = false;
    };
    const Case cases[] = {
        {"host", core::kModeHost, core::kBritish, true, false, true, 0},
        {"against the computer", core::kModeComputer, core::kBritish, false, false, true, 0},
        {"e-mail, German", core::kModeEmail, core::kGerman, false, true, true, 0},
        {"e-mail, British: waits instead", core::kModeEmail, core::kBritish, false, false, false,
         1001},
        {"network client: nothing", core::kModeClient, core::kGerman, false, false, false, 0},
        {"replayed against the computer: waits", core::kModeComputer, core::kBritish, false, false,
         false, 1001, true},
        {"replayed on the host: sent, waits", core::kModeHost, core::kGerman, true, false, false,
         1001, true},
        {"replayed, e-mail, German: waits", core::kModeEmail, core::kGerman, false, false, false,
         1001, true},
        {"replayed, e-mail, British: waits", core::kModeEmail, core::kBritish, false, false, false,
         1001, true},
        {"replayed on the network client: nothing", core::kModeClient, core::kGerman, false, false,
         false, 0, true},
    };
    const std::string tick_1 = message({"230", " 1"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PulseTest::SetUp();
        views.sent.clear();
        game.Missions = {};
        game.Replay_List.resize(1);
        game.Replay_Count = 0;
        game.Game_Mode = static_cast<int16_t>(c.mode);
        game.Player_Side = static_cast<int16_t>(c.side);
        game.Game_State = core::kStateNightRunning;
        game.Replaying_Turn = c.replayed;
        raid(33, "C", 1, core::kActivityFlying);
        night_at(10);
        game.Pulse_Tick = 8;
        EXPECT_EQ(game::Next_Tick_Runs_Pulse(game.state()), c.runs_pulse);
        const int64_t start = loop.now_ms();

        game::Game_Timer_Tick(game);

        EXPECT_EQ(game.Pulse_Tick, 1);
        EXPECT_EQ(count_of(tick_1), c.to_peer ? 1 : 0);
        bool in_journal = false;
        for (const std::string& entry : game.Replay_List) in_journal |= entry == tick_1;
        EXPECT_EQ(in_journal, c.journalled);
        EXPECT_EQ(game.Current_Pulse, c.runs_pulse ? 11 : 10);
        if (!c.runs_pulse) {
            EXPECT_EQ(loop.now_ms() - start, c.waited_ms);
            EXPECT_EQ(views.sent.size(), c.to_peer ? 1U : 0U);
        }
    }
}

TEST_F(PulseTest, APausedTimerOnlyShowsAndSendsThePause) {
    game.Game_Running = false;
    game.Pulse_Tick = 8;
    night_at(10);
    game::tmrGame_Timer(game);
    EXPECT_EQ(texts(), (std::vector<std::string>{message({"12", "2"})}));
    EXPECT_EQ(views.sent.at(0).first, core::kKindMessage);
    EXPECT_EQ(views.of("show_pause"), (std::vector<std::string>{"paused"}));
    EXPECT_EQ(game.Pulse_Tick, 8);
    EXPECT_EQ(game.Current_Pulse, 10);
    EXPECT_TRUE(views.of("set_menu_face").empty());
}

// At normal speed each timer event shows the speed button's normal face.
TEST_F(PulseTest, TheSpeedButtonAtNormalSpeed) {
    struct Case {
        const char* name;
        int mode, side, speed;
        std::optional<game::Speed_Button> tick, night;
    };
    using faces_t = Speed_Button;
    namespace f = core::menu_faces;
    const Case cases[] = {
        {"British against the computer", core::kModeComputer, core::kBritish, 1000,
         faces_t{f::kSpeedNormalFace, true}, faces_t{f::kSpeedNormalFace, true}},
        {"British by e-mail", core::kModeEmail, core::kBritish, 1000,
         faces_t{f::kSpeedNormalFace, true}, faces_t{f::kSpeedNormalFace, true}},
        {"British host", core::kModeHost, core::kBritish, 1000, faces_t{f::kSpeedGreyedFace, false},
         faces_t{f::kSpeedGreyedFace, false}},
        {"British client", core::kModeClient, core::kBritish, 1000,
         faces_t{f::kSpeedGreyedFace, false}, faces_t{f::kSpeedGreyedFace, false}},
        {"German host", core::kModeHost, core::kGerman, 1000,
         faces_t{f::kSpeedNormalFace, std::nullopt}, faces_t{f::kSpeedNormalFace, true}},
        {"fast speed: the blink keeps the face", core::kModeComputer, core::kBritish, 200,
         std::nullopt, faces_t{f::kSpeedNormalFace, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::GameState state;
        state.Game_Mode = static_cast<int16_t>(c.mode);
        state.Player_Side = static_cast<int16_t>(c.side);
        EXPECT_EQ(Speed_Button_Of(state, true), c.night);

        PulseTest::SetUp();
        views.calls.clear();
        game.Game_Mode = static_cast<int16_t>(c.mode);
        game.Player_Side = static_cast<int16_t>(c.side);
        game.Game_Speed = static_cast<int16_t>(c.speed);
        game.Pulse_Tick = 2;
        tmrGame_Timer(game);
        std::vector<std::string> faces, enabled;
        if (c.tick) {
            faces.push_back("18 " + std::to_string(c.tick->face));
            if (c.tick->enabled) enabled.push_back("18 " + std::to_string(*c.tick->enabled));
        }
        EXPECT_EQ(views.of("set_menu_face"), faces);
        EXPECT_EQ(views.of("enable_menu_button"), enabled);
        EXPECT_EQ(game.Pulse_Tick, 3);
    }
}

TEST_F(PulseTest, TheNetworkClientsPulseSendsNoStateWeatherClockOrNight) {
    game.Game_Mode = core::kModeClient;
    raid(31, "A", 3, core::kActivityOrdered);
    game::Game_Pulse(game);
    EXPECT_EQ(game.Current_Pulse, 3);
    for (const std::string& text : texts()) {
        SCOPED_TRACE(core::Trim(text));
        EXPECT_EQ(text.rfind("232", 0), 0U);
    }
}

TEST_F(PulseTest, TheTurnLogHasItsHeaderAndALineForEveryPulse) {
    game.Test_Level = 0;
    raid(31, "A", 1, core::kActivityOrdered);
    game::Game_Pulse(game);
    Game_Pulse(game);
    const std::vector<std::string>& lines = game.turn_log().lines();
    ASSERT_GE(lines.size(), 4U);
    const std::string slashes(12, '/');
    EXPECT_EQ(lines[0].rfind(slashes + "QRV GAME LOG: ", 0), 0U);
    EXPECT_EQ(lines[0].size(), 12 + 14 + 10 + 12U);  // "121004 Dec" between the slashes
    EXPECT_EQ(lines[0].substr(lines[0].size() - 12), slashes);
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "************************PULSE  1 ***************************");
    std::vector<std::string> pulse_lines;
    for (const std::string& line : lines) {
        if (line.find("PULSE") != std::string::npos) pulse_lines.push_back(line);
    }
    EXPECT_EQ(pulse_lines, (std::vector<std::string>{game::Pulse_Line(1), Pulse_Line(2)}));
    EXPECT_EQ(game::Pulse_Line(2), "************************PULSE  2 ***************************");
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "Data" / "Game Turn.log"));
}

TEST_F(PulseTest, AboveTestLevelZeroThereIsNoTurnLog) {
    game.Test_Level = 1;
    raid(31, "A", 1, core::kActivityOrdered);
    game::Game_Pulse(game);
    Game_Pulse(game);
    EXPECT_TRUE(game.turn_log().lines().empty());
    EXPECT_FALSE(game.turn_log().is_open());
}

// "Quit This Game" answered inside one of the pulse's waits puts a fresh game in place: the
// pulse returns at once and touches nothing of it.
TEST_F(PulseTest, QuittingTheGameInsideAWaitStopsThePulse) {
    struct Case {
        const char* name;
        int wait;  // the wait, counted from the pulse's start, in which the player quits
        std::function<void(PulseTest&)> night;
    };
    const Case cases[] = {
        {"the report that no raids took place", 1, [](PulseTest& t) {}},
        {"the report that the RAF prepares", 1,
         [](PulseTest& t) {
             t.raid(33, "C", 1, core::kActivityOrdered);
             t.night_at(1);
         }},
        {"the report that no raids were planned", 1, [](PulseTest& t) { t.night_at(1); }},
        {"the wait after that report", 2, [](PulseTest& t) { t.night_at(1); }},
        {"the wait after all have landed", 2, [](PulseTest& t) { t.night_at(40); }},
        {"the first raid's landing report at pulse 97", 1,
         [](PulseTest& t) {
             t.raid(33, "C", 4, core::kActivityFlyingHome);
             t.raid(40, "H", 4, core::kActivityFlying);
             t.night_at(96);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PulseTest::SetUp();
        game.Missions = {};
        std::filesystem::remove(after_action_save());
        c.night(*this);
        views.sent.clear();
        views.calls.clear();
        const core::Mission raid_h = game.Missions[40];
        std::size_t sent_at_quit = 0;
        std::size_t calls_at_quit = 0;
        int waits_seen = 0;
        loop.at_wait(c.wait, [&] {
            // What the quit command does to the game: the night stopped and a new game.
            core::Stop_Night_Timers(game);
            game.Game_Running = false;
            game.Game_State = core::kStatePlanning;
            game.Current_Pulse = 0;
            game.next_game_generation();
            sent_at_quit = views.sent.size();
            calls_at_quit = views.calls.size();
            ++waits_seen;
        });

        game::Game_Pulse(game);

        ASSERT_EQ(waits_seen, 1);
        EXPECT_EQ(views.sent.size(), sent_at_quit);
        EXPECT_EQ(views.calls.size(), calls_at_quit);
        EXPECT_EQ(game.Game_State, core::kStatePlanning);
        EXPECT_EQ(game.Current_Pulse, 0);
        EXPECT_FALSE(game_timer_on());
        EXPECT_FALSE(std::filesystem::exists(after_action_save()));
        EXPECT_EQ(game.Missions[40], raid_h);
    }
}

// The headless driver runs a whole night from its first tick to the last pulse's landing.
TEST_F(PulseTest, TheDriverRunsANightToItsEnd) {
    raid(31, "A", 3, core::kActivityOrdered);
    game.Pulse_Tick = 8;
    core::Set_Timer(game, core::NightTimer::Game, true);
    std::vector<int> hooked;
    const int events = game::Run_Timers(game, 10000, [&hooked](core::Game& g) {
        hooked.push_back(g.Current_Pulse + 1);
        // The raid is kept in the air until pulse 50, which finds nothing flying. (Its route
        // of zeros would bring it home at once.)
        if (g.Current_Pulse + 1 > 3) {
            g.Missions[31].Activity = static_cast<int16_t>(
                g.Current_Pulse + 1 == 50 ? core::kActivityLanded : core::kActivityFlying);
        }
    });
    // Pulse 1 runs on the first tick and runs on to pulse 3; pulses 4..50 follow eight ticks
    // apart.
    EXPECT_EQ(events, 1 + 47 * 8);
    ASSERT_EQ(hooked.size(), 48U);
    EXPECT_EQ(hooked.front(), 1);
    EXPECT_EQ(hooked[1], 4);
    EXPECT_EQ(hooked.back(), 50);
    // The weekly turn followed the night.
    EXPECT_EQ(game.Current_Week, 11);
    EXPECT_FALSE(game_timer_on());
    EXPECT_EQ(reports().back(), "All air units have landed!");
}

TEST_F(PulseTest, TheDriverStopsAtItsLimitOrWithNoTimerOn) {
    EXPECT_EQ(game::Run_Timers(game, 100), 0);
    raid(31, "A", 3, core::kActivityOrdered);
    game.Pulse_Tick = 8;
    core::Set_Timer(game, core::NightTimer::Game, true);
    int hooks = 0;
    EXPECT_EQ(game::Run_Timers(game, 10, [&hooks](core::Game&) { ++hooks; }), 10);
    EXPECT_EQ(hooks, 2);  // pulse 1 at the first event, pulse 4 at the ninth
    EXPECT_EQ(game.Current_Pulse, 4);
    EXPECT_EQ(game.Pulse_Tick, 2);
    EXPECT_TRUE(game_timer_on());
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace game
