// The set-up menu frmPlayerSide: game type, side, new or saved campaign, options, help, About
// and exit, and the hand-over to the main window when it closes.
#pragma once

#include <functional>

#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/timer.h"

namespace core {
class Game;
}

namespace frontend {

// Tool tips of the buttons.
inline constexpr const char* kTipComputer = "Play Against the Computer";
inline constexpr const char* kTipHost = "Host a Multi-Player Game";
inline constexpr const char* kTipJoin = "Join a Multi-Player Game";
inline constexpr const char* kTipEmail = "Start a Play-by-Email Game ";
inline constexpr const char* kTipBritish = "Play British Side";
inline constexpr const char* kTipGerman = "Play German Side";
inline constexpr const char* kTipNewGame = "Start a New Game";
inline constexpr const char* kTipLoadGame = "Load Saved Game";

// The menu's three steps, one panel each, on a background centred in a 1024 x 768 window.
class frmPlayerSide : public platform::ui::Form {
public:
    frmPlayerSide(platform::ui::Application& app, core::Game& game);

    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;

    // The event handlers, public so that tests and other windows can press them as the player.
    void imgPOption_Click(int Index);
    void imgside_Click(int Index);
    void imgNGame_Click(int Index);
    void imgMMenu_Click(int Index);
    void imgExit_Click();
    void Form_KeyDown(int& KeyCode, int Shift);
    void Timer1_Timer();

    platform::ui::PictureBox& picBackground;
    platform::ui::PictureBox& picGtype;
    platform::ui::ControlArray<platform::ui::Image>& imgPOption;
    platform::ui::PictureBox& picSide;
    platform::ui::Label& Label3;
    platform::ui::Label& Label2;
    platform::ui::ControlArray<platform::ui::Image>& imgside;
    platform::ui::PictureBox& picNgame;
    platform::ui::Label& Label1;
    platform::ui::Image& imgSymbol;
    platform::ui::ControlArray<platform::ui::Image>& imgNGame;
    platform::ui::ControlArray<platform::ui::Image>& imgMMenu;
    platform::ui::Image& imgExit;
    platform::ui::TimerControl& Timer1;

private:
    void Design();
    void Centre_Background();
    // The faces of imgNGame by side; 0 when the side has none.
    int New_Game_Face(int index, bool pressed) const;
    void Centre_Main_Map();
    // Runs `step` from the event loop once the menu's unload is over, unless another game has
    // been started or loaded by then.
    void after_menu_has_gone(std::function<void()> step);

    core::Game& m_game;
};

// Opens the set-up menu at its game-type step, sized to the whole screen.
void Open_Setup_Menu(core::Game& game);

}  // namespace frontend
