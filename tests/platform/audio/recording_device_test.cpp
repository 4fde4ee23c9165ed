#include "platform/audio/recording_device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::audio {
namespace {
namespace VARNMOOR_UNITY_ID {

using Kind = AudioCallKind;

class RecordingDeviceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(device.open()); }

    BufferId load(const char* path) {
        const LoadResult result = device.load(path);
        EXPECT_TRUE(result) << path;
        return result.buffer;
    }

    RecordingDevice device;
};

TEST_F(RecordingDeviceTest, RecordsEveryCallInOrderWithTheVolumeAtPlayTime) {
    const BufferId click = load("sounds/35.wav");
    const BufferId engine = load("sounds/3.wav");
    device.set_volume(engine, -1000);
    device.play(engine, Looping::Forever, Restart::FromStart);
    device.set_volume(click, -3000);
    device.play(click, Looping::Once, Restart::Continue);
    device.stop(engine);
    device.replace(click, "sounds/11.wav");
    device.release(click);
    device.release_all();
    device.close();

    const std::vector<AudioCall> expected = {
        AudioCall::opened(),
        AudioCall::loaded(click, "sounds/35.wav"),
        AudioCall::loaded(engine, "sounds/3.wav"),
        AudioCall::volume_set(engine, -1000),
        AudioCall::played(engine, -1000, Looping::Forever),
        AudioCall::volume_set(click, -3000),
        AudioCall::played(click, -3000, Looping::Once, Restart::Continue),
        AudioCall::stopped(engine),
        AudioCall::replaced(click, "sounds/11.wav"),
        AudioCall::released(click),
        AudioCall::released_all(),
        AudioCall::closed(),
    };
    EXPECT_EQ(device.calls(), expected);
    EXPECT_EQ(device.calls_of(Kind::Load).size(), 2u);
}

TEST_F(RecordingDeviceTest, SamplesAreRecordedWithTheirCountAndRefusedAsARealDeviceWould) {
    const std::vector<int16_t> samples = {1, -1, 300, -300};
    const LoadResult loaded = device.load_samples(samples, 22050, 2);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(device.load_samples(samples, 22050, 3).error, LoadError::NotAWave);
    device.play(loaded.buffer, Looping::Once, Restart::FromStart);
    EXPECT_TRUE(device.playing(loaded.buffer));
    const std::vector<AudioCall> expected = {
        AudioCall::loaded_samples(loaded.buffer, 4),
        AudioCall::loaded_samples(BufferId{}, 4).refused(),
        AudioCall::played(loaded.buffer, kFullVolume, Looping::Once),
    };
    EXPECT_EQ(device.calls_of(Kind::LoadSamples),
              (std::vector<AudioCall>{expected[0], expected[1]}));
    EXPECT_EQ(device.calls().back(), expected[2]);
    EXPECT_EQ(to_string(expected[0]),
              "load_samples #" + std::to_string(loaded.buffer.value) + " 4 samples");
}

TEST_F(RecordingDeviceTest, PlayingFollowsPlayStopReplaceAndTheTest) {
    const BufferId a = load("a.wav");
    const BufferId b = load("b.wav");
    EXPECT_FALSE(device.playing(a));
    device.play(a, Looping::Once, Restart::FromStart);
    device.play(b, Looping::Forever, Restart::FromStart);
    EXPECT_TRUE(device.playing(a));
    EXPECT_TRUE(device.playing(b));

    device.set_playing(a, false);  // the sound played once has ended
    EXPECT_FALSE(device.playing(a));
    EXPECT_TRUE(device.playing(b));

    device.replace(b, "c.wav");
    EXPECT_FALSE(device.playing(b));
    EXPECT_EQ(device.path_of(b), "c.wav");
    device.play(b, Looping::Once, Restart::FromStart);
    device.stop(b);
    EXPECT_FALSE(device.playing(b));
}

TEST_F(RecordingDeviceTest, RefusedCallsAreRecordedAsRefused) {
    const BufferId kept = load("kept.wav");
    device.fail_loads_of("gone.wav");
    device.fail_loads_of("broken.wav", LoadError::NotAWave);
    device.clear_calls();

    EXPECT_EQ(device.load("gone.wav").error, LoadError::FileMissing);
    EXPECT_EQ(device.replace(kept, "broken.wav").error, LoadError::NotAWave);
    EXPECT_EQ(device.path_of(kept), "kept.wav");  // a failed refill keeps the old sound
    EXPECT_EQ(device.replace(BufferId{99}, "x.wav").error, LoadError::UnknownBuffer);
    EXPECT_FALSE(device.play(BufferId{}, Looping::Once, Restart::FromStart));
    EXPECT_FALSE(device.stop(BufferId{99}));

    for (const AudioCall& call : device.calls()) EXPECT_FALSE(call.accepted) << call;
    EXPECT_EQ(device.calls().size(), 5u);
}

TEST_F(RecordingDeviceTest, NothingWorksAfterCloseOrWhenOpenFails) {
    const BufferId a = load("a.wav");
    device.close();
    EXPECT_FALSE(device.play(a, Looping::Once, Restart::FromStart));
    EXPECT_FALSE(device.playing(a));
    EXPECT_EQ(device.load("a.wav").error, LoadError::DeviceClosed);

    RecordingDevice broken;
    broken.set_open_result(false);
    EXPECT_FALSE(broken.open());
    EXPECT_FALSE(broken.is_open());
    EXPECT_EQ(broken.calls().front(), AudioCall::opened().refused());
}

TEST(AudioCallText, NamesTheCallForFailureMessages) {
    const AudioCall call = AudioCall::played(BufferId{4}, -500, Looping::Forever).refused();
    EXPECT_EQ(to_string(call), "play #4 volume -500 looping from start (refused)");
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace platform::audio
