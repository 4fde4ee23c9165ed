// The raid planner's route points with no window: six waypoints set through Set_Route_Point on
// each of 15 raids, every one measured again and its squadrons counted again as the British
// planner does. Aim: under 1 ms in all, well inside the computer's 5 ms planning turn.
#include <benchmark/benchmark.h>

#include "core/game.h"
#include "map/orders/raid_planner.h"
#include "simulation/routes.h"

namespace {
namespace VARNMOOR_UNITY_ID {

// Fifteen Main Force raids on targets spread east of the home point, with 150 squadrons in
// service for the planner to look through after every point.
void plan_fifteen_raids(core::Game& game) {
    game.UK_Base_X = 208;
    game.UK_Base_Y = 556;
    game.Player_Side = core::kBritish;
    game.Current_Week = 1;
    game.Game_State = core::kStateRaidPlanner;
    game.Aircraft_Types[4].Max_Range = 40;
    for (int unit = 40; unit < 190; ++unit) {
        core::Unit& u = game.Units[unit];
        u.In_Use = 1;
        u.Side = core::kBritish;
        u.Arrival_Turn = 1;
        u.Departure_Turn = 44;
        u.AC_Type[1] = 4;
        u.AC_Ready[1] = 18;
    }
    int target = 1;
    for (int slot : core::kBritishRaids) {
        core::Target& location = game.Targets[target];
        location.X = static_cast<float>(420 + 37 * target);
        location.Y = static_cast<float>(300 + (target * 53) % 400);
        core::Mission& raid = game.Missions[slot];
        raid.Activity = core::kActivityOrdered;
        raid.Mission_Type = core::kMissionMainForce;
        raid.Takeoff_Pulse = 6;
        simulation::Plot_Initial_Route(game, slot, target);
        // Ten squadrons a raid.
        for (int unit = 40 + 10 * (target - 1); unit < 50 + 10 * (target - 1); ++unit) {
            game.Units[unit].Assigned_Mission = static_cast<int16_t>(slot);
            game.Units[unit].Status = core::kStatusCommitted;
        }
        ++target;
    }
}

void BM_SixRoutePointsOnFifteenRaids(benchmark::State& state) {
    core::Game game;
    plan_fifteen_raids(game);
    float shift = 0;
    for (auto _ : state) {
        shift = shift > 10 ? 0 : shift + 1;
        for (int slot : core::kBritishRaids) {
            const core::Mission& raid = game.Missions[slot];
            const float x = (game.UK_Base_X + raid.Target_X) / 2 + shift;
            const float y = (game.UK_Base_Y + raid.Target_Y) / 2;
            for (int code : map::kWaypointCodes) {
                map::Set_Route_Point(game, slot, code, x + 10 * (code - 10), y - 5 * (code - 10));
            }
        }
        benchmark::DoNotOptimize(game.Missions[45].Fuel);
    }
    state.SetLabel("Set_Route_Point x 6 on 15 raids, no window");
}
BENCHMARK(BM_SixRoutePointsOnFifteenRaids)->Unit(benchmark::kMicrosecond);

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
