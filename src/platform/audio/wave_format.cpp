#include "platform/audio/wave_format.h"

#include <array>
#include <fstream>
#include <string_view>
#include <utility>

namespace platform::audio {
namespace {

constexpr int kPcm = 1;
constexpr int kFloat = 3;
constexpr int kExtensible = 0xFFFE;

std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

int le16(const unsigned char* p) {
    return int(p[0]) | int(p[1]) << 8;
}

bool read_bytes(std::ifstream& in, unsigned char* out, std::size_t count) {
    in.read(reinterpret_cast<char*>(out), std::streamsize(count));
    return std::size_t(in.gcount()) == count;
}

WaveCheck fail(std::string detail) {
    WaveCheck check;
    check.error = LoadError::NotAWave;
    check.detail = std::move(detail);
    return check;
}

}  // namespace

WaveCheck read_wave_format(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        WaveCheck check;
        check.error = LoadError::FileMissing;
        check.detail = "no such file";
        return check;
    }
    const auto file_size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    if (!in || ec) {
        WaveCheck check;
        check.error = LoadError::FileMissing;
        check.detail = "cannot open the file";
        return check;
    }

    std::array<unsigned char, 12> riff{};
    if (!read_bytes(in, riff.data(), riff.size())) return fail("shorter than a RIFF header");
    if (std::string_view(reinterpret_cast<const char*>(riff.data()), 4) != "RIFF" ||
        std::string_view(reinterpret_cast<const char*>(riff.data() + 8), 4) != "WAVE") {
        return fail("not a RIFF WAVE file");
    }

    WaveCheck check;
    bool have_format = false;
    std::uintmax_t offset = riff.size();
    while (offset + 8 <= file_size) {
        std::array<unsigned char, 8> header{};
        if (!read_bytes(in, header.data(), header.size())) break;
        const std::string_view id(reinterpret_cast<const char*>(header.data()), 4);
        const std::uint32_t size = le32(header.data() + 4);
        const std::uintmax_t body = offset + 8;
        if (body + size > file_size) return fail("chunk runs past the end of the file");

        if (id == "fmt ") {
            if (size < 16) return fail("format chunk too short");
            std::array<unsigned char, 16> fmt{};
            if (!read_bytes(in, fmt.data(), fmt.size())) return fail("format chunk unreadable");
            WaveFormat& f = check.format;
            f.format_tag = le16(fmt.data());
            f.channels = le16(fmt.data() + 2);
            f.sample_rate = int(le32(fmt.data() + 4));
            f.bits_per_sample = le16(fmt.data() + 14);
            if (f.format_tag != kPcm && f.format_tag != kFloat && f.format_tag != kExtensible) {
                return fail("unsupported sample encoding");
            }
            if (f.channels < 1 || f.sample_rate < 1 || f.bits_per_sample < 8 ||
                f.bits_per_sample > 32 || f.bits_per_sample % 8 != 0) {
                return fail("implausible sample format");
            }
            have_format = true;
        } else if (id == "data") {
            if (!have_format) return fail("data chunk before the format chunk");
            check.format.data_bytes = size;
            return check;
        }
        // Chunks are padded to an even length.
        offset = body + size + (size & 1u);
        in.seekg(std::streamoff(offset));
        if (!in) break;
    }
    return fail(have_format ? "no data chunk" : "no format chunk");
}

namespace {

void put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::string& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

constexpr int kMostChannels = 8;
constexpr int kHighestRate = 384000;
// The data a wave's 32-bit sizes can describe, less its header.
constexpr std::size_t kMostDataBytes = 0xFFFFFFFFu - 36;

}  // namespace

WaveCheck check_samples(std::span<const int16_t> samples, int rate, int channels) {
    if (samples.empty()) return fail("no samples");
    if (channels < 1 || channels > kMostChannels) return fail("channels out of range");
    if (rate < 1 || rate > kHighestRate) return fail("sample rate out of range");
    if (samples.size() % static_cast<std::size_t>(channels) != 0) return fail("a part frame");
    if (samples.size() > kMostDataBytes / sizeof(int16_t)) return fail("too long for a wave");
    WaveCheck check;
    check.format = {kPcm, channels, rate, 16,
                    static_cast<std::uint32_t>(samples.size() * sizeof(int16_t))};
    return check;
}

std::string pcm_wave_bytes(std::span<const int16_t> samples, int rate, int channels) {
    const auto data_bytes = static_cast<std::uint32_t>(samples.size() * sizeof(int16_t));
    const auto block = static_cast<std::uint16_t>(channels * 2);
    std::string out;
    out.reserve(44 + data_bytes);
    out.append("RIFF");
    put32(out, 36 + data_bytes);
    out.append("WAVEfmt ");
    put32(out, 16);
    put16(out, kPcm);
    put16(out, static_cast<std::uint16_t>(channels));
    put32(out, static_cast<std::uint32_t>(rate));
    put32(out, static_cast<std::uint32_t>(rate) * block);
    put16(out, block);
    put16(out, 16);
    out.append("data");
    put32(out, data_bytes);
    for (const int16_t sample : samples) put16(out, static_cast<std::uint16_t>(sample));
    return out;
}

}  // namespace platform::audio
