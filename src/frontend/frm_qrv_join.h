// The join window frmQRVJoin: the second player finds a hosted session on the local network or
// at an address, joins it and waits for the host to start the game.
#pragma once

#include <optional>
#include <vector>

#include "network/join_window.h"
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

class frmQRVJoin : public platform::ui::Form {
public:
    static constexpr int kInnerWidth = network::kJoinWidthTwips / 15;
    static constexpr int kInnerHeight = network::kJoinHeightTwips / 15;
    static constexpr int kTitleHeight = 15;
    // How often the window looks whether the search or the join has its answer.
    static constexpr int kAnswerPollMs = 20;

    frmQRVJoin(platform::ui::Application& app, core::Game& game);

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // The player list from the game's list again.
    void Refresh_Players();

    network::Join_Step step() const { return m_step; }
    // The sessions listed in lstSessions, row by row.
    const std::vector<platform::net::SessionInfo>& sessions() const { return m_sessions; }

    platform::ui::Label& Label7;
    platform::ui::Label& Label10;
    platform::ui::Shape& shpFrame;
    platform::ui::ControlArray<platform::ui::Line>& linFrame;
    platform::ui::ControlArray<platform::ui::Image>& imgButton;
    platform::ui::PictureBox& picJoin1;
    platform::ui::Label& Label4;
    platform::ui::Label& lblNickName;
    platform::ui::TextBox& txtNickName;
    platform::ui::Label& Label3;
    platform::ui::Label& lblIP;
    platform::ui::TextBox& txtIP;
    platform::ui::Label& Label5;
    platform::ui::PictureBox& Picture1;
    platform::ui::Label& Label2;
    platform::ui::Label& lblSessions;
    platform::ui::ListBox& lstSessions;
    platform::ui::Label& Label1;
    platform::ui::ListBox& lstPlayers;
    platform::ui::Label& Label8;
    // Beyond the right edge: read and written, never seen.
    platform::ui::Label& lblRealName;
    platform::ui::TextBox& txtRealName;
    platform::ui::Label& lblPassword;
    platform::ui::TextBox& txtPassword;
    platform::ui::TimerControl& Timer1;
    platform::ui::TimerControl& tmrAnswer;

private:
    void imgButton_Action(int index);
    void Connect();
    void Join();
    void lstSessions_Click();
    void txtIP_Click();
    void Timer1_Timer();
    void tmrAnswer_Timer();
    void Apply_Step();

    core::Game& m_game;
    network::Join_Step m_step = network::Join_Step::Setup;
    std::vector<platform::net::SessionInfo> m_sessions;
    std::optional<platform::net::SessionInfo> m_chosen;
    bool Session_Chosen = false;
};

// Loads and shows the join window where the network start puts it; null without a window system.
frmQRVJoin* Open_Join_Window(core::Game& game);

}  // namespace frontend
