#include "core/record_reset.h"

#include "core/game.h"
#include "core/log.h"
#include "core/numbers.h"

namespace core {

void Zero_Unit(Game& game, int unit) {
    Log_Trace(game, "** Zero Unit..." + Str(unit));
    game.Units[unit] = Unit{};
}

void Zero_Raid(Game& game, int slot) {
    Mission& mission = game.Missions[slot];
    // Unit 0 is "no unit" and is not looked at.
    for (int u : kUnits) {
        Unit& unit = game.Units[u];
        if (unit.Assigned_Mission == slot) {
            unit.Assigned_Mission = 0;
            unit.Attacks_Made = 0;
        }
    }
    mission = Mission{};
    mission.Time_Over_Target = "0";
    game.views().main_window().park_mission_markers(slot);
}

void Reset_Mission(Game& game, int slot) {
    Mission& mission = game.Missions[slot];
    mission.Activity = 1;
    mission.Route_Leg = 0;
    mission.Base_X = game.UK_Base_X;
    mission.Base_Y = game.UK_Base_Y;
    mission.Waypoint1_X = game.UK_Base_X;
    mission.Waypoint1_Y = game.UK_Base_Y;
    mission.Waypoint3_X = game.UK_Base_X;
    mission.Waypoint3_Y = game.UK_Base_Y;
    mission.Side = kBritish;
    mission.Takeoff_Pulse = 1;
    mission.Speed = 170;
    mission.Aircraft = 0;
    game.views().main_window().set_mission_icon(slot, kRaidIconPath);
}

}  // namespace core
