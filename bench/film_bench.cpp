// What the films cost to make at build time: one frame drawn, one clip made, and all 27 films made
// one after another (the generator's time on one core; it spreads the films over the cores).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "film.h"
#include "manifest.h"

namespace {
namespace VARNMOOR_UNITY_ID {

namespace fs = std::filesystem;

const fs::path kContent = VARNMOOR_FILM_CONTENT;

films::FilmEntry film_named(const std::string& file) {
    for (const auto& f : films::read_manifest(kContent / "manifest.txt"))
        if (f.file == file) return f;
    throw std::runtime_error("no film " + file);
}

// One frame of a clip, mid-fight: turret, tracer, a burning fighter.
void BM_FilmClipFrame(benchmark::State& state) {
    const auto film = film_named("RAFKill2.wmv");
    auto scene = films::make_scene(film, kContent, nullptr);
    platform::render::Bitmap frame(film.width, film.height);
    int i = 0;
    for (auto _ : state) {
        scene.paint(frame, 3.0 + (i++ % 50) / 25.0);
        benchmark::DoNotOptimize(frame.data());
    }
}
BENCHMARK(BM_FilmClipFrame)->Unit(benchmark::kMillisecond);

// One frame of the opening over the burning city: searchlights, flak, fire, 768 x 576.
void BM_FilmOpeningFrame(benchmark::State& state) {
    const auto film = film_named("QRV_Opening.wmv");
    platform::render::FontCache fonts;
    auto scene = films::make_scene(film, kContent, &fonts);
    platform::render::Bitmap frame(film.width, film.height);
    int i = 0;
    for (auto _ : state) {
        scene.paint(frame, 18.0 + (i++ % 50) / 25.0);
        benchmark::DoNotOptimize(frame.data());
    }
}
BENCHMARK(BM_FilmOpeningFrame)->Unit(benchmark::kMillisecond);

// A whole eight-second clip drawn, its track synthesised and both encoded.
void BM_FilmWholeClip(benchmark::State& state) {
    const auto film = film_named("RAFTakeoff.wmv");
    const fs::path out = fs::temp_directory_path() / "varnmoor_film_bench";
    fs::create_directories(out);
    for (auto _ : state) films::make_film(film, kContent, out, nullptr);
    fs::remove_all(out);
}
BENCHMARK(BM_FilmWholeClip)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every film, one after another.
void BM_FilmsAllOnOneCore(benchmark::State& state) {
    const auto list = films::read_manifest(kContent / "manifest.txt");
    const fs::path out = fs::temp_directory_path() / "varnmoor_films_bench";
    fs::create_directories(out);
    platform::render::FontCache fonts;
    for (auto _ : state)
        for (const auto& film : list) films::make_film(film, kContent, out, &fonts);
    fs::remove_all(out);
}
BENCHMARK(BM_FilmsAllOnOneCore)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
