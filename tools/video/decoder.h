// Reads a film back through FFmpeg's decoders: what the container says, the pictures at chosen
// frames and the sound's level. The contact strips and the films' tests use it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/bitmap.h"

namespace films {

struct FilmFile {
    std::string container;    // the demuxer's name, "asf"
    std::string video_codec;  // "wmv2"
    std::string audio_codec;  // "wmav2"
    int width = 0;
    int height = 0;
    double frame_rate = 0.0;
    int audio_rate = 0;
    int audio_channels = 0;
    int frames = 0;            // pictures decoded
    double video_seconds = 0;  // the last picture's end
    double audio_seconds = 0;  // samples decoded over the rate
    double audio_peak = 0;     // the loudest sample, 0..1
    double audio_rms = 0;
    // The pictures asked for, in the order asked, as 0xAARRGGBB.
    std::vector<platform::render::Bitmap> pictures;
};

// Decodes the whole file, keeping the pictures at the given frame indexes (negative counts from
// the end: -1 is the last). Throws std::runtime_error when the file cannot be read.
FilmFile read_film(const std::filesystem::path& path, const std::vector<int>& keep = {});

// How far a picture is from one flat colour: the standard deviation of its brightness, 0..255.
double picture_spread(const platform::render::Bitmap& b);

}  // namespace films
