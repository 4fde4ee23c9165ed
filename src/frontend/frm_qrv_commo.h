// The network radio frmQRVCommo: a low strip near the bottom of the screen in which the two
// players of a network game type lines to each other and read the last ones exchanged.
#pragma once

#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/text_box.h"
#include "platform/ui/timer.h"

namespace core {
class Game;
}

namespace frontend {

class frmQRVCommo : public platform::ui::Form {
public:
    static constexpr int kInnerWidth = 734;
    static constexpr int kInnerHeight = 72;
    static constexpr int kTitleHeight = 15;

    frmQRVCommo(platform::ui::Application& app, core::Game& game);

    void Form_Load() override;

    // The send button's work, also done by Enter and by a text grown too long.
    void Send();
    // The list from the radio's history again.
    void Refresh_List();
    // An incoming line: the list flashes.
    void Start_Flash();
    // Hidden while a screen that fills the window is up, when it is shown; shown again where it
    // stood afterwards, unless something has shown it meanwhile.
    void Step_Aside();
    void Come_Back();

    platform::ui::Label& Label9;
    platform::ui::ControlArray<platform::ui::Image>& imgButton;
    platform::ui::TextBox& txtOMsg;
    platform::ui::ListBox& lstIMsg;
    platform::ui::TimerControl& Timer1;

private:
    void imgButton_Click(int index);
    void txtOMsg_Click();
    void txtOMsg_KeyPress(int& KeyAscii);
    void Timer1_Timer();

    core::Game& m_game;
    // Hidden by Step_Aside, to be shown again by Come_Back.
    bool m_stepped_aside = false;
};

// The radio, loaded when it is not, placed at its spot when it was hidden, and shown in front,
// not modally; null without a window system.
frmQRVCommo* Show_Radio(core::Game& game);
// The radio loaded (and so shown) where it stands, then hidden again, as the host's session
// opens it.
void Load_Radio_Hidden(core::Game& game);
// The history changed: the radio's list follows when it is loaded; a line that arrived shows
// the radio and flashes its list.
void Radio_Changed(core::Game& game, bool arrived);
// Campaign Status fills the screen down to the strip where the radio stands: while it is open a
// radio that is up steps aside (hidden), and it comes back where it stood when Campaign Status
// closes. A line arriving meanwhile shows it as always.
void Radio_Step_Aside(core::Game& game);
void Radio_Come_Back(core::Game& game);

}  // namespace frontend
