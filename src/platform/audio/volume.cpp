#include "platform/audio/volume.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_device.h"

namespace platform::audio {

double gain_from_hundredths_db(int hundredths_db) {
    const int clamped = std::clamp(hundredths_db, kSilentVolume, kFullVolume);
    if (clamped == kSilentVolume) return 0.0;
    // Hundredths of a decibel: dB = v / 100, and amplitude = 10^(dB / 20).
    return std::pow(10.0, double(clamped) / 2000.0);
}

int mixer_volume_from_hundredths_db(int hundredths_db) {
    const double scaled = gain_from_hundredths_db(hundredths_db) * kMixerMaxVolume;
    return std::clamp(int(std::lround(scaled)), 0, kMixerMaxVolume);
}

}  // namespace platform::audio
