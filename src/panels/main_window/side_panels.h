// The information pictures of the main window: the aircraft data card, the information list, the
// poster and the picture, with their design.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/picture_box.h"

namespace panels {

class frmQRV;

struct SidePanels {
    SidePanels(platform::ui::Form& form, platform::ui::PictureBox& background);

    platform::ui::PictureBox& picPlaneData;
    platform::ui::PictureBox& picInfo;
    platform::ui::Image& imgPoster;
    platform::ui::Image& imgPicture;
};

// Their design: sizes, colours and the poster's first picture.
void Design_Side_Panels(frmQRV& w);

}  // namespace panels
