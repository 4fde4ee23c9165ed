// The status screen of the main window that covers the whole background with the campaign chart
// and its week markers, with its design.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"

namespace panels {

class frmQRV;

struct ChartPanel {
    ChartPanel(platform::ui::Form& form, platform::ui::PictureBox& background);

    platform::ui::PictureBox& picVStatus;
    platform::ui::PictureBox& picChart;
    platform::ui::ControlArray<platform::ui::Image>& imgBomb;
    platform::ui::ControlArray<platform::ui::Label>& Label18;
    platform::ui::Image& imgPBomb;
};

// The status screens' design: sizes, the chart's picture and its week label template.
void Design_Chart_Panel(frmQRV& w);

}  // namespace panels
