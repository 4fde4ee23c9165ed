#include "platform/video/video_player.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace platform::video {

namespace {

void put16(std::ofstream& out, uint16_t v) {
    const char bytes[2] = {char(v & 0xFF), char(v >> 8)};
    out.write(bytes, 2);
}

void put32(std::ofstream& out, uint32_t v) {
    put16(out, uint16_t(v & 0xFFFF));
    put16(out, uint16_t(v >> 16));
}

}  // namespace

int SoundTrack::peak() const {
    int peak = 0;
    for (int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
    return peak;
}

bool write_wave(const SoundTrack& track, const std::filesystem::path& path) {
    if (track.channels <= 0 || track.rate <= 0) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const auto data_bytes = uint32_t(track.samples.size() * sizeof(int16_t));
    const auto block = uint16_t(track.channels * 2);
    out.write("RIFF", 4);
    put32(out, 36 + data_bytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);
    put16(out, uint16_t(track.channels));
    put32(out, uint32_t(track.rate));
    put32(out, uint32_t(track.rate) * block);
    put16(out, block);
    put16(out, 16);
    out.write("data", 4);
    put32(out, data_bytes);
    for (int16_t s : track.samples) put16(out, uint16_t(s));
    return bool(out);
}

}  // namespace platform::video
