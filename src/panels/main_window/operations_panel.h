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
struct Hand_Point;
struct Sun_Labels;
struct Weather_Display;
}  // namespace core

namespace panels {

class frmQRV;

struct OperationsPanel {
    OperationsPanel(platform::ui::Form& form, platform::ui::PictureBox& background);

    platform::ui::PictureBox& picOpns;
    platform::ui::Label& lblTime;
    platform::ui::Label& lblDay;
    platform::ui::Label& lblMonth;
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

// The clock texts, the calendar and the small clock's minute and hour hands (a hand without an
// end point stays where it is); the small clock's text in front.
void Apply_Clock_Display(frmQRV& window, const core::Clock_Display& clock);
// The small clock's sweep hand.
void Apply_Sweep_Hand(frmQRV& window, const core::Hand_Point& point);
// The small clock's sweep hand from its centre straight up, as it stands before a night.
void Reset_Sweep_Hand(frmQRV& window);
// The weather pictures, texts, the illumination bar and the overview map's frame; the two cloud
// pictures in front.
void Apply_Weather_Display(frmQRV& window, const core::Weather_Display& weather);
// The sunset and sunrise labels.
void Apply_Sun_Labels(frmQRV& window, const core::Sun_Labels& labels);

}  // namespace panels
