// The airplane data panel of the main window (picPlaneData): one aircraft type's data, or two
// types side by side, with its design and what the airplane data rules tell it to show.
#pragma once

#include "core/unit_panel_displays.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/shape.h"

namespace panels {

class frmQRV;

// The panel itself is created with the side panels; its title is lblMenu(6) and its close box
// imgExit(13).
struct PlaneDataPanel {
    PlaneDataPanel(platform::ui::Form& form, platform::ui::PictureBox& picPlaneData);

    // The two types' pictures (1, 2), their lines (0..5 the first, 6..11 the second) and the
    // outer and inner frames (0, 1).
    platform::ui::ControlArray<platform::ui::Image>& imgPData;
    platform::ui::ControlArray<platform::ui::Label>& lblPData;
    platform::ui::ControlArray<platform::ui::Shape>& Shape6;
};

// The panel's design: title, close box, pictures, lines and frames.
void Design_Plane_Data_Panel(frmQRV& w);

// The panel filled, placed, framed, shown and in front.
void Apply_Plane_Data(frmQRV& w, const core::Plane_Data_Display& panel);

}  // namespace panels
