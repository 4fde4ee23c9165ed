// How long one frame of a film takes to decode, convert to our pixels and draw: a night clip at
// 164 x 140 and the opening at 768 x 576, through the FFmpeg module as the game plays them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/render/bitmap.h"
#include "platform/render/canvas.h"
#include "platform/video/ffmpeg_player.h"

namespace {
namespace VARNMOOR_UNITY_ID {

using namespace platform;

void decode_convert_draw(benchmark::State& state, const char* file) {
    const std::filesystem::path film = std::filesystem::path(VARNMOOR_GAME_DIR) / "video" / file;
    std::string note;
    auto module = video::VideoModuleHandle::load(note);
    if (!module) {
        state.SkipWithError(("no video module: " + note).c_str());
        return;
    }
    auto player = module->make_player();
    std::string error;
    if (!player->open(film, error)) {
        state.SkipWithError(("cannot open " + film.string() + ": " + error).c_str());
        return;
    }
    const video::VideoInfo info = player->info();
    render::Bitmap pixels(info.width, info.height);
    render::Bitmap screen(1024, 768);
    render::Canvas canvas(screen);
    for (auto _ : state) {
        if (!player->decode_next()) {
            state.PauseTiming();
            player->open(film, error);
            player->decode_next();
            state.ResumeTiming();
        }
        player->frame(pixels);
        canvas.blit(pixels, 12, 5);
        benchmark::DoNotOptimize(screen.data());
    }
}

void BM_VideoFrame_Clip(benchmark::State& state) {
    decode_convert_draw(state, "RAFTakeoff.wmv");
}
BENCHMARK(BM_VideoFrame_Clip)->Unit(benchmark::kMicrosecond);

void BM_VideoFrame_Opening(benchmark::State& state) {
    decode_convert_draw(state, "QRV_Opening.wmv");
}
BENCHMARK(BM_VideoFrame_Opening)->Unit(benchmark::kMicrosecond);

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
