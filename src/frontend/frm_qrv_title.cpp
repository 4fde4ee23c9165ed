#include "frontend/frm_qrv_title.h"

#include "core/game.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/sound_effects.h"
#include "core/text.h"
#include "core/video_clips.h"
#include "frontend/frm_player_side.h"
#include "frontend/palette.h"
#include "game/new_game_setup.h"
#include "map/logic/map_display.h"
#include "platform/ui/application.h"

namespace frontend {

namespace ui = platform::ui;
namespace render = platform::render;

namespace {

constexpr int kTitleEscape = 27;
constexpr int kVersionOffsetX = 280;
constexpr int kVersionOffsetY = 500;

}  // namespace

frmQRVTitle::frmQRVTitle(ui::Application& app, core::Game& game)
    : Form(app, "frmQRVTitle"),
      imgTitle(add<ui::Image>(*this, "imgTitle")),
      lblVersion(add<ui::Label>(*this, "lblVersion")),
      picVideo(add<ui::PictureBox>(*this, "picVideo")),
      MMControl1(add<MediaControl>(*this, "MMControl1")),
      tmrSplash(add<ui::TimerControl>(*this, "tmrSplash")),
      m_game(game) {
    Caption("Varnmoor");
    BorderStyle(0);
    BackColor(render::kBlack);
    Move(0, 0, ui::kScreenWidth * ui::kTwipsPerPixel, ui::kScreenHeight * ui::kTwipsPerPixel);
    KeyPreview(true);
    imgTitle.load_named("TITLE");
    lblVersion.BackStyle(0);
    lblVersion.ForeColor(palette::kAccentInk);
    lblVersion.FontBold(true);
    lblVersion.AutoSize(true);
    lblVersion.Visible(false);
    picVideo.Visible(false);
    picVideo.BackColor(render::kBlack);
    MMControl1.Visible(false);
    tmrSplash.Enabled(false);
    tmrSplash.Timer = [this] { tmrSplash_Timer(); };
    MMControl1.set_game(game);
    MMControl1.Done = [this] { MMControl1_Done(); };
    MMControl1.Failed = [this] { MMControl1_Failed(); };
    KeyDown = [this](int& key, int shift) { Form_KeyDown(key, shift); };
}

void frmQRVTitle::Form_Load() {
    core::Game& game = m_game;
    TopMost(true);
    MMControl1.Visible(false);
    lblVersion.Caption(game.Version_String);
    core::Log& log = game.program_log();
    if (game.Test_Level == 0) {
        picVideo.Visible(false);
        tmrSplash.Interval(1000);
        tmrSplash.Enabled(true);
        log.write_line("<<<<< Splash Screen is Loaded <<<<<");
        log.blank_line();
    } else if (game.Test_Level == 1 || game.Test_Level == 2) {
        if (game.Quitting) {
            picVideo.Visible(false);
            return;
        }
        app().MousePointer(ui::MousePointer::Hourglass);
        if (game.Play_Opening_Video) {
            // The black title is up before the film's player loads and its sound is decoded,
            // which take a few hundred milliseconds: the window never waits on them unseen.
            imgTitle.Visible(false);
            Show();
            Refresh();
        }
        if (game.Play_Opening_Video && Play_Opening_Video()) {
            m_video_playing = true;
            log.write_line("<<<<< Splash Screen (Movie) is Loaded -- " +
                           core::Str(game.Test_Level) + " <<<<<");
            log.blank_line();
        } else {
            // Also when the film cannot be opened: rather the picture and its music than 28
            // seconds of black.
            Show_Still_Picture();
        }
        log.write_line("<<<<< Splash Screen is Loaded -- " + core::Str(game.Test_Level) + " <<<<<");
        log.blank_line();
    }
}

bool frmQRVTitle::Play_Opening_Video() {
    core::Game& game = m_game;
    lblVersion.Visible(false);
    game.Video_File = core::Video_Path(game.install_folder().string(), core::kOpeningVideo.file);
    picVideo.Move(ScaleWidth() / 2 - core::kOpeningVideo.width / 2,
                  ScaleHeight() / 2 - core::kOpeningVideo.height / 2, core::kOpeningVideo.width,
                  core::kOpeningVideo.height);
    MMControl1.DeviceType = "MPEGVideo";
    MMControl1.hWndDisplay = &picVideo;
    MMControl1.FileName = core::Trim(game.Video_File);
    MMControl1.Command("open");
    if (!MMControl1.is_open()) return false;
    tmrSplash.Interval(kTitleVideoMs);
    tmrSplash.Enabled(true);
    picVideo.Visible(true);
    picVideo.ZOrder(0);
    MMControl1.Command("play");
    return true;
}

void frmQRVTitle::Show_Still_Picture() {
    core::Game& game = m_game;
    picVideo.Visible(false);
    tmrSplash.Interval(kTitlePictureMs);
    tmrSplash.Enabled(true);
    if (game.Play_Sound) {
        game.program_log().write_line("Playing Introductory Music...");
        if (core::SoundEffects* sound = game.sound_effects().get()) {
            sound->device().set_volume(sound->buffer(core::kTitleMusicBuffer), 0);
        }
        core::Play_Buffer(game, core::kTitleMusicBuffer, true, false);
    }
}

void frmQRVTitle::MMControl1_Done() {
    MMControl1.Command("Close");
    picVideo.Visible(false);
}

// A film that broke off (its decoding process ended) leaves what a film that cannot be opened
// leaves: the picture, its music and its timer, not the rest of the film's time in black.
void frmQRVTitle::MMControl1_Failed() {
    MMControl1.Command("Close");
    m_video_playing = false;
    m_game.program_log().error("Video Stopped: " + MMControl1.FileName);
    Centre_Title_Picture();
    Show_Still_Picture();
}

void frmQRVTitle::Centre_Title_Picture(bool with_version) {
    const int left = ScaleWidth() / 2 - imgTitle.Width() / 2;
    const int top = ScaleHeight() / 2 - imgTitle.Height() / 2;
    imgTitle.Move(left, top);
    imgTitle.Visible(true);
    if (!with_version) return;
    lblVersion.Move(left + kVersionOffsetX, top + kVersionOffsetY);
    lblVersion.Visible(true);
    lblVersion.ZOrder(0);
}

void frmQRVTitle::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode != kTitleEscape) return;
    if (m_game.Quitting) {
        m_game.views().main_window().close();
        return;
    }
    if (core::SoundEffects* sound = m_game.sound_effects().get()) {
        sound->device().stop(sound->buffer(core::kTitleMusicBuffer));
    }
    Unload();
}

void frmQRVTitle::tmrSplash_Timer() {
    app().MousePointer(ui::MousePointer::Default);
    Unload();
}

void frmQRVTitle::Form_Unload(int& /*Cancel*/) {
    core::Game& game = m_game;
    // The closing screen ends with the program; nothing opens after it.
    if (game.Quitting) return;
    tmrSplash.Enabled(false);
    // The opening video ends with the window.
    MMControl1.Command("Close");
    core::Log& log = game.program_log();
    log.step_begin("Unloading Splash Screen...");
    Open_Setup_Menu(game);
    core::Clear_Messages(game);
    game.views().main_window().hide();
    game::Initialize_Game_Data(game);
    game::Start_New_Game(game);
    map::Load_Cursor(game, 1);
    log.step_end("Splash Screen is Unloaded <<<<<");
    log.blank_line();
}

}  // namespace frontend
