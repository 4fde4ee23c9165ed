// The planning menu of the main window with its buttons and cover, the raid planner's frame and
// the command-points caption, with their design.
#pragma once

#include "platform/ui/command_button.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"

namespace panels {

class frmQRV;

struct PlanningPanel {
    PlanningPanel(platform::ui::Form& form, platform::ui::PictureBox& background);

    platform::ui::PictureBox& picPlanning;
    platform::ui::Label& lblPlanning;
    platform::ui::Image& imgMenuOff;
    platform::ui::ControlArray<platform::ui::Image>& imgPButton;
    // "Start Email": shown below the last planning button to a play-by-e-mail player only.
    platform::ui::CommandButton& Command10;
    platform::ui::PictureBox& picBMission;
    platform::ui::Label& lblCPoints;
};

// The planning menu's design: its header, the buttons with their faces and the close box.
void Design_Planning_Panel(frmQRV& w);

// The planning menu's height, and "Start Email" below the last planning button (whose top is
// `last_button_top`), shown for a play-by-e-mail player and hidden otherwise.
void Lay_Out_Email_Button(frmQRV& w, bool email_player, int last_button_top);

}  // namespace panels
