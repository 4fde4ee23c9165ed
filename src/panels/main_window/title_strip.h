// The title strip of the main window: the side's title picture, the game-type caption, the side
// picture with the developer's test label, and the network status line, with their design.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"

namespace panels {

class frmQRV;

struct TitleStrip {
    TitleStrip(platform::ui::Form& form, platform::ui::PictureBox& background);

    platform::ui::Image& imgTitle;
    platform::ui::Label& lblGameT;
    platform::ui::PictureBox& picPlane;
    platform::ui::Label& lblTest;
    platform::ui::Label& lblMPStatus;
};

// The strip's design: the caption on its own dark strip, the side picture and the status line.
void Design_Title_Strip(frmQRV& w);

// The network status line: placed, pale yellow and hidden until the session reports.
void Place_Network_Status(frmQRV& window);

}  // namespace panels
