#include "platform/audio/null_device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/wave_format.h"
#include "wave_files.h"

namespace platform::audio {
namespace {
namespace VARNMOOR_UNITY_ID {

using varnmoor_test::pcm_format_chunk;
using varnmoor_test::put32;
using varnmoor_test::riff;
using varnmoor_test::sine_wave;

std::string data_chunk(std::uint32_t declared, std::string_view bytes) {
    std::string chunk = "data";
    put32(chunk, declared);
    chunk += bytes;
    return chunk;
}

TEST(WaveFormat, ReadsTheFormatPastOddSizedChunksBeforeTheData) {
    varnmoor_test::AudioTempFolder dir;
    std::string list = "LIST";
    put32(list, 3);
    list += "abc";
    list += '\0';  // chunks are padded to even length
    const auto path =
        dir.write("tagged.wav", riff(list + pcm_format_chunk(2, 44100) + data_chunk(4, "abcd")));
    const WaveCheck check = read_wave_format(path);
    ASSERT_TRUE(check.ok()) << check.detail;
    EXPECT_EQ(check.format.channels, 2);
    EXPECT_EQ(check.format.sample_rate, 44100);
    EXPECT_EQ(check.format.bits_per_sample, 16);
    EXPECT_EQ(check.format.data_bytes, 4u);
}

struct BrokenWave {
    const char* what;
    std::string bytes;
};

class WaveFormatRejects : public ::testing::TestWithParam<BrokenWave> {};

TEST_P(WaveFormatRejects, AsNotAWave) {
    varnmoor_test::AudioTempFolder dir;
    const WaveCheck check = read_wave_format(dir.write("broken.wav", GetParam().bytes));
    EXPECT_EQ(check.error, LoadError::NotAWave) << GetParam().what;
}

std::string format_with(unsigned tag, unsigned bits) {
    std::string chunk = pcm_format_chunk(1, 8000);
    chunk[8] = char(tag);
    chunk[22] = char(bits);
    return chunk;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WaveFormatRejects,
    ::testing::Values(BrokenWave{"empty", ""}, BrokenWave{"text", "this is no sound at all"},
                      BrokenWave{"riff but not wave", std::string("RIFF\x04\0\0\0AVI ", 12)},
                      BrokenWave{"header only", riff("")},
                      BrokenWave{"no data chunk", riff(pcm_format_chunk(1, 8000))},
                      BrokenWave{"data before format",
                                 riff(data_chunk(2, "ab") + pcm_format_chunk(1, 8000))},
                      BrokenWave{"data runs past the end",
                                 riff(pcm_format_chunk(1, 8000) + data_chunk(1000, "ab"))},
                      BrokenWave{"compressed", riff(format_with(2, 4) + data_chunk(2, "ab"))},
                      BrokenWave{"12-bit samples", riff(format_with(1, 12) + data_chunk(2, "ab"))},
                      BrokenWave{"truncated sine", sine_wave(20).substr(0, 60)}));

TEST(WaveFormat, MissingFileAndFolderAreMissing) {
    varnmoor_test::AudioTempFolder dir;
    EXPECT_EQ(read_wave_format(dir.path() / "nope.wav").error, LoadError::FileMissing);
    EXPECT_EQ(read_wave_format(dir.path()).error, LoadError::FileMissing);
}

TEST(NullDevice, LoadsOnlyRealWaveFilesAndNeverPlays) {
    varnmoor_test::AudioTempFolder dir;
    const auto good = dir.write("good.wav", sine_wave(10));
    const auto bad = dir.write("bad.wav", "garbage");
    NullDevice device;
    EXPECT_EQ(device.load(good).error, LoadError::DeviceClosed);
    ASSERT_TRUE(device.open());
    EXPECT_EQ(device.driver(), "none");

    const LoadResult first = device.load(good);
    ASSERT_TRUE(first);
    EXPECT_TRUE(device.play(first.buffer, Looping::Forever, Restart::FromStart));
    EXPECT_FALSE(device.playing(first.buffer));
    EXPECT_EQ(device.load(bad).error, LoadError::NotAWave);
    EXPECT_EQ(device.load(dir.path() / "missing.wav").error, LoadError::FileMissing);
    EXPECT_EQ(device.replace(first.buffer, bad).error, LoadError::NotAWave);
    EXPECT_TRUE(device.replace(first.buffer, good));

    const LoadResult second = device.load(good);
    ASSERT_TRUE(second);
    EXPECT_NE(second.buffer, first.buffer);
    EXPECT_TRUE(device.release(first.buffer));
    EXPECT_FALSE(device.play(first.buffer, Looping::Once, Restart::FromStart));
    EXPECT_FALSE(device.release(first.buffer));
    EXPECT_TRUE(device.stop(second.buffer));

    device.close();
    EXPECT_FALSE(device.stop(second.buffer));
    EXPECT_EQ(device.buffer_count(), 0u);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
// The bytes of a wave made from samples read back as the wave they are said to be.
TEST(WaveFormat, SamplesInMemoryMakeTheWaveTheyDescribe) {
    const std::vector<int16_t> samples = {1, -1, 300, -300};
    ASSERT_TRUE(check_samples(samples, 22050, 2).ok());
    const std::string bytes = pcm_wave_bytes(samples, 22050, 2);
    ASSERT_EQ(bytes.size(), 44U + 8U);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    varnmoor_test::AudioTempFolder dir;
    const WaveCheck check = read_wave_format(dir.write("made.wav", bytes));
    ASSERT_TRUE(check.ok()) << check.detail;
    EXPECT_EQ(check.format.channels, 2);
    EXPECT_EQ(check.format.sample_rate, 22050);
    EXPECT_EQ(check.format.bits_per_sample, 16);
    EXPECT_EQ(check.format.data_bytes, 8u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[48]) | static_cast<unsigned char>(bytes[49]) << 8,
              300);

    const struct {
        const char* name;
        std::vector<int16_t> samples;
        int rate, channels;
    } refused[] = {
        {"no samples", {}, 22050, 2},      {"a part frame", {1, 2, 3}, 22050, 2},
        {"no channels", {1, 2}, 22050, 0}, {"nine channels", std::vector<int16_t>(9), 22050, 9},
        {"no rate", {1, 2}, 0, 2},         {"a rate past any", {1, 2}, 1000000, 2}};
    for (const auto& c : refused) {
        EXPECT_EQ(check_samples(c.samples, c.rate, c.channels).error, LoadError::NotAWave)
            << c.name;
    }
}

TEST(NullDevice, TakesSamplesAsARealDeviceWould) {
    NullDevice device;
    const std::vector<int16_t> samples = {1, -1, 300, -300};
    EXPECT_EQ(device.load_samples(samples, 22050, 2).error, LoadError::DeviceClosed);
    ASSERT_TRUE(device.open());
    const LoadResult loaded = device.load_samples(samples, 22050, 2);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(device.play(loaded.buffer, Looping::Once, Restart::FromStart));
    EXPECT_EQ(device.load_samples(samples, 22050, 3).error, LoadError::NotAWave);
}

}  // namespace platform::audio
