#include "film.h"

#include <cmath>
#include <stdexcept>

#include "dsp.h"
#include "recipe.h"
#include "render.h"

namespace films {

Track make_track(const FilmEntry& film, const std::filesystem::path& content_dir) {
    namespace snd = varnmoor::sounds;
    const auto path = content_dir / (film.stem() + ".sound");
    const snd::Recipe recipe = snd::load_recipe(path);
    const std::string where = path.filename().string() + ": ";
    if (recipe.rate != 44100 || recipe.channels != 2)
        throw std::runtime_error(where + "a film's track is 44100 Hz stereo");
    if (std::abs(recipe.length - film.length) > 1e-9)
        throw std::runtime_error(where + "the track must last the film's " +
                                 std::to_string(film.length) + " seconds");
    if (recipe.loop_crossfade > 0) throw std::runtime_error(where + "a film's track does not loop");
    const snd::Rendered rendered = snd::render_recipe(recipe);
    double peak = 0.0;
    for (const auto& ch : rendered.channels) peak = std::max(peak, snd::peak_of(ch));
    if (peak < 1e-9) throw std::runtime_error(where + "the track is silent");
    const double scale = snd::db_to_gain(recipe.peak_db) / peak;
    Track track;
    track.rate = rendered.rate;
    for (const auto& ch : rendered.channels) {
        std::vector<float> out(ch.size());
        for (std::size_t i = 0; i < ch.size(); ++i) out[i] = float(ch[i] * scale);
        track.channels.push_back(std::move(out));
    }
    return track;
}

Scene make_scene(const FilmEntry& film, const std::filesystem::path& content_dir,
                 platform::render::FontCache* fonts) {
    return load_scene(content_dir / (film.stem() + ".scene"), film.width, film.height, film.length,
                      fonts);
}

void make_film(const FilmEntry& film, const std::filesystem::path& content_dir,
               const std::filesystem::path& out_dir, platform::render::FontCache* fonts) {
    Scene scene = make_scene(film, content_dir, fonts);
    const Track track = make_track(film, content_dir);
    const auto path = out_dir / film.file;
    const auto temp = out_dir / (film.file + ".part");
    {
        FilmWriter writer(temp, film.width, film.height, track.rate, int(track.channels.size()));
        Bitmap frame(film.width, film.height);
        const int frames = film.frame_count();
        const std::size_t samples = track.channels[0].size();
        std::size_t sent = 0;
        for (int i = 0; i < frames; ++i) {
            scene.paint(frame, double(i) / FilmWriter::kFramesPerSecond);
            writer.add_frame(frame);
            // The sound that belongs to this frame's time, so the two streams interleave.
            const std::size_t until =
                std::min(samples, std::size_t(i + 1) * std::size_t(track.rate) /
                                      FilmWriter::kFramesPerSecond);
            Track slice;
            slice.rate = track.rate;
            for (const auto& ch : track.channels)
                slice.channels.emplace_back(ch.begin() + std::ptrdiff_t(sent),
                                            ch.begin() + std::ptrdiff_t(until));
            sent = until;
            writer.add_sound(slice);
        }
        if (sent < samples) {
            Track rest;
            rest.rate = track.rate;
            for (const auto& ch : track.channels)
                rest.channels.emplace_back(ch.begin() + std::ptrdiff_t(sent), ch.end());
            writer.add_sound(rest);
        }
        writer.finish();
    }
    std::filesystem::rename(temp, path);
}

}  // namespace films
