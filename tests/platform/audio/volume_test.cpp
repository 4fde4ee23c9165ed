#include "platform/audio/volume.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/audio/audio_device.h"

namespace platform::audio {
namespace {
namespace VARNMOOR_UNITY_ID {

struct VolumeCase {
    int hundredths_db;
    int mixer;
};

class VolumeConversion : public ::testing::TestWithParam<VolumeCase> {};

TEST_P(VolumeConversion, MapsHundredthsOfADecibelToMixerSteps) {
    EXPECT_EQ(mixer_volume_from_hundredths_db(GetParam().hundredths_db), GetParam().mixer);
}

// 128 * 10^(v / 2000), rounded: -600 is about half the amplitude, -2000 a tenth.
INSTANTIATE_TEST_SUITE_P(Table, VolumeConversion,
                         ::testing::Values(VolumeCase{0, 128}, VolumeCase{-500, 72},
                                           VolumeCase{-600, 64}, VolumeCase{-1000, 40},
                                           VolumeCase{-1500, 23}, VolumeCase{-2000, 13},
                                           VolumeCase{-3000, 4}, VolumeCase{-5000, 0},
                                           VolumeCase{-10000, 0}, VolumeCase{-20000, 0},
                                           VolumeCase{INT32_MIN, 0}, VolumeCase{1, 128},
                                           VolumeCase{2500, 128}, VolumeCase{INT32_MAX, 128}));

TEST(VolumeGain, SilenceIsExactAndLouderIsNeverQuieter) {
    EXPECT_EQ(gain_from_hundredths_db(kSilentVolume), 0.0);
    EXPECT_EQ(gain_from_hundredths_db(kFullVolume), 1.0);
    EXPECT_NEAR(gain_from_hundredths_db(-2000), 0.1, 1e-12);
    int previous = 0;
    for (int v = kSilentVolume; v <= kFullVolume; v += 50) {
        const int step = mixer_volume_from_hundredths_db(v);
        EXPECT_GE(step, previous) << "at " << v;
        previous = step;
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace platform::audio
