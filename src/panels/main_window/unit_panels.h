// The unit panels of the main window: the unit panel with its status header, the unit details
// with the four aircraft groups and the location panel, with their design and what the unit
// panel's rules tell them to show.
#pragma once

#include "core/flight_marks.h"
#include "core/unit_panel_displays.h"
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

// The unit details' status lines and the four aircraft groups (pictures and lines, 1..4).
struct UnitRecordPanel {
    UnitRecordPanel(platform::ui::Form& form, platform::ui::PictureBox& PicUnitData2);

    platform::ui::Label& lblStatus;
    platform::ui::Label& lblActivity;
    platform::ui::Label& lblMission;
    platform::ui::Label& lblAirfield;
    platform::ui::Label& lblNSorties;
    platform::ui::Label& lblNLosses;
    platform::ui::Label& lblNkills;
    platform::ui::ControlArray<platform::ui::Image>& imgAirplane;
    platform::ui::ControlArray<platform::ui::Label>& lblAC;
};

// The unit panel's design: its header, the unit's name and insignia, the tabs, the stepping
// buttons and the close box.
void Design_Unit_Panels(frmQRV& w);
// The unit details' and the location panel's design.
void Design_Unit_Details_Panel(frmQRV& w);
// The status lines, the aircraft groups and the Gruppe order buttons, where the unit panel has
// them; the tabs' and the group pictures' handlers.
void Design_Unit_Record_Panel(frmQRV& w);

// The three tab labels take the Gruppe counts and come to the front, in order.
void Show_Gruppe_Counts(frmQRV& w, const core::Gruppe_Counts& counts);

// The unit panel shows a unit as its rules computed it.
void Apply_Unit_Panel(frmQRV& w, const core::Unit_Panel_Display& panel);
// The tab strip with tab `tab` raised and its label in front.
void Apply_Alert_Tab(frmQRV& w, int tab);
// The Staffel frame round the picture of group `group`.
void Frame_Staffel(frmQRV& w, int group);

}  // namespace panels
