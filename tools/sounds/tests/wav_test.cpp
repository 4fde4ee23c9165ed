#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "wav.h"

namespace varnmoor::sounds {
namespace {

// A wave file with silent data, optionally with an extra chunk between "fmt " and "data".
std::vector<std::uint8_t> header(std::uint16_t format, std::uint16_t channels, std::uint16_t bits,
                                 std::uint32_t data_bytes,
                                 const std::vector<std::uint8_t>& extra = {}) {
    std::vector<std::uint8_t> b;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        b.push_back(static_cast<std::uint8_t>(v));
        b.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(t[i]));
    };
    const std::uint16_t block = static_cast<std::uint16_t>(channels * bits / 8);
    tag("RIFF");
    u32(36 + data_bytes + static_cast<std::uint32_t>(extra.size()));
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(format);
    u16(channels);
    u32(22050);
    u32(22050U * block);
    u16(block);
    u16(bits);
    for (auto x : extra) b.push_back(x);
    tag("data");
    u32(data_bytes);
    b.resize(b.size() + data_bytes, 0);
    return b;
}

TEST(Wav, WriteThenReadGivesBackFormatAndEverySample) {
    WavData w;
    w.sample_rate = 44100;
    w.channels = 2;
    w.bits_per_sample = 16;
    w.samples = {0, -1, 32767, -32768, 1234, -4321};
    const auto path = std::filesystem::temp_directory_path() / "varnmoor_wav_roundtrip.wav";
    write_wav(path, w);
    EXPECT_EQ(std::filesystem::file_size(path), 44U + 12U);
    const WavData r = read_wav(path);
    std::filesystem::remove(path);
    EXPECT_EQ(r.sample_rate, 44100);
    EXPECT_EQ(r.channels, 2);
    EXPECT_EQ(r.frames(), 3U);
    EXPECT_EQ(r.samples, w.samples);
}

TEST(Wav, SkipsUnknownChunksBeforeTheData) {
    // A padded odd-sized LIST chunk between "fmt " and "data".
    auto b = header(1, 1, 16, 4, {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0});
    b[b.size() - 4] = 0x34;
    b[b.size() - 3] = 0x12;
    const WavData r = parse_wav(b);
    ASSERT_EQ(r.samples.size(), 2U);
    EXPECT_EQ(r.samples[0], 0x1234);
    EXPECT_EQ(r.samples[1], 0);
}

TEST(Wav, RejectsFilesTheGameCouldNotLoad) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    auto truncated = header(1, 1, 16, 8);
    truncated.resize(truncated.size() - 3);
    auto not_riff = header(1, 1, 16, 4);
    not_riff[0] = 'X';
    auto odd_frames = header(1, 2, 16, 6);
    const std::vector<Case> cases = {
        {"truncated data", truncated},       {"not RIFF", not_riff},
        {"compressed", header(3, 1, 16, 4)}, {"8-bit", header(1, 1, 8, 4)},
        {"partial frame", odd_frames},       {"empty", {}},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(parse_wav(c.bytes), std::runtime_error) << c.what;
    }
}

}  // namespace
}  // namespace varnmoor::sounds
