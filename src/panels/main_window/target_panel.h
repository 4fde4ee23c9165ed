// The target panel of the main window: the selected location's header, name, status, flak and
// picture, with its design and what the target panel's rules tell it to show.
#pragma once

#include <string>

#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"

namespace core {
struct Target_Panel_Text;
}

namespace panels {

class frmQRV;

// The panel itself, picTarget, is the unit details' neighbour and created with them; its header
// is lblMenu(4).
struct TargetPanel {
    TargetPanel(platform::ui::Form& form, platform::ui::PictureBox& picTarget);

    platform::ui::Label& lblTName;
    platform::ui::Label& lblTStatus;
    platform::ui::Label& lblTFlak;
    platform::ui::Image& imgTData;
};

// The target panel's design: its header, the location's picture on the left and three lines of
// text.
void Design_Target_Panel(frmQRV& w);

// The header, name, status and flak of the selected location.
void Apply_Target_Panel(frmQRV& w, const core::Target_Panel_Text& panel);

// The panel's picture: an icon file of the install folder, as a game path ("\icons\...").
void Apply_Target_Picture(frmQRV& w, const std::string& icon_path);

}  // namespace panels
