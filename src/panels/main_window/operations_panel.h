// The operations panel of the main window: the calendar, the clock with its small face, the
// small overview map and the weather, with its design and what it shows.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/line.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/shape.h"

namespace core {
struct Clock_Display;
}

namespace panels {

class frmQRV;

struct OperationsPanel {
    OperationsPanel(platform::ui::Form& form, platform::ui::PictureBox& background);

    platform::ui::PictureBox& picOpns;
    platform::ui::Label& lblTime;
    platform::ui::Label& lblDate;
    platform::ui::Label& lblSunset;
    platform::ui::Label& lblSunrise;
    platform::ui::Label& lblCloud;
    platform::ui::Label& lblLowClouds;
    platform::ui::ControlArray<platform::ui::Label>& lblLight;
    platform::ui::Label& lblIllumination;
    platform::ui::Image& imgMoon;
    platform::ui::Image& imgClouds;
    platform::ui::Image& ImgLClouds;
    platform::ui::PictureBox& picWorld;
    platform::ui::Shape& shpWorld;
    platform::ui::PictureBox& picClock2;
    platform::ui::Line& linTimer2;
    platform::ui::Line& linHour2;
    platform::ui::Line& linMinute2;
    platform::ui::Label& lblTime2;
};

// The panel's design: sizes, colours and fonts of the calendar, clock and weather.
void Design_Operations_Panel(frmQRV& w);

// The clock and calendar of the operations panel.
void Apply_Clock_Display(frmQRV& window, const core::Clock_Display& clock);

}  // namespace panels
