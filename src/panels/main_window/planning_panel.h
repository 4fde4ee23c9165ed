// The planning menu of the main window with its buttons and cover, the raid planner's frame and
// the command-points caption, with their design.
#pragma once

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
    platform::ui::PictureBox& picBMission;
    platform::ui::Label& lblCPoints;
};

// The planning menu's design: its header, the buttons with their faces and the close box.
void Design_Planning_Panel(frmQRV& w);

}  // namespace panels
