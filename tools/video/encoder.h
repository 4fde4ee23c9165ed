// Writes a film: ASF with WMV2 pictures and WMA v2 sound, bit-exact so two builds give the same
// bytes.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/render/bitmap.h"

namespace films {

// The sound of a film: one signal per channel, samples in -1..1.
struct Track {
    int rate = 44100;
    std::vector<std::vector<float>> channels;
};

class FilmWriter {
public:
    static constexpr int kFramesPerSecond = 25;

    // Opens the file; throws std::runtime_error when the container or a codec cannot be set up.
    FilmWriter(const std::filesystem::path& path, int width, int height, int audio_rate,
               int audio_channels);
    ~FilmWriter();
    FilmWriter(const FilmWriter&) = delete;
    FilmWriter& operator=(const FilmWriter&) = delete;

    // Appends the next picture (its size must be the film's).
    void add_frame(const platform::render::Bitmap& frame);
    // Appends sound; may be called before, between or after the frames.
    void add_sound(const Track& track);
    // Flushes the encoders and closes the file.
    void finish();

private:
    struct State;
    std::unique_ptr<State> m;
};

}  // namespace films
