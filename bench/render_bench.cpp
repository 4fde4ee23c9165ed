// Speed of the renderer's busiest operations: what one frame of the map and panels costs.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/render/canvas.h"

namespace {
namespace VARNMOOR_UNITY_ID {

using namespace platform::render;

// A full-screen opaque picture copied into the frame: every window's background does this.
void BM_OpaqueBlitFullScreen(benchmark::State& state) {
    Bitmap frame(1024, 768, kBlack);
    Bitmap picture(1024, 768, rgb(60, 70, 40));
    Canvas canvas(frame);
    for (auto _ : state) {
        canvas.blit(picture, 0, 0);
        benchmark::DoNotOptimize(frame.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * 1024 * 768 * 4);
}
BENCHMARK(BM_OpaqueBlitFullScreen);

// Range rings and tracks on the big map: 50 thick arcs of radius 300 to 600 whose centres are
// spread over and around the map, most of each circle off the bitmap.
void BM_ThickArcsOnMap(benchmark::State& state) {
    Bitmap map(1783, 1588, kBlack);
    Canvas canvas(map);
    struct ArcSpec {
        double cx, cy, r, start, end;
    };
    std::vector<ArcSpec> arcs;
    for (int i = 0; i < 50; ++i) {
        const double cx = -200 + (i * 397) % 2200, cy = -150 + (i * 283) % 1900;
        const double r = 300 + (i * 37) % 301;
        const double start = (i % 13) * 0.5, end = start + 0.4 + (i % 5) * 0.7;
        arcs.push_back({cx, cy, r, start, end > 6.28 ? end - 6.28 : end});
    }
    const Color ink{200, 60, 40, 255};
    for (auto _ : state) {
        for (const ArcSpec& a : arcs) canvas.arc(a.cx, a.cy, a.r, a.start, a.end, ink, 7);
        benchmark::DoNotOptimize(map.data());
    }
}
BENCHMARK(BM_ThickArcsOnMap);

// A busy panel: 100 labels that do not change between frames, so every run comes from the
// cache and costs a blit.
void BM_CachedTextRuns(benchmark::State& state) {
    FontCache fonts;
    Bitmap frame(1024, 768, rgb(30, 30, 30));
    Canvas canvas(frame);
    const FontSpec font{"MS Sans Serif", 8.25, false, false, false};
    std::vector<std::string> labels;
    for (int i = 0; i < 100; ++i) labels.push_back("Squadron " + std::to_string(100 + i));
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i)
            canvas.text(fonts, font, labels[size_t(i)], 10 + (i % 5) * 200, 10 + (i / 5) * 36,
                        kWhite);
        benchmark::DoNotOptimize(frame.data());
    }
    if (!fonts.available()) state.SkipWithError("no font files");
}
BENCHMARK(BM_CachedTextRuns);

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
