// The buttons every panel of the main window shares: the close, resize and exit boxes (imgExit),
// the planning buttons (imgPButton) with their faces and tooltips, the combat reports' frames
// that resize with their panel, and the dragging of the floating panels by their titles.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/shape.h"

namespace panels {

class frmQRV;

// The two frames of the combat reports panel, which its resize boxes resize with the list.
struct ReportFrames {
    ReportFrames(platform::ui::Form& form, platform::ui::PictureBox& messages);

    platform::ui::Shape& Shape1;
    platform::ui::Shape& Shape2;
};

// The buttons' design: the close boxes of every panel in their places, with faces, tooltips
// and clicks; the planning buttons' places, tooltips, faces and clicks; the title labels that
// drag their panels.
void Design_Panel_Buttons(frmQRV& w);

// The combat reports enlarged or reduced with their frames; the other of the two resize boxes,
// which share a place, comes on top.
void Resize_Reports(frmQRV& w, bool enlarge);

// The unit panel or the information window closed (close boxes 7 and 11): refused with a notice
// while the German unit list must keep a Gruppe on Alert; else back to the planning panel.
void Close_Unit_Panels(frmQRV& w);

}  // namespace panels
