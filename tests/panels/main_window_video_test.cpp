// The main window's video frame: a night clip placed and captioned for each side, its film drawn
// into picVideo on the virtual clock with its sound, a click or the film's end hiding it, the
// timer freeing the next clip, a film that cannot play, and a new game stopping the clip. Made-up
// films from the recording player, and the real films through the FFmpeg player when they are
// built.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "../support/skip_or_fail.h"
#include "../support/window_picture.h"
#include "core/game.h"
#include "core/save_game.h"
#include "core/sound_effects.h"
#include "core/text.h"
#include "core/video_clips.h"
#include "game/load_game.h"
#include "game/new_game_setup.h"
#include "night_play_fixture.h"
#include "platform/video/recording_player.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace video = platform::video;
namespace render = platform::render;

class MainWindowVideo : public testing_util::NightPlayWindow {
protected:
    // The fixture loaded for `side` at normal speed, the frame's control on recording players.
    void load(int side) {
        load_fixture(side);
        game.Game_Speed = 1000;
        game.Play_Game_Videos = true;
        game.Play_Sound = true;
        log = std::make_shared<video::PlayerLog>();
        window().MMControl1.set_player_factory(
            [this] { return std::make_unique<video::RecordingPlayer>(log, frames); });
    }

    void play(int clip, int side, int subject) {
        driver.call(
            [this, clip, side, subject] { core::Play_Video(game, clip, side, 0, subject); });
        run_for(0);
    }

    // The colour at the middle of picVideo's picture; transparent when it has none.
    render::Color picture_colour() {
        const platform::ui::Picture& p = window().picVideo.picture();
        if (!p) return render::kTransparent;
        return p->pixels().pixel(p->width() / 2, p->height() / 2);
    }

    bool sound_playing() {
        const platform::audio::BufferId id = window().MMControl1.sound_buffer();
        return id.valid() && device.playing(id);
    }

    // The clip ended with its game: frame hidden, timer off, film closed, sound silent.
    void expect_clip_stopped() {
        frmQRV& w = window();
        EXPECT_FALSE(w.picVFrame.Visible());
        EXPECT_FALSE(w.tmrVideo.Enabled());
        EXPECT_FALSE(game.Video_Playing);
        EXPECT_FALSE(w.MMControl1.is_open());
        EXPECT_FALSE(sound_playing());
    }

    std::shared_ptr<video::PlayerLog> log;
    int frames = 200;
};

TEST_F(MainWindowVideo, BritishClipShowsTheFilmAndAClickHidesItAndItsSound) {
    load(core::kBritish);
    game.Missions[31].Name = "Essen Force  ";
    frmQRV& w = window();
    play(5, core::kBritish, 31);
    run_for(1000);

    EXPECT_TRUE(w.picVFrame.Visible());
    EXPECT_EQ(w.picVFrame.Left(), 12);
    EXPECT_EQ(w.picVFrame.Top(), 400);
    EXPECT_EQ(w.Label2.Caption(), "Video -  5");
    EXPECT_EQ(w.lblVideo.Caption(), "Raid Essen Force");
    EXPECT_EQ(w.lblVideo.BackColor(), render::rgb(107, 99, 74));
    EXPECT_EQ(w.picVideo.Width(), 164);
    EXPECT_EQ(w.picVideo.Height(), 140);
    EXPECT_TRUE(w.tmrVideo.Enabled());
    EXPECT_EQ(w.tmrVideo.Interval(), 10000);
    EXPECT_EQ(game.Video_File, (game.install_folder() / "video" / "RAFTakeoff.wmv").string());
    // A second in, the frame of the clock's second shows (one frame either side for the
    // 100 ms before the film opens and the tick's own step).
    const int shown = w.MMControl1.shown_frame();
    EXPECT_GE(shown, 20);
    EXPECT_LE(shown, 26);
    EXPECT_EQ(picture_colour(), video::RecordingPlayer::colour_of(shown));
    EXPECT_TRUE(sound_playing());

    driver.click(w.picVideo);
    run_for(50);
    EXPECT_FALSE(w.picVFrame.Visible());
    EXPECT_FALSE(game.Video_Playing);
    EXPECT_FALSE(sound_playing());
    // The picture stops where it was.
    const int stopped = w.MMControl1.shown_frame();
    run_for(500);
    EXPECT_EQ(w.MMControl1.shown_frame(), stopped);
}

TEST_F(MainWindowVideo, GermanClipStandsAtTheTopOnBlack) {
    load(core::kGerman);
    game.Units[3].Name = "II./NJG 3";
    frmQRV& w = window();
    play(40, core::kGerman, 3);
    run_for(200);
    EXPECT_EQ(w.picVFrame.Left(), 12);
    EXPECT_EQ(w.picVFrame.Top(), 5);
    EXPECT_EQ(w.lblVideo.Caption(), "II./NJG 3: Horrido!");
    EXPECT_EQ(w.lblVideo.BackColor(), render::kBlack);
    EXPECT_EQ(w.tmrVideo.Interval(), 6100 + 2000);
}

TEST_F(MainWindowVideo, TheFilmsEndHidesTheFrameAndTheTimerFreesTheNextClip) {
    frames = 25;  // one second of film
    load(core::kBritish);
    frmQRV& w = window();
    play(20, 0, 0);
    run_for(1500);
    // Done: the control closed the film and the frame is hidden, but the clip still holds
    // the frame's turn until its timer.
    EXPECT_FALSE(w.picVFrame.Visible());
    EXPECT_FALSE(w.MMControl1.is_open());
    EXPECT_TRUE(game.Video_Playing);
    play(25, 0, 0);
    EXPECT_EQ(w.Label2.Caption(), "Video -  20");
    run_for(6100 + 2000);
    EXPECT_FALSE(game.Video_Playing);
    EXPECT_FALSE(w.tmrVideo.Enabled());
    play(25, 0, 0);
    EXPECT_EQ(w.Label2.Caption(), "Video -  25");
    EXPECT_TRUE(w.picVFrame.Visible());
}

// The film's sound goes to the sound device from memory: no file is written for it, in the
// shared temporary folder or anywhere else.
TEST_F(MainWindowVideo, TheFilmsSoundIsHandedOverFromMemory) {
    load(core::kBritish);
    device.clear_calls();
    const auto entries_of_temp = [] {
        std::set<std::filesystem::path> names;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::temp_directory_path())) {
            if (entry.path().filename().string().starts_with("varnmoor-video")) {
                names.insert(entry.path());
            }
        }
        return names;
    };
    const auto before = entries_of_temp();
    play(20, 0, 0);
    run_for(500);
    ASSERT_TRUE(sound_playing());
    const auto loads = device.calls_of(platform::audio::AudioCallKind::LoadSamples);
    ASSERT_EQ(loads.size(), 1U);
    EXPECT_EQ(loads[0].buffer, window().MMControl1.sound_buffer());
    EXPECT_EQ(loads[0].samples, 4410U * 2U);
    EXPECT_TRUE(device.calls_of(platform::audio::AudioCallKind::Load).empty());
    EXPECT_EQ(entries_of_temp(), before);
}

// A film that claims more frames a second than a millisecond holds plays on a frame a
// millisecond, never a frame of no time (which the tick would divide by).
TEST_F(MainWindowVideo, AFilmClaimingThousandsOfFramesASecondStillPlays) {
    frames = 100;
    load(core::kBritish);
    // A clip each, as a clip shows once a week.
    const std::pair<int, int> cases[] = {{1000, 20}, {1001, 25}, {5000, 26}, {1 << 30, 11}};
    for (const auto& [rate, clip] : cases) {
        SCOPED_TRACE(rate);
        log->frames_per_second = rate;
        play(clip, 0, 31);
        run_for(50);
        ASSERT_TRUE(window().MMControl1.is_open());
        EXPECT_GE(window().MMControl1.Interval(), 1);
        run_for(500);
        EXPECT_FALSE(window().MMControl1.is_open()) << "a hundred frames of a millisecond";
        run_for(core::Find_Video_Clip(clip)->run_ms + 2000);
        ASSERT_FALSE(game.Video_Playing);
    }
}

TEST_F(MainWindowVideo, AFilmThatCannotPlayLeavesADarkFrameAndOneLogLine) {
    load(core::kBritish);
    frmQRV& w = window();
    log->failing.insert(core::Video_Path(game.install_folder().string(), "BombRun.wmv"));
    const auto error_lines = [this] {
        int n = 0;
        for (const std::string& line : game.program_log().lines()) {
            n += line.find("Unable to Play Video") != std::string::npos ? 1 : 0;
        }
        return n;
    };
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        play(50, 0, 7);
        run_for(500);
        EXPECT_TRUE(w.picVFrame.Visible());
        EXPECT_EQ(w.Label2.Caption(), "Video - Error");
        EXPECT_EQ(w.lblVideo.Caption(), core::Trim(game.Targets[7].Name.view()));
        EXPECT_FALSE(w.picVideo.picture());
        EXPECT_TRUE(w.tmrVideo.Enabled());
        run_for(8100 + 2000);
        EXPECT_FALSE(game.Video_Playing);
    }
    EXPECT_EQ(error_lines(), 1);
    // The refused preference leaves the title alone: it is no error.
    game.Play_Game_Videos = false;
    w.Label2.Caption("Video -  50");
    play(55, 0, 7);
    EXPECT_EQ(w.Label2.Caption(), "Video -  50");
}

// A player whose decoding library has something to say about every film it opens, as FFmpeg
// does about a damaged one: the line goes to the sink the control gave it.
class ChattyPlayer final : public video::VideoPlayer {
public:
    explicit ChattyPlayer(std::shared_ptr<video::PlayerLog> log) : m_inner(std::move(log), 50) {}
    bool open(const std::filesystem::path& file, std::string& error) override {
        if (m_sink) m_sink("[asf @ 0x5a] Packet size too small (3 < 11)");
        return m_inner.open(file, error);
    }
    void close() override { m_inner.close(); }
    bool is_open() const override { return m_inner.is_open(); }
    video::VideoInfo info() const override { return m_inner.info(); }
    bool decode_next() override { return m_inner.decode_next(); }
    int frame_number() const override { return m_inner.frame_number(); }
    bool frame(render::Bitmap& out) override { return m_inner.frame(out); }
    const video::SoundTrack& sound() const override { return m_inner.sound(); }
    std::string name() const override { return "chatty"; }
    void set_log(video::LogSink sink) override { m_sink = std::move(sink); }

private:
    video::RecordingPlayer m_inner;
    video::LogSink m_sink;
};

// What the film library says goes into the program log as a warning, not to the terminal.
TEST_F(MainWindowVideo, ThePlayersLibraryMessagesAreProgramLogWarnings) {
    load(core::kBritish);
    window().MMControl1.set_player_factory([this] { return std::make_unique<ChattyPlayer>(log); });
    ::testing::internal::CaptureStderr();
    play(5, core::kBritish, 31);
    run_for(500);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    int warnings = 0;
    for (const std::string& line : game.program_log().lines()) {
        if (line == " ...WARNING: Video: [asf @ 0x5a] Packet size too small (3 < 11)") ++warnings;
    }
    EXPECT_EQ(warnings, 1);
}

TEST_F(MainWindowVideo, ANewGameStopsTheClipAndItsSound) {
    load(core::kBritish);
    play(5, core::kBritish, 31);
    run_for(500);
    ASSERT_TRUE(sound_playing());
    driver.call([this] { game::Start_New_Game(game); });
    run_for(50);
    expect_clip_stopped();
}

TEST_F(MainWindowVideo, ALoadOrQuittingTheGameStopsTheClipAndItsSound) {
    load(core::kBritish);
    frmQRV& w = window();
    const std::filesystem::path saved = game.data_folder() / "Saved Games" / "stopped.btl";
    ASSERT_TRUE(game::Game_File(game, core::kGameFileSave, saved));
    // Each case plays a clip of its own: a clip shows once a week.
    struct Case {
        const char* what;
        int clip;
        std::function<void()> end_game;
    };
    const Case cases[] = {
        {"a load", 5,
         [&] {
             driver.call([&] { EXPECT_TRUE(game::Game_File(game, core::kGameFileLoad, saved)); });
         }},
        {"\"Quit This Game\"", 6,
         [&] { click_and_answer(w.imgMMenu[13], frontend::frmAnswer::kYes); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.Game_Speed = 1000;
        game.Play_Game_Videos = true;
        game.Play_Sound = true;
        play(c.clip, core::kBritish, 31);
        run_for(500);
        ASSERT_TRUE(w.picVFrame.Visible());
        ASSERT_TRUE(sound_playing());
        c.end_game();
        run_for(1500);
        expect_clip_stopped();
    }
}

TEST_F(MainWindowVideo, TheFilmsSoundFollowsThePlayersSoundSwitch) {
    load(core::kBritish);
    frmQRV& w = window();
    play(5, core::kBritish, 31);
    run_for(500);
    ASSERT_TRUE(sound_playing());
    // Every sound stops, the film's too; its picture goes on.
    driver.call([this] { core::Stop_All_SFX(game); });
    run_for(500);
    EXPECT_FALSE(sound_playing());
    EXPECT_TRUE(w.MMControl1.playing());
    EXPECT_TRUE(w.picVFrame.Visible());

    // With sound off a film plays without it.
    driver.click(w.picVideo);
    run_for(8000 + 2000);
    game.Play_Sound = false;
    play(6, core::kBritish, 31);
    run_for(500);
    EXPECT_TRUE(w.MMControl1.playing());
    EXPECT_FALSE(sound_playing());
}

// The real films, through the FFmpeg player: the picture is the film's, not blank, and moves.
class MainWindowFilm : public MainWindowVideo {
protected:
    void SetUp() override {
        const std::filesystem::path film = game.install_folder() / "video" / "RAFTakeoff.wmv";
        if (!std::filesystem::exists(film)) VARNMOOR_SKIP_OR_FAIL("no film " << film);
    }

    // Distinct colours in the picture, a rough measure of it not being blank.
    int colours() {
        const platform::ui::Picture& p = window().picVideo.picture();
        if (!p) return 0;
        std::set<uint32_t> seen;
        const render::Bitmap& b = p->pixels();
        for (int y = 0; y < b.height(); y += 4) {
            for (int x = 0; x < b.width(); x += 4) seen.insert(b.pixel(x, y).argb());
        }
        return int(seen.size());
    }

    void check_film(int side, int clip) {
        load_fixture(side);
        game.Game_Speed = 1000;
        game.Play_Game_Videos = true;
        game.Play_Sound = true;
        frmQRV& w = window();
        play(clip, side, side == core::kBritish ? 31 : 1);
        run_for(1000);
        ASSERT_TRUE(w.MMControl1.is_open());
        EXPECT_EQ(w.MMControl1.player()->name(), "ffmpeg process");
        EXPECT_GT(colours(), 8);
        EXPECT_TRUE(sound_playing());
        const render::Bitmap first = w.picVideo.picture()->pixels();
        run_for(1000);
        EXPECT_NE(w.picVideo.picture()->pixels(), first);
        test_support::Window_Picture(app, w,
                                     side == core::kBritish ? "video-british" : "video-german");
        run_for(core::Find_Video_Clip(clip)->run_ms);
        EXPECT_FALSE(w.picVFrame.Visible());
        EXPECT_FALSE(sound_playing());
        run_for(2000);
        EXPECT_FALSE(game.Video_Playing);
    }
};

TEST_F(MainWindowFilm, BritishTakeOffShowsAPictureAfterASecondUntilDone) {
    check_film(core::kBritish, 5);
}

TEST_F(MainWindowFilm, GermanTakeOffShowsAPictureAfterASecondUntilDone) {
    check_film(core::kGerman, 30);
}

TEST_F(MainWindowFilm, AClickHidesTheFilmAndItsSound) {
    load_fixture(core::kBritish);
    game.Game_Speed = 1000;
    game.Play_Game_Videos = true;
    game.Play_Sound = true;
    frmQRV& w = window();
    play(5, core::kBritish, 31);
    run_for(1000);
    ASSERT_TRUE(w.MMControl1.is_open());
    ASSERT_TRUE(sound_playing());
    driver.click(w.picVideo);
    run_for(50);
    EXPECT_FALSE(w.picVFrame.Visible());
    EXPECT_FALSE(sound_playing());
    EXPECT_FALSE(game.Video_Playing);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
