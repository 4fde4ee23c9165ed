// The title window frmQRVTitle: the first screen at start-up and, while the program quits, the
// closing screen.
#pragma once

#include "frontend/media_control.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/timer.h"

namespace core {
class Game;
}

namespace frontend {

// How long the still picture stays before the set-up menu opens.
inline constexpr int kTitlePictureMs = 5000;
// How long the opening video stays: it closes on the film's title card.
inline constexpr int kTitleVideoMs = 28000;

// Black, full screen and kept on top. Closing it (Esc or its timer) opens the set-up menu on a
// fresh game; while the program quits it only shows the closing picture, and Esc ends the
// program.
class frmQRVTitle : public platform::ui::Form {
public:
    frmQRVTitle(platform::ui::Application& app, core::Game& game);

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // Centres the picture in the window; with `with_version` the version label goes under it.
    void Centre_Title_Picture(bool with_version = true);
    // Whether the load started the opening video; when it could not, the still picture, its
    // music and its timer took its place.
    bool Video_Playing() const { return m_video_playing; }

    platform::ui::Image& imgTitle;
    platform::ui::Label& lblVersion;
    platform::ui::PictureBox& picVideo;
    MediaControl& MMControl1;
    platform::ui::TimerControl& tmrSplash;

private:
    void Form_KeyDown(int& KeyCode, int Shift);
    void tmrSplash_Timer();
    void MMControl1_Done();
    void MMControl1_Failed();
    // The opening video in picVideo; false when the film cannot be opened.
    bool Play_Opening_Video();
    void Show_Still_Picture();

    core::Game& m_game;
    bool m_video_playing = false;
};

}  // namespace frontend
