// A whole night without a window: the starting scenario with 15 British raids planned and two
// German Gruppen committed against each raid as radar plots it (30 sorties), flown from
// Start_Execution through take-off, contact, combat, flak, bombing, landing, the aftermath and
// the weekly turn, every timer event as the game timer fires them, the German computer
// commanding its night fighters in every pulse besides. Reported per pulse of the night. Aim:
// under 0.2 ms a pulse on average. A second case leaves the German side to the computer alone.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/game.h"
#include "core/random.h"
#include "game/night_driver.h"
#include "game/night_start.h"
#include "platform/audio/null_device.h"
#include "support/busy_night.h"

namespace {
namespace VARNMOOR_UNITY_ID {

constexpr int kRaids = 15;
constexpr int kGruppenPerRaid = 2;
constexpr uint64_t kSeed = 1944;
// The fast game speed a player picks; no video clip plays at it.
constexpr int16_t kFastSpeed = 200;
// More timer events than a whole night of 96 pulses of 8 ticks needs.
constexpr int kMaxTimerEvents = 5000;

// A data folder of the benchmark's own, for the war diary and the night's save.
std::filesystem::path bench_folder() {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("varnmoor_bench_night_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Data");
    std::filesystem::create_directories(folder / "Saved Games");
    return folder;
}

// Flies the busy night again and again, `per_raid` Gruppen sent against each plotted raid by
// the player's orders before each pulse.
void Fly_Whole_Nights(benchmark::State& state, int per_raid, const char* label) {
    platform::audio::NullDevice device;
    const std::filesystem::path folder = bench_folder();
    core::GameConfig config;
    config.audio_device = &device;
    config.install_folder = VARNMOOR_GAME_DIR;
    config.data_folder = folder;
    core::Game game{config};
    const int manned = test_support::Make_Busy_Night(game, kRaids);
    // Normal play: no trace lines, turn log or test saves.
    game.Test_Level = 2;
    game.Game_Running = true;
    game.Game_Speed = kFastSpeed;
    core::Randomize(game, kSeed);
    const core::GameState planned = game.state();
    const auto random = game.random().state();

    int pulses = 0;
    int sorties = 0;
    int results = 0;
    int week_after = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.state() = planned;
        game.random().set_state(random);
        test_support::Busy_Night_Orders orders(per_raid);
        pulses = 0;
        state.ResumeTiming();
        game::Start_Execution(game);
        game::Run_Timers(game, kMaxTimerEvents, [&](core::Game& g) {
            g.Game_Speed = kFastSpeed;
            ++pulses;
            orders(g);
        });
        state.PauseTiming();
        sorties = orders.sorties();
        results = game.Raid_Result_Count;
        week_after = game.Current_Week;
        state.ResumeTiming();
    }
    if (week_after != 2) state.SkipWithError("the night did not end in the next week's planning");
    state.counters["raids_manned"] = manned;
    state.counters["raids_flown"] = results;
    state.counters["sorties"] = sorties;
    state.counters["pulses"] = pulses;
    state.counters["per_pulse"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * pulses,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetLabel(label);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void BM_WholeNight(benchmark::State& state) {
    Fly_Whole_Nights(state, kGruppenPerRaid,
                     "a whole night, 15 raids and 30 sorties, with combat and bombing");
}
BENCHMARK(BM_WholeNight)->Unit(benchmark::kMillisecond);

void BM_WholeNight_ComputerAlone(benchmark::State& state) {
    Fly_Whole_Nights(state, 0, "a whole night, 15 raids, the German computer's orders only");
}
BENCHMARK(BM_WholeNight_ComputerAlone)->Unit(benchmark::kMillisecond);

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
