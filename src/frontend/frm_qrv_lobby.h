// The network status window frmQRVLobby: the session's players on the left, the messages
// received on the right, newest at the top. Loaded unseen; the developer's key shows it, kept on
// top over the developer panel, and its close box hides it again.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/text_box.h"

namespace core {
class Game;
}

namespace frontend {

class frmQRVLobby : public platform::ui::Form {
public:
    static constexpr int kInnerHeight = 180;
    static constexpr int kHeaderHeight = 16;

    frmQRVLobby(platform::ui::Application& app, core::Game& game);

    void Form_Load() override;

    // Fills both lists from the game's state again.
    void Refresh_Lists();

    platform::ui::Label& lblCaption;
    platform::ui::Image& imgExit;
    platform::ui::ListBox& lstPlayers;
    platform::ui::ListBox& List1;
    platform::ui::TextBox& txtMsg;

private:
    core::Game& m_game;
};

// The status window, loaded unseen when it is not yet; null without a window system.
frmQRVLobby* Load_Lobby_Window(core::Game& game);
// Shows the status window in front, not modally, where the developer's key puts it.
void Show_Lobby_Window(core::Game& game);
// Refreshes its lists when it is loaded.
void Refresh_Lobby_Window(core::Game& game);

}  // namespace frontend
