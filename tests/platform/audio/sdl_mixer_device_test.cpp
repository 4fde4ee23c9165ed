#include "platform/audio/sdl_mixer_device.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/volume.h"
#include "wave_files.h"

namespace platform::audio {
namespace {
namespace VARNMOOR_UNITY_ID {

// Waits for a sound to end on its own; the bound only keeps a broken build from hanging.
bool ends_within_seconds(const AudioDevice& device, BufferId buffer, int seconds) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (device.playing(buffer)) {
        if (std::chrono::steady_clock::now() > give_up) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (m_old) {
            ::setenv(m_name.c_str(), m_old->c_str(), 1);
        } else {
            ::unsetenv(m_name.c_str());
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string m_name;
    std::optional<std::string> m_old;
};

class SdlMixerDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        short_wav = dir.write("short.wav", varnmoor_test::sine_wave(40, 440.0));
        long_wav = dir.write("long.wav", varnmoor_test::sine_wave(3000, 220.0));
        corrupt_wav = dir.write("corrupt.wav", varnmoor_test::sine_wave(40).substr(0, 30));
        ASSERT_TRUE(device.open()) << device.open_note();
    }

    BufferId load(const std::filesystem::path& path) {
        const LoadResult result = device.load(path);
        EXPECT_TRUE(result) << path << ": " << to_string(result.error) << " " << result.detail;
        return result.buffer;
    }

    varnmoor_test::AudioTempFolder dir;
    std::filesystem::path short_wav, long_wav, corrupt_wav;
    SdlMixerDevice device;
};

TEST_F(SdlMixerDeviceTest, ReportsItsDriverAndOpensAgainAfterClose) {
    const char* wanted = std::getenv("SDL_AUDIODRIVER");
    if (wanted != nullptr && std::string(wanted) == "dummy") {
        EXPECT_EQ(device.driver(), "dummy");
    }
    EXPECT_FALSE(device.driver().empty());
    EXPECT_TRUE(device.open());  // a second open changes nothing

    device.close();
    EXPECT_FALSE(device.is_open());
    EXPECT_TRUE(device.driver().empty());
    device.close();
    ASSERT_TRUE(device.open()) << device.open_note();
    EXPECT_TRUE(load(short_wav).valid());
}

TEST_F(SdlMixerDeviceTest, OnlyOneDeviceHoldsTheMixerAtATime) {
    SdlMixerDevice second;
    EXPECT_FALSE(second.open());
    EXPECT_FALSE(second.open_note().empty());
    EXPECT_EQ(second.load(short_wav).error, LoadError::DeviceClosed);
    second.close();  // closing the refused device must not close the first one's mixer
    const BufferId buffer = load(short_wav);
    EXPECT_TRUE(device.play(buffer, Looping::Forever, Restart::FromStart));
    EXPECT_TRUE(device.playing(buffer));

    device.close();
    EXPECT_TRUE(second.open()) << second.open_note();
}

TEST(SdlMixerDeviceFallback, RunsSilentWhenTheDefaultDriverGivesNoOutput) {
    ScopedEnv no_output("SDL_AUDIODRIVER", "no-such-sound-driver");
    SdlMixerDevice device;
    ASSERT_TRUE(device.open()) << device.open_note();
    EXPECT_EQ(device.driver(), "dummy");
    EXPECT_TRUE(device.fell_back());
    EXPECT_NE(device.open_note().find("silent"), std::string::npos) << device.open_note();

    varnmoor_test::AudioTempFolder dir;
    const LoadResult loaded = device.load(dir.write("a.wav", varnmoor_test::sine_wave(20)));
    ASSERT_TRUE(loaded) << loaded.detail;
    EXPECT_TRUE(device.play(loaded.buffer, Looping::Forever, Restart::FromStart));
    EXPECT_TRUE(device.playing(loaded.buffer));
}

TEST_F(SdlMixerDeviceTest, OnceEndsByItselfWhileLoopingGoesOn) {
    const BufferId once = load(short_wav);
    const BufferId looping = load(short_wav);
    ASSERT_TRUE(device.play(looping, Looping::Forever, Restart::FromStart));
    ASSERT_TRUE(device.play(once, Looping::Once, Restart::FromStart));
    EXPECT_TRUE(device.playing(once));
    EXPECT_TRUE(ends_within_seconds(device, once, 10));
    // Started earlier, from the same 40 ms file: only looping keeps it alive now.
    EXPECT_TRUE(device.playing(looping));
    EXPECT_TRUE(device.stop(looping));
    EXPECT_FALSE(device.playing(looping));
}

TEST_F(SdlMixerDeviceTest, BuffersKeepTheirOwnChannels) {
    std::set<int> channels;
    std::vector<BufferId> buffers;
    // More buffers than the mixer's default channel count, so the channels must grow.
    for (int i = 0; i < 12; ++i) {
        buffers.push_back(load(long_wav));
        channels.insert(device.channel_of(buffers.back()));
    }
    EXPECT_EQ(channels.size(), buffers.size());
    EXPECT_EQ(channels.count(-1), 0u);

    for (BufferId buffer : buffers) device.play(buffer, Looping::Forever, Restart::FromStart);
    for (BufferId buffer : buffers) EXPECT_TRUE(device.playing(buffer));
    device.stop(buffers[3]);
    for (std::size_t i = 0; i < buffers.size(); ++i) {
        EXPECT_EQ(device.playing(buffers[i]), i != 3) << "buffer " << i;
    }
    // Playing a buffer again restarts it on its own channel and leaves the others alone.
    device.play(buffers[0], Looping::Once, Restart::FromStart);
    device.play(buffers[0], Looping::Once, Restart::Continue);
    EXPECT_EQ(Mix_Playing(-1), int(buffers.size()) - 1);

    // A released buffer's channel is handed to the next one.
    const int freed = device.channel_of(buffers[5]);
    EXPECT_TRUE(device.release(buffers[5]));
    EXPECT_EQ(device.channel_of(load(short_wav)), freed);
}

TEST_F(SdlMixerDeviceTest, VolumeReachesTheBuffersChannel) {
    const BufferId a = load(long_wav);
    const BufferId b = load(long_wav);
    EXPECT_EQ(Mix_Volume(device.channel_of(a), -1), MIX_MAX_VOLUME);
    ASSERT_TRUE(device.set_volume(a, -2000));
    ASSERT_TRUE(device.set_volume(b, kSilentVolume));
    device.play(a, Looping::Forever, Restart::FromStart);
    EXPECT_EQ(Mix_Volume(device.channel_of(a), -1), mixer_volume_from_hundredths_db(-2000));
    EXPECT_EQ(Mix_Volume(device.channel_of(b), -1), 0);
    ASSERT_TRUE(device.set_volume(a, -500));  // changes a sound that is already playing
    EXPECT_EQ(Mix_Volume(device.channel_of(a), -1), mixer_volume_from_hundredths_db(-500));
}

TEST_F(SdlMixerDeviceTest, MissingAndCorruptFilesFailCleanly) {
    EXPECT_EQ(device.load(dir.path() / "absent.wav").error, LoadError::FileMissing);
    EXPECT_EQ(device.load(dir.path()).error, LoadError::FileMissing);
    const LoadResult corrupt = device.load(corrupt_wav);
    EXPECT_EQ(corrupt.error, LoadError::NotAWave);
    EXPECT_FALSE(corrupt.buffer.valid());
    EXPECT_EQ(device.load(dir.write("text.wav", "not a sound")).error, LoadError::NotAWave);
    EXPECT_EQ(device.buffer_count(), 0u);

    // A failed refill keeps the old sound, which still plays.
    const BufferId buffer = load(long_wav);
    EXPECT_EQ(device.replace(buffer, corrupt_wav).error, LoadError::NotAWave);
    EXPECT_EQ(device.replace(buffer, dir.path() / "absent.wav").error, LoadError::FileMissing);
    EXPECT_TRUE(device.play(buffer, Looping::Once, Restart::FromStart));
    EXPECT_TRUE(device.playing(buffer));
}

TEST_F(SdlMixerDeviceTest, BuffersAreDecodedWhenFirstPlayed) {
    const BufferId played = load(long_wav);
    const BufferId silent = load(long_wav);
    EXPECT_EQ(device.decoded_count(), 0u);
    ASSERT_TRUE(device.play(played, Looping::Forever, Restart::FromStart));
    EXPECT_EQ(device.decoded_count(), 1u);
    EXPECT_TRUE(device.playing(played));
    EXPECT_FALSE(device.playing(silent));

    // A refill drops the decoded sound; the next play decodes the new file.
    ASSERT_TRUE(device.replace(played, short_wav));
    EXPECT_EQ(device.decoded_count(), 0u);
    EXPECT_TRUE(device.play(played, Looping::Once, Restart::FromStart));
    EXPECT_EQ(device.decoded_count(), 1u);
}

// Samples made in memory (a film's sound track) play without a file, on a channel of their
// own, and end by themselves; samples no wave could hold are refused.
TEST_F(SdlMixerDeviceTest, SamplesFromMemoryPlayWithoutAFile) {
    std::vector<int16_t> tone(2 * 22050 / 25);  // 40 ms of stereo
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = int16_t(i % 50 < 25 ? 8000 : -8000);
    const LoadResult result = device.load_samples(tone, 22050, 2);
    ASSERT_TRUE(result) << result.detail;
    EXPECT_EQ(device.decoded_count(), 1u);
    EXPECT_NE(device.channel_of(result.buffer), device.channel_of(load(short_wav)));
    ASSERT_TRUE(device.play(result.buffer, Looping::Once, Restart::FromStart));
    EXPECT_TRUE(device.playing(result.buffer));
    EXPECT_TRUE(ends_within_seconds(device, result.buffer, 5));
    ASSERT_TRUE(device.release(result.buffer));

    const std::vector<int16_t> odd = {1, 2, 3};
    EXPECT_EQ(device.load_samples({}, 22050, 2).error, LoadError::NotAWave);
    EXPECT_EQ(device.load_samples(odd, 22050, 2).error, LoadError::NotAWave);
    EXPECT_EQ(device.load_samples(tone, 0, 2).error, LoadError::NotAWave);
    EXPECT_EQ(device.load_samples(tone, 22050, 0).error, LoadError::NotAWave);
    device.close();
    EXPECT_EQ(device.load_samples(tone, 22050, 2).error, LoadError::DeviceClosed);
}

TEST_F(SdlMixerDeviceTest, AWaveWhoseHeaderPassesButWhoseSamplesCannotBeDecodedFailsToPlay) {
    // Floating-point samples of 8 bits: a plausible header, but no format the mixer decodes.
    std::string format = "fmt ";
    varnmoor_test::put32(format, 16);
    varnmoor_test::put16(format, 3);
    varnmoor_test::put16(format, 1);
    varnmoor_test::put32(format, 22050);
    varnmoor_test::put32(format, 22050);
    varnmoor_test::put16(format, 1);
    varnmoor_test::put16(format, 8);
    std::string data = "data";
    varnmoor_test::put32(data, 4);
    data += std::string(4, '\0');
    const BufferId odd = load(dir.write("odd.wav", varnmoor_test::riff(format + data)));
    EXPECT_FALSE(device.play(odd, Looping::Once, Restart::FromStart));
    EXPECT_FALSE(device.playing(odd));
    EXPECT_EQ(device.decoded_count(), 0u);
}

TEST_F(SdlMixerDeviceTest, ReplaceStopsTheOldSoundAndKeepsIdChannelAndVolume) {
    const BufferId buffer = load(long_wav);
    const int channel = device.channel_of(buffer);
    device.set_volume(buffer, -1500);
    device.play(buffer, Looping::Forever, Restart::FromStart);
    const LoadResult refilled = device.replace(buffer, short_wav);
    ASSERT_TRUE(refilled) << refilled.detail;
    EXPECT_EQ(refilled.buffer, buffer);
    EXPECT_FALSE(device.playing(buffer));
    EXPECT_EQ(device.channel_of(buffer), channel);
    EXPECT_TRUE(device.play(buffer, Looping::Once, Restart::FromStart));
    EXPECT_EQ(Mix_Volume(channel, -1), mixer_volume_from_hundredths_db(-1500));
    EXPECT_EQ(device.replace(BufferId{999}, short_wav).error, LoadError::UnknownBuffer);
}

TEST_F(SdlMixerDeviceTest, CallsOnReleasedUnknownOrClosedBuffersAreHarmless) {
    const BufferId kept = load(long_wav);
    const BufferId released = load(long_wav);
    device.play(kept, Looping::Forever, Restart::FromStart);
    device.play(released, Looping::Forever, Restart::FromStart);
    ASSERT_TRUE(device.release(released));
    EXPECT_FALSE(device.release(released));
    EXPECT_TRUE(device.playing(kept));  // releasing one buffer leaves the others alone

    for (BufferId stale : {released, BufferId{}, BufferId{-3}, BufferId{12345}}) {
        EXPECT_FALSE(device.play(stale, Looping::Once, Restart::FromStart));
        EXPECT_FALSE(device.playing(stale));
        EXPECT_FALSE(device.stop(stale));
        EXPECT_FALSE(device.set_volume(stale, -100));
    }

    device.release_all();
    EXPECT_FALSE(device.playing(kept));
    EXPECT_FALSE(device.play(kept, Looping::Once, Restart::FromStart));
    const BufferId later = load(short_wav);
    EXPECT_NE(later, kept);  // ids are never handed out twice

    device.close();
    EXPECT_FALSE(device.play(later, Looping::Once, Restart::FromStart));
    EXPECT_FALSE(device.playing(later));
    EXPECT_FALSE(device.release(later));
    EXPECT_EQ(device.load(short_wav).error, LoadError::DeviceClosed);
    EXPECT_EQ(device.replace(later, short_wav).error, LoadError::DeviceClosed);
    device.release_all();
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace platform::audio
