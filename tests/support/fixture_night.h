// The fixture night: a campaign of the starting scenario, the British player against the German
// computer, week 1, with three raids planned as the raid planner leaves them: a Main Force raid
// on the first city, a Spoof on the third and an Intruder raid on the first airfield holding a
// Gruppe, each manned by the first British squadrons in service that can reach its target.
#pragma once

#include <array>
#include <string>

#include "core/data_files.h"
#include "core/game.h"
#include "core/utilities.h"
#include "game/new_game_setup.h"
#include "map/logic/map_regions.h"
#include "map/orders/raid_selection.h"
#include "simulation/routes.h"

namespace test_support {

// Where the fixture's saved game is kept in the source tree, and its raids.
inline constexpr const char* kFixtureNightFile = "night/fixture_night.btl";
struct Fixture_Raid {
    int slot;
    const char* name;
    int type;
    int takeoff_pulse;
    int squadrons;
};
inline constexpr std::array<Fixture_Raid, 3> kFixtureRaids{{
    {31, "A", core::kMissionMainForce, 6, 4},
    {32, "B", core::kMissionSpoof, 4, 1},
    {33, "C", core::kMissionIntruder, 9, 1},
}};

// The `nth` location (1 the first) of `kind`; with `based` only airfields holding a unit.
inline int Nth_Location(const core::Game& game, int kind, int nth, bool based = false) {
    for (int t : core::kLocations) {
        const core::Target& target = game.Targets[t];
        if (target.Kind != kind || (based && target.Based_Unit == 0)) continue;
        if (--nth == 0) return t;
    }
    return 0;
}

// Plans raid `raid` on `target`: the slot made as "Create a Raid" makes it, its type, target,
// route and take-off, then squadrons that are free and reach the target, as many as it asks.
inline void Plan_Fixture_Raid(core::Game& game, const Fixture_Raid& raid, int target) {
    core::Mission& m = game.Missions[raid.slot];
    m = core::Mission{};
    m.Side = core::kBritish;
    m.Name = raid.name;
    m.Activity = 1;
    m.Mission_Type = static_cast<int16_t>(raid.type);
    m.Target = static_cast<int16_t>(target);
    m.Takeoff_Pulse = static_cast<int16_t>(raid.takeoff_pulse);
    simulation::Plot_Initial_Route(game, raid.slot, target);
    map::Calc_Raid_Distance(game, raid.slot);
    int manned = 0;
    for (int u : core::kBritishUnits) {
        if (manned == raid.squadrons) break;
        core::Unit& unit = game.Units[u];
        if (!core::Unit_Available(game, u, core::kBritish) || unit.Assigned_Mission != 0 ||
            unit.AC_Ready[1] <= 0 || game.Aircraft_Types[unit.AC_Type[1]].Max_Range < m.Fuel)
            continue;
        unit.Assigned_Mission = static_cast<int16_t>(raid.slot);
        unit.Status = core::kStatusCommitted;
        m.Aircraft = static_cast<int16_t>(m.Aircraft + unit.AC_Ready[1]);
        ++m.Unit_Count;
        ++manned;
    }
}

// What the program's start-up gives a game before the player starts or loads one, without its
// windows: the aircraft and events files, the game data, a new game and the map regions. A
// saved game holds none of the tables, so a game is loaded over this.
inline void Start_Without_Windows(core::Game& game) {
    core::Data_File_IO(game, core::kLoadAircraftFile);
    core::Data_File_IO(game, core::kLoadEventsFile);
    game::Initialize_Game_Data(game);
    game::Start_New_Game(game);
    map::Build_Map_Regions(game);
}

// A new campaign against the German computer with the fixture's three raids planned, and the
// week's British command points spent. A German player who loads the night plays against the
// British computer, whose planning turn links every squadron it finds at Alert to raids of its
// own, those of the three raids included; with no points left it plans none, and the three
// raids fly as the British player planned them.
inline void Make_Fixture_Night(core::Game& game) {
    Start_Without_Windows(game);
    game.Game_Mode = core::kModeComputer;
    game.Player_Side = core::kBritish;
    game.AI_Side = core::kGerman;
    const int targets[] = {Nth_Location(game, core::kKindCity, 1),
                           Nth_Location(game, core::kKindCity, 3),
                           Nth_Location(game, core::kKindAirfield, 1, true)};
    for (std::size_t i = 0; i < kFixtureRaids.size(); ++i) {
        Plan_Fixture_Raid(game, kFixtureRaids[i], targets[i]);
    }
    game.British_Command_Points = 0;
    game.Current_Mission = 31;
}

}  // namespace test_support
