// A whole campaign without a window: the starting scenario played by the headless campaign
// driver from week 1 to the end after week 44, the British flying the tests' weekly script (one
// to three raids a week) and one German Gruppe sent against each raid radar plots, every night
// through Start_Execution, the game's timers and the weekly turn, with the autosave and the
// night's save written to a data folder. Aim: under 0.5 s for the 44 weeks. And the same 44
// weeks with the computer playing both sides.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/game.h"
#include "platform/audio/null_device.h"
#include "support/campaign_driver.h"

namespace {
namespace VARNMOOR_UNITY_ID {

constexpr uint64_t kSeed = 1943;
constexpr int kEndWeek = 45;

// A data folder of the benchmark's own, for the war diary and the saves.
std::filesystem::path bench_folder() {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("varnmoor_bench_campaign_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Data");
    std::filesystem::create_directories(folder / "Saved Games");
    return folder;
}

test_support::Campaign_Options Scripted_Campaign() {
    test_support::Campaign_Options options;
    options.raids = test_support::Weekly_Raids;
    options.gruppen_per_raid = 1;
    return options;
}

// `raids_every_week`: each week starts with at least the points the script's raids cost, so that
// raids fly every week whatever the weekly allowance: the busiest campaign the script makes.
void Play_Campaign(benchmark::State& state, bool raids_every_week) {
    platform::audio::NullDevice device;
    const std::filesystem::path folder = bench_folder();
    core::GameConfig config;
    config.audio_device = &device;
    config.install_folder = VARNMOOR_GAME_DIR;
    config.data_folder = folder;
    core::Game game{config};
    const test_support::Campaign_Options options = Scripted_Campaign();
    test_support::Start_Driven_Campaign(game, options, kSeed);
    const core::GameState started = game.state();
    const auto random = game.random().state();

    int sorties = 0;
    int nights_with_raids = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.state() = started;
        game.random().set_state(random);
        sorties = 0;
        nights_with_raids = 0;
        state.ResumeTiming();
        while (game.Current_Week < kEndWeek) {
            if (raids_every_week) {
                const int cost =
                    static_cast<int>(options.raids(game).size()) * test_support::kRaidCommandPoints;
                if (game.British_Command_Points < cost) {
                    game.British_Command_Points = static_cast<int16_t>(cost);
                }
            }
            const test_support::Week_Played played = test_support::Play_Week(game, options);
            sorties += played.sorties;
            if (played.sorties > 0) ++nights_with_raids;
            if (played.next_week == played.week) break;
        }
    }
    if (game.Current_Week != kEndWeek) state.SkipWithError("the campaign did not reach its end");
    state.counters["sorties"] = sorties;
    state.counters["nights_with_raids"] = nights_with_raids;
    state.SetLabel(raids_every_week ? "44 weeks, raids every week"
                                    : "44 weeks, raids while the points last");
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void BM_Campaign(benchmark::State& state) {
    Play_Campaign(state, false);
}
void BM_CampaignRaidsEveryWeek(benchmark::State& state) {
    Play_Campaign(state, true);
}

BENCHMARK(BM_Campaign)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CampaignRaidsEveryWeek)->Unit(benchmark::kMillisecond);

// The computer against itself for the 44 weeks: both planning turns each week, the British
// computer's raids and the German computer's night-fighter control, no script. Aim: under 1 s.
// With no data folder: the weekly saves wait on the disc (synced), which BM_Campaign includes
// and the saved-game benchmarks measure; here only the rules are timed.
void BM_ComputerCampaign(benchmark::State& state) {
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

    int sorties = 0;
    int nights_with_raids = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.state() = started;
        game.random().set_state(random);
        sorties = 0;
        nights_with_raids = 0;
        state.ResumeTiming();
        test_support::Play_Until_Week(game, options, kEndWeek,
                                      [&](const test_support::Week_Played& played) {
                                          sorties += played.sorties;
                                          nights_with_raids += played.sorties > 0;
                                      });
    }
    if (game.Current_Week != kEndWeek) state.SkipWithError("the campaign did not reach its end");
    state.counters["sorties"] = sorties;
    state.counters["nights_with_raids"] = nights_with_raids;
    state.SetLabel("44 weeks, the computer on both sides");
}
BENCHMARK(BM_ComputerCampaign)->Unit(benchmark::kMillisecond);

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
