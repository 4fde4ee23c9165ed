// Checks generated wave files: present, well-formed, unclipped, of sensible length, loops seamless.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "sound_list.h"
#include "wav.h"

namespace varnmoor::sounds {

// Limits the checks hold the files to.
inline constexpr double kMaxPeakDb = -1.0;       // headroom; a full-scale sample counts as clipped
inline constexpr double kMinPeakDb = -20.0;      // below this a sound is practically silent
inline constexpr double kQuietMaxPeakDb = -9.0;  // interface sounds
inline constexpr double kMinSeconds = 0.05;
inline constexpr double kMinLoopSeconds = 2.0;

// Problems with one decoded file, each a sentence; empty when it passes.
std::vector<std::string> check_sound(const WavData& wav, const SoundFile& expected);

// Problems with a folder: every listed file must be there and pass, prefixed with its name.
std::vector<std::string> check_sound_folder(const std::filesystem::path& folder);

}  // namespace varnmoor::sounds
