// The computer's planning turn for both sides, British then German as Start_Execution runs
// them, on the starting scenario of week 1, in normal play (no log, no wait). Aim: under 5 ms
// for the two turns; and the same two turns in the middle of a campaign.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "core/game.h"
#include "opponent/ai_game_turn.h"
#include "platform/audio/null_device.h"
#include "support/campaign_driver.h"

namespace {
namespace VARNMOOR_UNITY_ID {

constexpr uint64_t kSeed = 1944;

void BM_AI_Game_Turn_Both_Sides(benchmark::State& state) {
    platform::audio::NullDevice device;
    core::GameConfig config;
    config.audio_device = &device;
    config.install_folder = VARNMOOR_GAME_DIR;
    core::Game game{config};
    test_support::Campaign_Options options;
    options.ai_side = core::kBothSides;
    test_support::Start_Driven_Campaign(game, options, kSeed);
    const core::GameState started = game.state();
    const auto random = game.random().state();

    for (auto _ : state) {
        state.PauseTiming();
        game.state() = started;
        game.random().set_state(random);
        state.ResumeTiming();
        game.AI_Side = core::kBritish;
        opponent::AI_Game_Turn(game);
        game.AI_Side = core::kGerman;
        opponent::AI_Game_Turn(game);
        game.AI_Side = core::kBothSides;
        benchmark::DoNotOptimize(game.GForces);
    }
}
BENCHMARK(BM_AI_Game_Turn_Both_Sides)->Unit(benchmark::kMillisecond);

// The same two turns in week 22 of a campaign the computer has played against itself from week
// 1, with the losses, deliveries, research and damage of 21 nights behind them.
void BM_AI_Game_Turn_Both_Sides_Mid_Campaign(benchmark::State& state) {
    constexpr int kMidWeek = 22;
    platform::audio::NullDevice device;
    core::GameConfig config;
    config.audio_device = &device;
    config.install_folder = VARNMOOR_GAME_DIR;
    core::Game game{config};
    test_support::Campaign_Options options;
    options.ai_side = core::kBothSides;
    test_support::Start_Driven_Campaign(game, options, kSeed);
    test_support::Play_Until_Week(game, options, kMidWeek);
    if (game.Current_Week != kMidWeek) {
        state.SkipWithError("the campaign did not reach its middle");
        return;
    }
    const core::GameState started = game.state();
    const auto random = game.random().state();

    int raids = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.state() = started;
        game.random().set_state(random);
        state.ResumeTiming();
        game.AI_Side = core::kBritish;
        opponent::AI_Game_Turn(game);
        game.AI_Side = core::kGerman;
        opponent::AI_Game_Turn(game);
        game.AI_Side = core::kBothSides;
        benchmark::DoNotOptimize(game.GForces);
    }
    for (int slot : core::kBritishRaids) raids += game.Missions[slot].Mission_Type != 0;
    state.counters["raids"] = raids;
    state.SetLabel("week " + std::to_string(kMidWeek));
}
BENCHMARK(BM_AI_Game_Turn_Both_Sides_Mid_Campaign)->Unit(benchmark::kMillisecond);

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
