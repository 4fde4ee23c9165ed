// The unit panels of the main window: the unit panel with its status header, the unit details
// and the location panel, with their design.
#pragma once

#include "core/flight_marks.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/shape.h"

namespace panels {

class frmQRV;

struct UnitPanels {
    UnitPanels(platform::ui::Form& form, platform::ui::PictureBox& background);

    platform::ui::PictureBox& picUnitData;
    platform::ui::ControlArray<platform::ui::Label>& lblMenu;
    platform::ui::Label& lblUName;
    platform::ui::Image& imgUInsignia;
    platform::ui::Image& ImgUInsignia2;
    platform::ui::PictureBox& picAlert;
    // The tab labels on picAlert: the Gruppen available, committed and unavailable.
    platform::ui::ControlArray<platform::ui::Label>& lblAlert;
};

// The unit details and the location panel, below the raid panel in the design.
struct UnitDetailsPanel {
    UnitDetailsPanel(platform::ui::Form& form, platform::ui::PictureBox& background);

    platform::ui::PictureBox& PicUnitData2;
    platform::ui::Image& imgPicture2;
    platform::ui::Label& lblFuel;
    platform::ui::Shape& shpStaffel;
    platform::ui::PictureBox& picTarget;
};

// The unit panel's design: its header, the unit's name and insignia, the stepping buttons.
void Design_Unit_Panels(frmQRV& w);
// The unit details' and the location panel's design.
void Design_Unit_Details_Panel(frmQRV& w);

// The three tab labels take the Gruppe counts and come to the front, in order.
void Show_Gruppe_Counts(frmQRV& w, const core::Gruppe_Counts& counts);

}  // namespace panels
