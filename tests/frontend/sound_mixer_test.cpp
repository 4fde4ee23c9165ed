// The sound service on the real SDL2_mixer output (the dummy driver where there is no sound
// card) with the generated sound files of the build.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/game.h"
#include "frontend/sound.h"
#include "frontend_fixture.h"

namespace frontend::testing {
namespace {

TEST(SoundOnTheMixerTest, StartsPlaysEveryIdStopsAndReleasesWithTheGeneratedFiles) {
    if (!std::filesystem::exists(game_dir() / "sounds" / "101.wav")) {
        GTEST_SKIP() << "no generated sounds in " << game_dir();
    }
    core::GameConfig config;
    config.install_folder = game_dir();
    core::Game game{config};
    game.Play_Sound = true;
    ASSERT_TRUE(Init_DirectSound(game));
    ASSERT_NE(game.sound_effects(), nullptr);
    for (int number = 1; number <= kSoundBufferCount; ++number) {
        EXPECT_EQ(game.sound_effects()->buffer(number).valid(), number != 18) << number;
    }
    // Without an event loop the waits after some sounds return at once.
    for (int id = 1; id <= 40; ++id) Play_SFX(game, id);
    Play_SFX(game, 100);
    Play_SFX(game, 101);
    auto& device = game.sound_effects()->device();
    EXPECT_TRUE(device.playing(game.sound_effects()->buffer(kDialogSoundBuffer)));
    EXPECT_TRUE(device.playing(game.sound_effects()->buffer(21))) << "the stream loops";
    Stop_All_SFX(game);
    EXPECT_FALSE(device.playing(game.sound_effects()->buffer(21)));
    Release_DirectSound(game);
    EXPECT_EQ(game.sound_effects(), nullptr);
}

}  // namespace
}  // namespace frontend::testing
