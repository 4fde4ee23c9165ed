// The host window frmQRVHost: the hosting player opens a network session, chooses a new campaign
// or a saved game once the second player has joined, and starts the game.
#pragma once

#include <string>
#include <vector>

#include "network/host_window.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/line.h"
#include "platform/ui/list_box.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/shape.h"
#include "platform/ui/text_box.h"
#include "platform/ui/timer.h"

namespace core {
class Game;
}

namespace frontend {

class frmQRVHost : public platform::ui::Form {
public:
    static constexpr int kInnerWidth = network::kHostWidthTwips / 15;
    static constexpr int kInnerHeight = network::kHostHeightTwips / 15;
    static constexpr int kTitleHeight = 15;
    static constexpr int kButtonWaitMs = 300;

    frmQRVHost(platform::ui::Application& app, core::Game& game);

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // The scenario settings have closed: Start Game is enabled.
    void Game_Chosen();
    // The player lists and the side panel's names from the game's list again.
    void Refresh_Players();

    network::Host_Step step() const { return m_step; }
    // The saved games listed in File1, row by row.
    const std::vector<network::Saved_Game_Row>& saved_games() const { return m_saved_games; }

    platform::ui::Label& Label9;
    platform::ui::Label& Label10;
    platform::ui::Shape& shpFrame;
    platform::ui::ControlArray<platform::ui::Line>& linFrame;
    platform::ui::ControlArray<platform::ui::Image>& imgButton;
    platform::ui::PictureBox& PicHost1;
    platform::ui::Label& Label3;
    platform::ui::Label& lblHostNick;
    platform::ui::TextBox& txtHostNick;
    platform::ui::Label& Label1;
    platform::ui::ListBox& lstPlayers;
    platform::ui::PictureBox& PicHost2;
    platform::ui::Label& Label4;
    platform::ui::ControlArray<platform::ui::Image>& imgScenario;
    platform::ui::ListBox& File1;
    platform::ui::Label& lblAdvice;
    // Beyond the right edge: read and written, never seen.
    platform::ui::Label& lblSessionName;
    platform::ui::TextBox& txtSessionName;
    platform::ui::Label& lblHostName;
    platform::ui::TextBox& txtHostName;
    platform::ui::Label& lblPassword;
    platform::ui::TextBox& txtPassword;
    platform::ui::Label& lblMaxPlayers;
    platform::ui::TextBox& txtMaxPlayers;
    platform::ui::Label& lblIP;
    platform::ui::TextBox& txtIP;
    platform::ui::PictureBox& picPickSide;
    platform::ui::Label& Label8;
    platform::ui::Label& Label6;
    platform::ui::Label& Label5;
    platform::ui::ControlArray<platform::ui::Label>& lblPlayer;
    platform::ui::ControlArray<platform::ui::ComboBox>& cboPSide;
    platform::ui::TimerControl& Timer1;

private:
    void imgButton_Action(int index);
    void imgScenario_Click(int index);
    void File1_Click();
    void cboPSide_Click(int index);
    void Timer1_Timer();
    void Start_A_Session();
    void Open_Side_Panel();
    void Apply_Step();
    network::Host_Inputs Inputs() const;

    core::Game& m_game;
    network::Host_Step m_step = network::Host_Step::Setup;
    std::vector<network::Saved_Game_Row> m_saved_games;
    int Radio_Shown = 0;
    bool m_loading = false;
};

// Loads and shows the host window where the network start puts it; null without a window system.
frmQRVHost* Open_Host_Window(core::Game& game);
// The scenario settings closed in a hosted game: the host window's Start Game is enabled.
void Host_Game_Chosen(core::Game& game);

}  // namespace frontend
