// The sound service on the real SDL2_mixer output (the dummy driver where there is no sound
// card) with the generated sound files of the build.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "../support/skip_or_fail.h"
#include "core/game.h"
#include "core/sound_effects.h"
#include "frontend_fixture.h"

namespace frontend::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

TEST(SoundOnTheMixerTest, StartsPlaysEveryIdStopsAndReleasesWithTheGeneratedFiles) {
    if (!std::filesystem::exists(game_dir() / "sounds" / "101.wav")) {
        VARNMOOR_SKIP_OR_FAIL("no generated sounds in " << game_dir());
    }
    core::GameConfig config;
    config.install_folder = game_dir();
    core::Game game{config};
    game.Play_Sound = true;
    ASSERT_TRUE(Init_DirectSound(game));
    ASSERT_NE(game.sound_effects(), nullptr);
    for (int number = 1; number <= core::kSoundBufferCount; ++number) {
        EXPECT_EQ(game.sound_effects()->buffer(number).valid(), number != 18) << number;
    }
    // Without an event loop the waits after some sounds return at once.
    for (int id = 1; id <= 40; ++id) Play_SFX(game, id);
    Play_SFX(game, 100);
    Play_SFX(game, 101);
    auto& device = game.sound_effects()->device();
    EXPECT_TRUE(device.playing(game.sound_effects()->buffer(core::kDialogSoundBuffer)));
    EXPECT_TRUE(device.playing(game.sound_effects()->buffer(21))) << "the stream loops";
    Stop_All_SFX(game);
    EXPECT_FALSE(device.playing(game.sound_effects()->buffer(21)));
    Release_DirectSound(game);
    EXPECT_EQ(game.sound_effects(), nullptr);
}

// Sets an environment variable for the life of the guard and puts the old value back.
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

TEST(SoundOnTheMixerTest, WithoutASoundCardTheGameRunsSilentAndTheLogSaysSo) {
    if (!std::filesystem::exists(game_dir() / "sounds" / "101.wav")) {
        VARNMOOR_SKIP_OR_FAIL("no generated sounds in " << game_dir());
    }
    ScopedEnv no_card("SDL_AUDIODRIVER", "no-such-sound-card");
    core::GameConfig config;
    config.install_folder = game_dir();
    core::Game game{config};
    ASSERT_TRUE(Init_DirectSound(game));
    bool said_so = false;
    for (const std::string& line : game.program_log().lines()) {
        if (line.starts_with(" ...ERROR: Sound Effects Are Silent: ")) said_so = true;
    }
    EXPECT_TRUE(said_so);
    EXPECT_EQ(game.sound_effects()->device().driver(), "dummy");
    Play_SFX(game, core::kClickSound);
    Release_DirectSound(game);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace frontend::testing
