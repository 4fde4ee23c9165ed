// Writes small wave files (and broken ones) into a temporary folder for the audio tests.
#pragma once

#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <string_view>

namespace varnmoor_test {

// A fresh folder under the system temporary folder, removed with everything in it.
class AudioTempFolder {
public:
    AudioTempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "varnmoor-audio-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) m_path = pattern;
    }
    ~AudioTempFolder() {
        std::error_code ignored;
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
    }
    AudioTempFolder(const AudioTempFolder&) = delete;
    AudioTempFolder& operator=(const AudioTempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

    std::filesystem::path write(const std::string& name, std::string_view bytes) const {
        const std::filesystem::path full = m_path / name;
        std::ofstream(full, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        return full;
    }

private:
    std::filesystem::path m_path;
};

inline void put16(std::string& out, unsigned value) {
    out += char(value & 0xFF);
    out += char((value >> 8) & 0xFF);
}

inline void put32(std::string& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// A "fmt " chunk for 16-bit integer PCM.
inline std::string pcm_format_chunk(int channels, int rate) {
    std::string chunk = "fmt ";
    put32(chunk, 16);
    put16(chunk, 1);
    put16(chunk, unsigned(channels));
    put32(chunk, std::uint32_t(rate));
    put32(chunk, std::uint32_t(rate * channels * 2));
    put16(chunk, unsigned(channels * 2));
    put16(chunk, 16);
    return chunk;
}

inline std::string riff(std::string_view chunks) {
    std::string out = "RIFF";
    put32(out, std::uint32_t(4 + chunks.size()));
    out += "WAVE";
    out += chunks;
    return out;
}

// Mono 16-bit PCM: a sine of `hz` for `ms` milliseconds at half scale.
inline std::string sine_wave(int ms, double hz = 440.0, int rate = 22050) {
    const int count = rate * ms / 1000;
    std::string data = "data";
    put32(data, std::uint32_t(count * 2));
    for (int i = 0; i < count; ++i) {
        const double s = 0.5 * std::sin(2.0 * std::numbers::pi * hz * i / rate);
        put16(data, unsigned(std::int16_t(std::lround(s * 32767.0))) & 0xFFFF);
    }
    return riff(pcm_format_chunk(1, rate) + data);
}

}  // namespace varnmoor_test
