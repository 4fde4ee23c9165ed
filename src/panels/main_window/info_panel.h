// The information window picInfo of the main window: its header with the sort mask, its list,
// the unit command panel picUInfo, the German flak and repair panels, with their design and the
// handlers of the list and the header; and how the window applies what the rules tell it.
#pragma once

#include <optional>

#include "core/info_window.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/shape.h"

namespace panels {

class frmQRV;

struct InfoPanel {
    InfoPanel(platform::ui::Form& form, platform::ui::PictureBox& info);

    platform::ui::Label& lblHeader;
    platform::ui::Label& lblMask;
    platform::ui::ListBox& lstInfo;
    platform::ui::Shape& Shape3;
    // The unit command panel beside the unit list.
    platform::ui::PictureBox& picUInfo;
    platform::ui::ControlArray<platform::ui::Image>& imgUnitS;
    platform::ui::ComboBox& cboUStatus;
    platform::ui::ComboBox& cboAirfield;
    platform::ui::ComboBox& cboReplaceA;
    platform::ui::Image& imgRAc;
    platform::ui::ControlArray<platform::ui::Label>& lblReplaceA;
    // The German flak panel under the city list.
    platform::ui::PictureBox& picFlak;
    platform::ui::ControlArray<platform::ui::Image>& imgChangeFlak;
    platform::ui::Label& lblFlak;
    platform::ui::Label& LblFlakR;
    platform::ui::Label& lblFlakMove;
    // Why the last flak move was refused.
    platform::ui::Label& lblFlakWord;
    platform::ui::Shape& Shape5;
    // The German repair panel under the airfield list.
    platform::ui::PictureBox& picAirfield;
    platform::ui::Image& imgRepair;
};

// The window's design: the header, mask and list, the three side panels with their controls,
// faces and tooltips; the list's and the header's handlers.
void Design_Info_Panel(frmQRV& w);

// What the rules tell the window, applied to its controls.
void Apply_Open_Info_Window(frmQRV& w, int kind, int side);
void Apply_Info_List(frmQRV& w, const core::Info_List_Display& list);
void Apply_Info_Mask(frmQRV& w, const std::optional<core::Info_Mask>& mask);
void Apply_Unit_Window(frmQRV& w, int side);
void Apply_Flak_Labels(frmQRV& w, const core::Flak_Labels& labels);
void Apply_Unit_Orders(frmQRV& w, const core::Unit_Orders_Display& orders);
void Apply_Airfield_Choices(frmQRV& w, const core::Airfield_Choices& choices);

// The handlers of the unit command panel's buttons, combo boxes and replacement controls, and of
// the flak and repair buttons; the unit list takes several rows at once.
void Design_Unit_Command_Panel(frmQRV& w);

}  // namespace panels
