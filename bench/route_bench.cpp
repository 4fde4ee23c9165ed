// The route arithmetic a pulse does for a full raid plan: the route measure and a heading for
// each of the 15 British raid slots. Aim: under 20 microseconds, a tenth of a pulse's budget.
#include <benchmark/benchmark.h>

#include "core/game.h"
#include "map/orders/raid_selection.h"
#include "simulation/routes.h"

namespace {
namespace VARNMOOR_UNITY_ID {

// Fifteen raids on targets spread over the map east of the home point.
void plan_fifteen_raids(core::Game& game) {
    game.UK_Base_X = 208;
    game.UK_Base_Y = 556;
    int target = 1;
    for (int slot : core::kBritishRaids) {
        core::Target& location = game.Targets[target];
        location.X = static_cast<float>(420 + 37 * target);
        location.Y = static_cast<float>(300 + (target * 53) % 400);
        core::Mission& raid = game.Missions[slot];
        raid.Takeoff_Pulse = static_cast<int16_t>(target);
        raid.Mission_Type = target % 5 == 0 ? core::kMissionNightfighter : core::kMissionMainForce;
        simulation::Plot_Initial_Route(game, slot, target);
        // Half way out, so the headings take every quarter of the compass.
        raid.X = (game.UK_Base_X + location.X) / 2;
        raid.Y = (game.UK_Base_Y + location.Y) / 2;
        ++target;
    }
}

void BM_RoutesOfFifteenRaids(benchmark::State& state) {
    core::Game game;
    plan_fifteen_raids(game);
    for (auto _ : state) {
        for (int slot : core::kBritishRaids) {
            benchmark::DoNotOptimize(map::Calc_Raid_Distance(game, slot));
            const core::Mission& raid = game.Missions[slot];
            benchmark::DoNotOptimize(
                simulation::Get_Heading(raid.X, raid.Y, raid.Waypoint3_X, raid.Waypoint3_Y));
        }
    }
    state.SetLabel("Calc_Raid_Distance and Get_Heading for 15 raids");
}
BENCHMARK(BM_RoutesOfFifteenRaids)->Unit(benchmark::kMicrosecond);

void BM_HeadingsOfFifteenRaids(benchmark::State& state) {
    core::Game game;
    plan_fifteen_raids(game);
    for (auto _ : state) {
        for (int slot : core::kBritishRaids) {
            const core::Mission& raid = game.Missions[slot];
            benchmark::DoNotOptimize(
                simulation::Get_Heading(raid.X, raid.Y, raid.Target_X, raid.Target_Y));
        }
    }
    state.SetLabel("Get_Heading alone for 15 raids");
}
BENCHMARK(BM_HeadingsOfFifteenRaids)->Unit(benchmark::kMicrosecond);

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
