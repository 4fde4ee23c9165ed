// A headless campaign driver: weeks played with no window, the British raids of a script planted
// as the raid planner leaves them, the computer's sides as AI_Side says, each night run from
// Start_Execution through the game's timers until the weekly turn has brought the next planning
// phase. For the campaign tests, the opponent's tests and the benchmark.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "busy_night.h"
#include "campaign/command_points.h"
#include "core/game.h"
#include "core/night_timers.h"
#include "core/random.h"
#include "core/record_reset.h"
#include "core/save_game.h"
#include "core/utilities.h"
#include "fixture_night.h"
#include "game/load_game.h"
#include "game/night_driver.h"
#include "game/night_start.h"
#include "map/orders/raid_selection.h"
#include "simulation/routes.h"

namespace test_support {

// The command points "Create a Raid" spends.
inline constexpr int kRaidCommandPoints = 2;
// The fast game speed a player picks with the speed button; no video clip plays at it.
inline constexpr int16_t kDriverGameSpeed = 200;
// The test level of normal play: no trace lines, turn log, test saves or automatic series.
inline constexpr int16_t kNormalPlayLevel = 2;
// More timer events than one night and its weekly turn need (97 pulses of 8 ticks).
inline constexpr int kMaxWeekTimerEvents = 5000;
// The Pathfinder squadrons.
inline constexpr core::IndexRange kPathfinderUnits{94, 105};

// One British raid of a script: its mission type, its target location and how many of the
// squadrons that may fly it join, in unit order.
struct Scripted_Raid {
    int type = core::kMissionMainForce;
    int target = 0;
    int squadrons = 1;
};

// The raids the British plan in the week the game is in; none for an empty script.
using Raid_Script = std::function<std::vector<Scripted_Raid>(const core::Game&)>;

// How the driven campaign is played.
struct Campaign_Options {
    // The side the human would play, and the computer's sides (0 none, kBothSides both).
    int player_side = core::kBritish;
    int ai_side = 0;
    // The British raids planned each week before the night starts.
    Raid_Script raids;
    // The German orders of each night: this many Gruppen committed against every raid radar
    // plots (Busy_Night_Orders); 0 gives none.
    int gruppen_per_raid = 0;
    // Called before each pulse of every night, after the German orders; none when empty.
    std::function<void(core::Game&)> before_pulse;
};

// What one week played left, for the checks and the weekly transcript.
struct Week_Played {
    // The week whose night was flown, and the week the turn brought.
    int week = 0;
    int next_week = 0;
    // The British command points as the week's planning began, before any raid spent any.
    int british_points_before = 0;
    int raids_planted = 0;
    // The night's raid results: aircraft that took off, British aircraft destroyed.
    int sorties = 0;
    int british_losses = 0;
    int german_losses = 0;
};

// Whether squadron `unit` may join raid `slot`, as the planner decides it with the aircraft-type
// filter at "All": in service on the British side, on alert and free, its group 1 reaching the
// raid's route, and of the kind the mission type asks for.
inline bool May_Fly_Raid(const core::Game& game, int unit, int slot) {
    const core::Unit& u = game.Units[unit];
    const core::Mission& m = game.Missions[slot];
    if (!core::Unit_Available(game, unit, core::kBritish) || u.Assigned_Mission != 0 ||
        u.Status != core::kStatusAlert) {
        return false;
    }
    if (game.Aircraft_Types[u.AC_Type[1]].Max_Range < m.Fuel) return false;
    switch (m.Mission_Type) {
        case core::kMissionMainForce:
            return true;
        case core::kMissionPathfinder:
            return kPathfinderUnits.contains(unit);
        case core::kMissionSpoof:
        case core::kMissionIntruder:
            return u.AC_Type[1] == 5;
        case core::kMissionNightfighter:
            return u.AC_Type[1] >= 6 && u.AC_Type[1] <= 8;
        default:
            return false;
    }
}

// Plants `raid` as the raid planner leaves it: two command points spent on the first free slot
// 31..45, the slot made a fresh British raid with its type, target and default route, its
// take-off at the week's sunset, and the eligible squadrons linked (Status 3) as the script
// asks. Returns the slot, or 0 when the planner would refuse (no slot free, too few points).
inline int Plant_Raid(core::Game& game, const Scripted_Raid& raid) {
    if (game.British_Command_Points < kRaidCommandPoints) return 0;
    int slot = 0;
    for (int s : core::kBritishRaids) {
        if (game.Missions[s].Mission_Type == 0 && game.Missions[s].Activity == 0) {
            slot = s;
            break;
        }
    }
    if (slot == 0) return 0;
    campaign::Adjust_CommandPoints(game, core::kBritish, kRaidCommandPoints);
    core::Reset_Mission(game, slot);
    core::Mission& m = game.Missions[slot];
    static const char* const kNames[] = {"A", "B", "C", "D", "E", "F", "G", "H",
                                         "I", "J", "K", "L", "M", "N", "O"};
    m.Name = kNames[slot - core::kBritishRaids.first];
    m.Mission_Type = static_cast<int16_t>(raid.type);
    m.Target = static_cast<int16_t>(raid.target);
    simulation::Plot_Initial_Route(game, slot, raid.target);
    map::Calc_Raid_Distance(game, slot);
    m.Takeoff_Pulse = game.Sunset_Pulse;
    int linked = 0;
    for (int u : core::kBritishUnits) {
        if (linked == raid.squadrons) break;
        if (!May_Fly_Raid(game, u, slot)) continue;
        core::Unit& unit = game.Units[u];
        unit.Assigned_Mission = static_cast<int16_t>(slot);
        unit.Status = core::kStatusCommitted;
        m.Aircraft = static_cast<int16_t>(m.Aircraft + unit.AC_Ready[1]);
        ++m.Unit_Count;
        ++linked;
    }
    return slot;
}

// The number of locations of `kind` (with `based`, airfields holding a unit).
inline int Count_Locations(const core::Game& game, int kind, bool based = false) {
    int n = 0;
    for (int t : core::kLocations) {
        const core::Target& target = game.Targets[t];
        if (target.Kind == kind && (!based || target.Based_Unit != 0)) ++n;
    }
    return n;
}

// The script the campaign tests fly: one to three raids a week by a fixed pattern, a Main Force
// raid of four squadrons on a city that moves on week by week, in some weeks a Spoof on another
// city and an Intruder raid on an airfield holding a Gruppe.
inline std::vector<Scripted_Raid> Weekly_Raids(const core::Game& game) {
    const int week = game.Current_Week;
    const int cities = Count_Locations(game, core::kKindCity);
    const int airfields = Count_Locations(game, core::kKindAirfield, true);
    std::vector<Scripted_Raid> raids;
    if (cities == 0) return raids;
    raids.push_back(
        {core::kMissionMainForce, Nth_Location(game, core::kKindCity, (week * 7) % cities + 1), 4});
    if (week % 3 != 0) {
        raids.push_back({core::kMissionSpoof,
                         Nth_Location(game, core::kKindCity, (week * 7 + 5) % cities + 1), 1});
    }
    if (week % 2 == 0 && airfields > 0) {
        raids.push_back({core::kMissionIntruder,
                         Nth_Location(game, core::kKindAirfield, week % airfields + 1, true), 1});
    }
    return raids;
}

// Gives a started or loaded game the driver's sides and normal play. The sides and the speed
// are the player's choices, not the saved game's, so a load is followed by this too.
inline void Apply_Campaign_Options(core::Game& game, const Campaign_Options& options) {
    game.Game_Mode = core::kModeComputer;
    game.Player_Side = static_cast<int16_t>(options.player_side);
    game.AI_Side = static_cast<int16_t>(options.ai_side);
    game.Test_Level = kNormalPlayLevel;
    game.Game_Running = true;
    game.Game_Speed = kDriverGameSpeed;
}

// A new campaign of the starting scenario without windows, played as `options` say, its dice
// from `seed` on.
inline void Start_Driven_Campaign(core::Game& game, const Campaign_Options& options,
                                  uint64_t seed) {
    Start_Without_Windows(game);
    Apply_Campaign_Options(game, options);
    core::Randomize(game, seed);
}

// Plays the week the game is in: the script's raids planted, the night started (by tmrTest when
// the chain of the computer's games armed it, else as "Exit Planning Phase" answered "Yes"
// starts it), then the game's timers run one event at a time until the weekly turn has brought
// the next week. The German orders, when asked for, are given before each pulse.
inline Week_Played Play_Week(core::Game& game, const Campaign_Options& options) {
    Week_Played played;
    played.week = game.Current_Week;
    played.british_points_before = game.British_Command_Points;
    if (options.raids) {
        for (const Scripted_Raid& raid : options.raids(game)) {
            if (Plant_Raid(game, raid) != 0) ++played.raids_planted;
        }
    }
    Busy_Night_Orders orders(options.gruppen_per_raid);
    const game::Pulse_Hook before_pulse = [&](core::Game& g) {
        // Saves and the first take-off put the speed back to normal; the player keeps it fast.
        g.Game_Speed = kDriverGameSpeed;
        if (options.gruppen_per_raid > 0) orders(g);
        if (options.before_pulse) options.before_pulse(g);
    };
    if (!core::Timer_On(game.state(), core::NightTimer::Test)) game::Start_Execution(game);
    for (int events = 0; game.Current_Week == played.week && events < kMaxWeekTimerEvents;
         ++events) {
        if (game::Run_Timers(game, 1, before_pulse) == 0) break;
    }
    played.next_week = game.Current_Week;
    for (std::size_t r = 1; r < game.Raid_Results.size(); ++r) {
        const core::Raid_Result& result = game.Raid_Results[r];
        played.sorties += result.Aircraft;
        played.british_losses += result.British_Destroyed;
        played.german_losses += result.German_Destroyed;
    }
    return played;
}

// Plays week after week until the game is in week `last` (or past it), calling `after_week`
// with each week played; stops early when a week does not turn.
inline void Play_Until_Week(core::Game& game, const Campaign_Options& options, int last,
                            const std::function<void(const Week_Played&)>& after_week = {}) {
    while (game.Current_Week < last) {
        const Week_Played played = Play_Week(game, options);
        if (after_week) after_week(played);
        if (played.next_week == played.week) return;
    }
}

// The game saved as `name` in its data folder, as text without its first field (the path it was
// saved as), so that two games saved in two folders compare byte for byte; empty when the save
// fails.
inline std::string Saved_Game_Text(core::Game& game, const std::string& name) {
    const std::filesystem::path path = game.data_folder() / name;
    if (!game::Game_File(game, core::kGameFileSave, path)) return {};
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string file = bytes.str();
    const std::size_t after_path = file.find("\",");
    return after_path == std::string::npos ? std::string{} : file.substr(after_path);
}

}  // namespace test_support
