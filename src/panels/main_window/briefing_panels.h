// The planning briefings on the main window: the command points sheet and the forecast sheet of
// the information window, and the campaign status panel's dates, headings, research box and
// victory picture, with their design and how the window shows them.
#pragma once

#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/shape.h"

namespace panels {

class frmQRV;

struct BriefingPanels {
    BriefingPanels(platform::ui::Form& form, platform::ui::PictureBox& info,
                   platform::ui::PictureBox& status);

    // The command points sheet.
    platform::ui::PictureBox& picCPoints;
    platform::ui::Label& Label14;
    platform::ui::Label& lblEvent;
    // Tonight's forecast (its light bar is lblLight(2), of the operations panel's array).
    platform::ui::PictureBox& picIntel;
    platform::ui::Image& ImgMoon2;
    platform::ui::Image& imgClouds2;
    platform::ui::Image& imgLClouds2;
    platform::ui::ControlArray<platform::ui::Label>& lblWX;
    platform::ui::ControlArray<platform::ui::Label>& lblEffects;
    // The campaign status panel.
    platform::ui::Label& lblDate2;
    platform::ui::Label& lblDate;
    platform::ui::Label& Label19;
    platform::ui::Label& Label23;
    platform::ui::Label& Label24;
    platform::ui::ControlArray<platform::ui::Shape>& ShpOpns;
    platform::ui::PictureBox& picRandD;
    platform::ui::ControlArray<platform::ui::Label>& lblValue;
    platform::ui::Image& imgVStatus;
};

// The sheets' and the status panel's design: sizes, fixed captions, styles, the help button.
void Design_Briefing_Panels(frmQRV& w);

// Hides both sheets, as every opening of the information window does first.
void Hide_Briefing_Sheets(frmQRV& w);

}  // namespace panels
