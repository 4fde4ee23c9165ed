// Saving and loading a mid-campaign game (week 23, 140 raid results, 3000 journal entries),
// to and from a file as the autosaves do, and in memory as the network transfer does.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/game.h"
#include "core/save_game.h"
#include "core/save_game_sample.h"
#include "core/save_game_text.h"
#include "game/load_game.h"

namespace {
namespace VARNMOOR_UNITY_ID {

std::filesystem::path bench_folder() {
    auto folder = std::filesystem::temp_directory_path() /
                  ("varnmoor_save_game_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

void fill(core::Game& game) {
    core::Fill_Sample_Campaign(game.state(), 23, 140, 3000, 7);
}

void BM_SaveMidCampaignGame(benchmark::State& state) {
    core::Game game;
    fill(game);
    const auto folder = bench_folder();
    const auto path = folder / "AutoSave1.btl";
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::Save_Game_File(game, path));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveMidCampaignGame)->Unit(benchmark::kMillisecond);

void BM_LoadMidCampaignGame(benchmark::State& state) {
    core::Game game;
    fill(game);
    const auto folder = bench_folder();
    const auto path = folder / "AutoSave1.btl";
    core::Save_Game_File(game, path);
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::Load_Game_File(game, path));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadMidCampaignGame)->Unit(benchmark::kMillisecond);

void BM_WriteMidCampaignText(benchmark::State& state) {
    core::Game game;
    fill(game);
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::Game_File_Text(game.state(), "AutoSave1.btl"));
    }
}
BENCHMARK(BM_WriteMidCampaignText)->Unit(benchmark::kMillisecond);

void BM_ReadMidCampaignText(benchmark::State& state) {
    core::Game game;
    fill(game);
    const std::string text = core::Game_File_Text(game.state(), "AutoSave1.btl");
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::Load_Game_Text(game, text, "AutoSave1.btl"));
    }
}
BENCHMARK(BM_ReadMidCampaignText)->Unit(benchmark::kMillisecond);

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
