// Reads the format of a RIFF wave file without decoding it, for devices that play nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "platform/audio/audio_device.h"

namespace platform::audio {

struct WaveFormat {
    int format_tag = 0;  // 1 integer PCM, 3 floating point, 0xFFFE extensible
    int channels = 0;
    int sample_rate = 0;
    int bits_per_sample = 0;
    std::uint32_t data_bytes = 0;
};

struct WaveCheck {
    WaveFormat format;
    LoadError error = LoadError::None;
    std::string detail;

    bool ok() const { return error == LoadError::None; }
};

// Walks the file's chunks: it must be RIFF/WAVE with a sensible "fmt " chunk before a "data"
// chunk that fits in the file. FileMissing when the file cannot be opened, NotAWave otherwise.
WaveCheck read_wave_format(const std::filesystem::path& path);

// Whether interleaved 16-bit samples make a sound a device can take: some samples, a whole
// number of frames of 1..8 channels, a rate of 1..384000 a second, and no more data than a wave
// can say it holds. NotAWave (with why) otherwise.
WaveCheck check_samples(std::span<const int16_t> samples, int rate, int channels);

// The bytes of a 16-bit PCM wave file holding `samples`, for a decoder that reads waves from
// memory. The samples must pass check_samples.
std::string pcm_wave_bytes(std::span<const int16_t> samples, int rate, int channels);

}  // namespace platform::audio
