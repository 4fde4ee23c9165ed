// The raid panel of the main window: the raid's times and distance and the interceptors list,
// with its design.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"

namespace panels {

class frmQRV;

struct RaidPanel {
    RaidPanel(platform::ui::Form& form, platform::ui::PictureBox& background);

    platform::ui::PictureBox& picRaids;
    platform::ui::PictureBox& picInterceptors;
    platform::ui::Label& lblTakeoff;
    platform::ui::Label& lblTOT;
    platform::ui::Label& lblLanding;
    platform::ui::Label& lblTDistance;
};

// The raid panel's design: header, the four labels and the raid stepping buttons.
void Design_Raid_Panel(frmQRV& w);

}  // namespace panels
