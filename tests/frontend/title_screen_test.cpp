// The title screen: how it opens the set-up menu (its timer or Esc), the music, and its use as
// the closing screen.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "../support/skip_or_fail.h"
#include "../support/startup_test_fixture.h"
#include "core/shutdown.h"
#include "core/sound_effects.h"
#include "frontend/frm_player_side.h"
#include "frontend/frm_qrv_title.h"
#include "panels/main_window/program_end.h"
#include "platform/video/film_process.h"

namespace frontend {
namespace {
namespace VARNMOOR_UNITY_ID {

using core::testing_util::StartupTest;
constexpr int kEscape = 27;

class TitleScreen : public StartupTest {
protected:
    bool music_playing() {
        return device.playing(game.sound_effects()->buffer(core::kTitleMusicBuffer));
    }
    // The preferences file with every switch on but the opening video.
    void opening_video_off() {
        const std::string prefs("\xFF\xFF\xFF\xFF\x00\x00\xFF\xFF\x00\x00\x00\x00", 12);
        std::filesystem::create_directories(root / "first" / "Data");
        std::ofstream(root / "first" / "Data" / "Preferences.dat", std::ios::binary) << prefs;
    }
};

TEST_F(TitleScreen, ShowsTheCentredPictureAndVersionWhenTheOpeningVideoIsOff) {
    opening_video_off();
    start();
    auto* title = app.loaded<frmQRVTitle>();
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(game.Play_Opening_Video);
    EXPECT_TRUE(title->Visible());
    EXPECT_TRUE(title->TopMost());
    EXPECT_FALSE(title->picVideo.Visible());
    EXPECT_FALSE(title->MMControl1.Visible());
    EXPECT_EQ(title->imgTitle.Left(), (1024 - 640) / 2);
    EXPECT_EQ(title->imgTitle.Top(), (768 - 480) / 2);
    EXPECT_TRUE(title->lblVersion.Visible());
    EXPECT_EQ(title->lblVersion.Caption(), "Version 1.1");
    EXPECT_EQ(title->lblVersion.Left(), title->imgTitle.Left() + 280);
    EXPECT_EQ(title->lblVersion.Top(), title->imgTitle.Top() + 500);
    EXPECT_TRUE(title->tmrSplash.Enabled());
    EXPECT_EQ(title->tmrSplash.Interval(), kTitlePictureMs);
    EXPECT_TRUE(music_playing());
}

// Both ways out open the set-up menu on a fresh game with the main window hidden; the timer
// lets the music play on into the menu, Esc stops it.
class TitleWayOut : public TitleScreen, public ::testing::WithParamInterface<bool> {};

TEST_P(TitleWayOut, OpensTheSetupMenuOnAFreshGame) {
    const bool escape = GetParam();
    opening_video_off();
    start();
    game.Current_Week = 9;
    if (escape) {
        driver.key(kEscape);
        driver.run();
    } else {
        driver.run_for(kTitlePictureMs - 100);
        EXPECT_NE(app.loaded<frmQRVTitle>(), nullptr);
        EXPECT_EQ(app.loaded<frmPlayerSide>(), nullptr);
        driver.run_for(200);
    }
    EXPECT_EQ(app.loaded<frmQRVTitle>(), nullptr);
    auto* menu = app.loaded<frmPlayerSide>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->Visible());
    EXPECT_TRUE(menu->picGtype.Visible());
    EXPECT_FALSE(menu->picSide.Visible());
    EXPECT_FALSE(menu->picNgame.Visible());
    EXPECT_EQ(menu->Width(), 15360);
    EXPECT_EQ(menu->Height(), 11520);
    EXPECT_FALSE(main_window()->Visible());
    EXPECT_EQ(game.Current_Week, 1);
    EXPECT_TRUE(game.Is_New_Game);
    EXPECT_EQ(music_playing(), !escape);
    // Whichever way, the start-up's hourglass is gone once the menu is up.
    EXPECT_EQ(app.MousePointer(), platform::ui::MousePointer::Default);
    const std::vector<std::string> tail = {
        ">>>>> Unloading Splash Screen...",      ">>>>> Initialize Game Data...",
        "<<<<< Game Data Initialized. <<<<<",    ">>>>> Starting a New Game...",
        "<<<<< Splash Screen is Unloaded <<<<<", ""};
    EXPECT_EQ(std::vector<std::string>(log().end() - 6, log().end()), tail);
    // The menu's background comes up a moment later, centred.
    driver.run_for(150);
    EXPECT_TRUE(menu->picBackground.Visible());
    // The background fills the 1024 x 768 window.
    EXPECT_EQ(menu->picBackground.Left(), 0);
    EXPECT_EQ(menu->picBackground.Top(), 0);
    EXPECT_EQ(menu->picBackground.Width(), 1024);
    EXPECT_EQ(menu->picBackground.Height(), 768);
}

INSTANTIATE_TEST_SUITE_P(TimerOrEscape, TitleWayOut, ::testing::Bool());

TEST_F(TitleScreen, EscapeOnTheClosingScreenEndsTheProgramAtOnce) {
    opening_video_off();
    start();
    driver.run_for(kTitlePictureMs + 200);
    panels::Closing_Screen(*main_window());
    auto* title = app.loaded<frmQRVTitle>();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(game.Quitting);
    EXPECT_FALSE(title->tmrSplash.Enabled());
    EXPECT_EQ(title->imgTitle.Left(), (1024 - 640) / 2);
    driver.key(kEscape);
    driver.run();
    EXPECT_TRUE(app.quitting());
    EXPECT_EQ(log().back(), "Program Ended at 121004 Dec");
}

// The closing screen's end is written to a developer's log only, and gives the pointer back.
TEST_F(TitleScreen, BelowTestLevelOneTheClosingScreensEndIsLogged) {
    opening_video_off();
    start();
    driver.run_for(kTitlePictureMs + 200);
    game.Test_Level = 0;
    app.MousePointer(platform::ui::MousePointer::Hourglass);  // left busy by whatever ran before
    panels::Closing_Screen(*main_window());
    ASSERT_TRUE(main_window()->tmrClosing.Enabled());
    game.Quitting = true;  // the player has already said so
    driver.run_for(200);
    EXPECT_TRUE(app.quitting());
    EXPECT_TRUE(logged("Unloading closing screen..."));
    EXPECT_EQ(app.MousePointer(), platform::ui::MousePointer::Default);
}

TEST_F(TitleScreen, AtTestLevelOneOrAboveTheClosingScreensEndIsNotLogged) {
    opening_video_off();
    start();
    driver.run_for(kTitlePictureMs + 200);
    panels::Closing_Screen(*main_window());
    EXPECT_EQ(app.MousePointer(), platform::ui::MousePointer::Hourglass)
        << "busy while the screen shows";
    driver.run_for(core::kClosingScreenMs + 200);
    EXPECT_TRUE(app.quitting());
    EXPECT_FALSE(logged("Unloading closing screen..."));
    EXPECT_EQ(app.MousePointer(), platform::ui::MousePointer::Default);
}

TEST_F(TitleScreen, SilentWhenThePreferencesSaySo) {
    // Sound off, every other preference on, and the reserved word.
    const std::string prefs("\x00\x00\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x00\x00", 12);
    std::filesystem::create_directories(root / "first" / "Data");
    std::ofstream(root / "first" / "Data" / "Preferences.dat", std::ios::binary) << prefs;
    start();
    EXPECT_FALSE(game.Play_Sound);
    EXPECT_FALSE(logged("Playing Introductory Music..."));
    EXPECT_TRUE(logged("<<<<< Splash Screen is Loaded --  2 <<<<<"));
    EXPECT_FALSE(music_playing());
}

// The opening video, when the film is built: centred at 768 x 576 in place of the picture, no
// music, the 28-second timer, the movie's log lines, and a picture on the panel.
class OpeningVideo : public TitleScreen {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::filesystem::path(VARNMOOR_GAME_DIR) / "video" /
                                     "QRV_Opening.wmv")) {
            VARNMOOR_SKIP_OR_FAIL("no opening film");
        }
    }
};

TEST_F(OpeningVideo, PlaysCentredWithoutMusicUntilItsTimer) {
    start();
    auto* title = app.loaded<frmQRVTitle>();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->Video_Playing());
    EXPECT_TRUE(title->picVideo.Visible());
    EXPECT_EQ(title->picVideo.Left(), (1024 - 768) / 2);
    EXPECT_EQ(title->picVideo.Top(), (768 - 576) / 2);
    EXPECT_EQ(title->picVideo.Width(), 768);
    EXPECT_EQ(title->picVideo.Height(), 576);
    EXPECT_FALSE(title->imgTitle.Visible());
    EXPECT_FALSE(title->lblVersion.Visible());
    EXPECT_EQ(title->tmrSplash.Interval(), kTitleVideoMs);
    EXPECT_FALSE(music_playing());
    EXPECT_FALSE(logged("Playing Introductory Music..."));
    EXPECT_TRUE(logged("<<<<< Splash Screen (Movie) is Loaded --  2 <<<<<"));
    EXPECT_EQ(game.Video_File,
              (std::filesystem::path(VARNMOOR_GAME_DIR) / "video" / "QRV_Opening.wmv").string());
    driver.run_for(1000);
    ASSERT_NE(title->picVideo.picture(), nullptr);
    EXPECT_TRUE(title->MMControl1.sound_buffer().valid());
    EXPECT_TRUE(device.playing(title->MMControl1.sound_buffer()));
    driver.run_for(kTitleVideoMs - 1000 - 100);
    EXPECT_NE(app.loaded<frmQRVTitle>(), nullptr);
    driver.run_for(200);
    EXPECT_EQ(app.loaded<frmQRVTitle>(), nullptr);
    EXPECT_NE(app.loaded<frmPlayerSide>(), nullptr);
}

// The black title is on the screen before the film's player loads and decodes its sound,
// which takes a few hundred milliseconds: the first frame never waits for them.
TEST_F(OpeningVideo, TheFirstTitleFrameIsShownBeforeTheFilmOpens) {
    int title_frames = 0;
    bool open_at_first_frame = true;
    platform::render::Color centre_at_first_frame;
    backend.on_present([&](const platform::render::Bitmap& frame) {
        auto* title = app.loaded<frmQRVTitle>();
        if (title == nullptr || !title->Visible() || title_frames++ > 0) return;
        open_at_first_frame = title->MMControl1.is_open();
        centre_at_first_frame = frame.pixel(frame.width() / 2, frame.height() / 2);
    });
    start();
    backend.on_present(nullptr);
    auto* title = app.loaded<frmQRVTitle>();
    ASSERT_NE(title, nullptr);
    ASSERT_GT(title_frames, 0);
    EXPECT_FALSE(open_at_first_frame);
    EXPECT_EQ(centre_at_first_frame.argb(), platform::render::kBlack.argb());
    EXPECT_TRUE(title->Video_Playing());
    EXPECT_TRUE(title->MMControl1.is_open());
}

TEST_F(OpeningVideo, EscapeEndsTheFilmAndItsSoundWithTheWindow) {
    start();
    auto* title = app.loaded<frmQRVTitle>();
    ASSERT_NE(title, nullptr);
    driver.run_for(500);
    const platform::audio::BufferId sound = title->MMControl1.sound_buffer();
    ASSERT_TRUE(device.playing(sound));
    driver.key(kEscape);
    driver.run();
    EXPECT_EQ(app.loaded<frmQRVTitle>(), nullptr);
    EXPECT_NE(app.loaded<frmPlayerSide>(), nullptr);
    EXPECT_FALSE(device.playing(sound));
}

// The film's decoding process killed in the middle of the film: the picture, its music and its
// timer take the film's place, as when the film cannot be opened, and the log says why.
TEST_F(OpeningVideo, AFilmProcessKilledMidFilmLeavesThePictureWithItsMusic) {
    start();
    auto* title = app.loaded<frmQRVTitle>();
    ASSERT_NE(title, nullptr);
    driver.run_for(500);
    const auto* player =
        dynamic_cast<const platform::video::FilmProcessPlayer*>(title->MMControl1.player());
    if (player == nullptr || player->process() <= 0) {
        GTEST_SKIP() << "the films play in the game's own process";
    }
    const platform::audio::BufferId film_sound = title->MMControl1.sound_buffer();
    ASSERT_TRUE(device.playing(film_sound));
    ASSERT_FALSE(music_playing());
    ASSERT_EQ(::kill(player->process(), SIGKILL), 0);
    driver.run_for(500);

    ASSERT_EQ(app.loaded<frmQRVTitle>(), title) << "the title went before its picture's time";
    EXPECT_FALSE(title->Video_Playing());
    EXPECT_FALSE(title->MMControl1.is_open());
    EXPECT_FALSE(title->picVideo.Visible());
    EXPECT_TRUE(title->imgTitle.Visible());
    EXPECT_TRUE(title->lblVersion.Visible());
    EXPECT_EQ(title->tmrSplash.Interval(), kTitlePictureMs);
    EXPECT_FALSE(device.playing(film_sound));
    EXPECT_TRUE(music_playing());
    const auto& lines = game.program_log().lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("Video: the film process ended") !=
                                       std::string::npos;
                            }))
        << [&lines] {
               std::string all;
               for (const std::string& line : lines) all += line + "\n";
               return all;
           }();
    EXPECT_TRUE(logged("Playing Introductory Music..."));
    driver.run_for(kTitlePictureMs);
    EXPECT_EQ(app.loaded<frmQRVTitle>(), nullptr);
    EXPECT_NE(app.loaded<frmPlayerSide>(), nullptr);
}

// The developer's test level 0: the film is built and the preference on, yet the title plays no
// film and no music, and closes after a second.
TEST_F(OpeningVideo, TestLevelZeroShowsNoFilmAndClosesAfterASecond) {
    game.Test_Level = 0;
    game.Play_Opening_Video = true;
    game.Play_Sound = true;
    ASSERT_TRUE(core::Init_DirectSound(game));
    auto& title = app.load<frmQRVTitle>(game);
    EXPECT_FALSE(title.Video_Playing());
    EXPECT_FALSE(title.picVideo.Visible());
    EXPECT_FALSE(title.MMControl1.is_open());
    EXPECT_TRUE(game.Video_File.empty());
    EXPECT_TRUE(title.tmrSplash.Enabled());
    EXPECT_EQ(title.tmrSplash.Interval(), 1000);
    EXPECT_TRUE(logged("<<<<< Splash Screen is Loaded <<<<<"));
    EXPECT_FALSE(logged("<<<<< Splash Screen (Movie) is Loaded --  0 <<<<<"));
    EXPECT_FALSE(logged("Playing Introductory Music..."));
    EXPECT_FALSE(music_playing());
    driver.run_for(1100);
    EXPECT_EQ(app.loaded<frmQRVTitle>(), nullptr);
}

// An install folder with everything but the films: the title falls back to the picture, its
// music and its 5-second timer rather than show 28 seconds of black.
class OpeningFallback : public ::testing::Test, protected test_support::GameHarness {
protected:
    OpeningFallback() : GameHarness(options()) {}
    ~OpeningFallback() override {
        // The links go, never what they point to.
        std::error_code ec;
        std::filesystem::remove_all(folder_of_this_run(), ec);
    }

    static test_support::HarnessOptions options() {
        test_support::HarnessOptions o = test_support::no_data_folder();
        o.install_folder = install_without_films();
        return o;
    }
    // A folder of this test program's own, so that neither another program running beside it
    // nor links left by an earlier build elsewhere can stand in it.
    static std::filesystem::path folder_of_this_run() {
        return std::filesystem::temp_directory_path() /
               ("varnmoor-no-films-" + std::to_string(::getpid()));
    }
    static std::filesystem::path install_without_films() {
        namespace fs = std::filesystem;
        const fs::path folder = folder_of_this_run();
        std::error_code ec;
        fs::remove_all(folder, ec);
        fs::create_directories(folder);
        for (const auto& entry : fs::directory_iterator(VARNMOOR_GAME_DIR)) {
            if (entry.path().filename() == "video") continue;
            fs::create_directory_symlink(entry.path(), folder / entry.path().filename());
        }
        return folder;
    }
};

TEST_F(OpeningFallback, ShowsThePictureWithMusicWhenTheFilmCannotOpen) {
    start();
    auto* title = app.loaded<frmQRVTitle>();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(game.Play_Opening_Video);
    EXPECT_FALSE(title->Video_Playing());
    EXPECT_FALSE(title->picVideo.Visible());
    EXPECT_TRUE(title->imgTitle.Visible());
    EXPECT_TRUE(title->lblVersion.Visible());
    EXPECT_EQ(title->tmrSplash.Interval(), kTitlePictureMs);
    EXPECT_TRUE(device.playing(game.sound_effects()->buffer(core::kTitleMusicBuffer)));
    const auto& lines = game.program_log().lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), ">>>>> Opening Video Graphics Data..."), 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Playing Introductory Music..."), 1);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace frontend
