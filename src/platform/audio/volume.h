// Converts volumes in hundredths of a decibel of attenuation to the mixer's 0..128 scale.
#pragma once

namespace platform::audio {

inline constexpr int kMixerMaxVolume = 128;

// The amplitude factor of an attenuation, 10^(v / 2000); values are first clamped to the range
// kSilentVolume..kFullVolume, and kSilentVolume itself is exact silence (0) rather than 0.00001.
double gain_from_hundredths_db(int hundredths_db);

// The mixer volume, 0..kMixerMaxVolume, rounded to the nearest step.
int mixer_volume_from_hundredths_db(int hundredths_db);

}  // namespace platform::audio
