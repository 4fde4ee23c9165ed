// The title window frmQRVTitle: the first screen at start-up and, while the program quits, the
// closing screen.
#pragma once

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

    platform::ui::Image& imgTitle;
    platform::ui::Label& lblVersion;
    platform::ui::PictureBox& picVideo;
    platform::ui::PictureBox& MMControl1;
    platform::ui::TimerControl& tmrSplash;

private:
    void Form_KeyDown(int& KeyCode, int Shift);
    void tmrSplash_Timer();

    core::Game& m_game;
};

}  // namespace frontend
