// Reading and writing 16-bit PCM wave files, the only format the game's sound buffers take.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace varnmoor::sounds {

struct WavData {
    int sample_rate = 0;
    int channels = 0;
    int bits_per_sample = 0;
    // Interleaved samples, channel after channel within each frame.
    std::vector<std::int16_t> samples;

    std::size_t frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    double seconds() const {
        return sample_rate > 0 ? static_cast<double>(frames()) / sample_rate : 0.0;
    }
};

// Writes a canonical 44-byte-header RIFF/WAVE file; throws std::runtime_error on failure.
void write_wav(const std::filesystem::path& path, const WavData& wav);

// Reads a RIFF/WAVE file with a PCM 16-bit "fmt " chunk, skipping unknown chunks. Throws
// std::runtime_error with the reason when the file is not such a file.
WavData read_wav(const std::filesystem::path& path);

// The same from bytes in memory, for tests of malformed headers.
WavData parse_wav(const std::vector<std::uint8_t>& bytes);

}  // namespace varnmoor::sounds
