#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "../../support/skip_or_fail.h"
#include "platform/audio/sdl_mixer_device.h"

namespace platform::audio {
namespace {
namespace VARNMOOR_UNITY_ID {

std::vector<std::filesystem::path> game_sound_files() {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(VARNMOOR_GAME_DIR) / "sounds";
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".wav") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The generated sounds must all load and play on the real mixer, as the game loads them at start.
TEST(GameSounds, EveryGeneratedSoundLoadsAndPlays) {
    const auto files = game_sound_files();
    if (files.empty()) VARNMOOR_SKIP_OR_FAIL("no generated sounds in " << VARNMOOR_GAME_DIR);

    SdlMixerDevice device;
    ASSERT_TRUE(device.open()) << device.open_note();
    for (const auto& file : files) {
        const LoadResult loaded = device.load(file);
        ASSERT_TRUE(loaded) << file << ": " << to_string(loaded.error) << " " << loaded.detail;
        EXPECT_TRUE(device.play(loaded.buffer, Looping::Once, Restart::FromStart)) << file;
        EXPECT_TRUE(device.playing(loaded.buffer)) << file;
    }
    EXPECT_EQ(device.buffer_count(), files.size());
    device.release_all();
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace platform::audio
