// The German computer's night-fighter control alone: one call of AI_Control_Fighters with ten
// British raids plotted in flight over the Reich and all thirty Gruppen on their airfields, so
// that each call judges and predicts every raid, forecasts every Gruppe against each and commits
// them. Each call starts from the same state. Aim: under 0.1 ms, half what a whole pulse may take.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/game.h"
#include "core/random.h"
#include "opponent/ai_control_fighters.h"
#include "platform/audio/null_device.h"
#include "support/busy_night.h"

namespace {
namespace VARNMOOR_UNITY_ID {

constexpr int kRaids = 10;
constexpr uint64_t kSeed = 1944;

// Ten raids of the busy night half-way along their outbound legs, plotted, every other one
// identified; every German unit slot a Gruppe in service on an airfield.
void Plot_Raids_And_Fill_Gruppen(core::Game& game) {
    for (int slot = 31; slot < 31 + kRaids; ++slot) {
        core::Mission& m = game.Missions[slot];
        m.X = (m.Waypoint2_X + m.Waypoint3_X) / 2;
        m.Y = (m.Waypoint2_Y + m.Waypoint3_Y) / 2;
        m.Dest_X = m.Waypoint3_X;
        m.Dest_Y = m.Waypoint3_Y;
        m.Heading = 100;
        m.Activity = core::kActivityFlying;
        m.Plotted = 1;
        m.Identified = static_cast<int16_t>(slot % 2);
    }
    int model = 0;
    for (int unit : core::kGermanUnits) {
        if (game.Units[unit].In_Use > 0 && core::kLocations.contains(game.Units[unit].Airfield)) {
            model = unit;
            break;
        }
    }
    for (int unit : core::kGermanUnits) {
        core::Unit& u = game.Units[unit];
        if (u.In_Use > 0 && core::kLocations.contains(u.Airfield)) continue;
        const int airfield = game.Units[model].Airfield;
        u = game.Units[model];
        u.Airfield = static_cast<int16_t>(airfield);
    }
    for (int unit : core::kGermanUnits) {
        game.Units[unit].Status = core::kStatusAlert;
        game.Units[unit].Arrival_Turn = 1;
        game.Units[unit].Departure_Turn = 44;
        game.Units[unit].Area = 2;
    }
}

void BM_AI_Control_Fighters(benchmark::State& state) {
    platform::audio::NullDevice device;
    core::GameConfig config;
    config.audio_device = &device;
    config.install_folder = VARNMOOR_GAME_DIR;
    core::Game game{config};
    test_support::Make_Busy_Night(game, 15);
    Plot_Raids_And_Fill_Gruppen(game);
    game.Test_Level = 2;
    game.Current_Pulse = 20;
    game.Landing_Conditions = "Good";
    core::Randomize(game, kSeed);
    const core::GameState planned = game.state();
    const auto random = game.random().state();

    int known = 0;
    int committed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.state() = planned;
        game.random().set_state(random);
        state.ResumeTiming();
        known = opponent::AI_Control_Fighters(game).Known_Raid_Count;
        state.PauseTiming();
        committed = 0;
        for (int unit : core::kGermanSorties) {
            if (game.Missions[unit].Activity != core::kActivityFree) ++committed;
        }
        state.ResumeTiming();
    }
    state.counters["known_raids"] = known;
    state.counters["sorties_ordered"] = committed;
    state.SetLabel("10 plotted raids, 30 Gruppen");
}
BENCHMARK(BM_AI_Control_Fighters)->Unit(benchmark::kMicrosecond);

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
