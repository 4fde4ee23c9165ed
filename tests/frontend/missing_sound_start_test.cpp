// The real start-up on an install folder that lacks one sound file, played through the real mixer
// (the dummy driver): the game starts to its set-up menu, the log names the file once, the other
// sounds play and the missing one plays nothing, however often it is asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>

#include "../support/skip_or_fail.h"
#include "../support/startup_test_fixture.h"
#include "core/sound_effects.h"
#include "frontend/frm_answer.h"
#include "frontend/frm_player_side.h"
#include "frontend/frm_qrv_title.h"

namespace frontend::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace fs = std::filesystem;

struct MissingCase {
    const char* file;    // the sound file taken out of the install folder
    int id;              // the sound that plays it
    bool read_at_start;  // whether the start-up reads it, and so logs it before any play
};

void PrintTo(const MissingCase& c, std::ostream* out) {
    *out << c.file << ".wav";
}

const MissingCase kMissingCases[] = {
    {"14", 14, true},   // held in its own buffer from the start
    {"27", 27, false},  // read into a shared buffer each time it plays
};

// The build's install folder, linked entry by entry, without one sound file.
fs::path Install_Without(const fs::path& folder, const std::string& file) {
    const fs::path source = core::testing_util::game_dir();
    fs::create_directories(folder / "sounds");
    for (const auto& entry : fs::directory_iterator(source)) {
        if (entry.path().filename() == "sounds") continue;
        fs::create_directory_symlink(entry.path(), folder / entry.path().filename());
    }
    for (const auto& entry : fs::directory_iterator(source / "sounds")) {
        if (entry.path().filename() == file + ".wav") continue;
        fs::create_symlink(entry.path(), folder / "sounds" / entry.path().filename());
    }
    return folder;
}

class MissingSoundStart : public core::testing_util::StartupTest,
                          public ::testing::WithParamInterface<MissingCase> {
protected:
    static core::GameConfig config_at(core::EventLoop& loop, const fs::path& install) {
        core::GameConfig config;
        config.event_loop = &loop;
        config.install_folder = install;
        return config;
    }

    fs::path missing_path() const {
        return install / "sounds" / (GetParam().file + std::string(".wav"));
    }
    long times_logged() {
        const std::string line =
            " ...ERROR: Unable to Find SFX: " + missing_path().string() + " ***";
        const auto& lines = damaged.program_log().lines();
        return std::count(lines.begin(), lines.end(), line);
    }
    bool any_effect_playing() {
        core::SoundEffects& sound = *damaged.sound_effects();
        for (int number = 1; number < core::kDialogSoundBuffer; ++number) {
            if (sound.device().playing(sound.buffer(number))) return true;
        }
        return false;
    }

    fs::path install = Install_Without(root / "install", GetParam().file);
    // Plays through the machine's own output, which reads the files for real.
    core::Game damaged{config_at(loop, install)};
};

TEST_P(MissingSoundStart, StartsLogsTheFileOncePlaysTheOthersAndLeavesItSilent) {
    if (!fs::exists(core::testing_util::game_dir() / "sounds" / "101.wav")) {
        VARNMOOR_SKIP_OR_FAIL("no generated sounds in " << core::testing_util::game_dir());
    }
    const MissingCase& c = GetParam();
    app.load<panels::frmQRV>(damaged, environment);
    leave_title(300);
    EXPECT_FALSE(app.quitting());
    EXPECT_NE(app.loaded<frmPlayerSide>(), nullptr) << "the set-up menu is not up";
    EXPECT_EQ(app.loaded<frmAnswer>(), nullptr) << "no box for a missing sound";
    ASSERT_NE(damaged.sound_effects(), nullptr);
    EXPECT_EQ(times_logged(), c.read_at_start ? 1 : 0);

    damaged.Play_Sound = true;
    core::Stop_All_SFX(damaged);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        core::Play_SFX(damaged, c.id);
        EXPECT_FALSE(any_effect_playing());
        EXPECT_EQ(times_logged(), 1);
    }

    core::Play_SFX(damaged, 1);
    core::SoundEffects& sound = *damaged.sound_effects();
    EXPECT_TRUE(sound.device().playing(sound.buffer(4))) << "another sound plays";
}

INSTANTIATE_TEST_SUITE_P(OneFileTakenOut, MissingSoundStart, ::testing::ValuesIn(kMissingCases),
                         [](const ::testing::TestParamInfo<MissingCase>& param) {
                             return std::string("File") + param.param.file;
                         });

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace frontend::testing
