#include "panels/main_window/operations_panel.h"

#include "core/map_view.h"
#include "core/views.h"
#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/panel_style.h"

namespace panels {

namespace ui = platform::ui;
namespace render = platform::render;
using namespace style;

namespace {

// The small clock's hands turn about its centre; the sweep hand rests pointing up.
constexpr int kClockCentre = 12;
constexpr int kSweepHandRestY = 5;

}  // namespace

OperationsPanel::OperationsPanel(ui::Form& form, ui::PictureBox& background)
    : picOpns(form.add<ui::PictureBox>(background, "picOpns")),
      lblTime(form.add<ui::Label>(picOpns, "lblTime")),
      lblDay(form.add<ui::Label>(picOpns, "lblDay")),
      lblMonth(form.add<ui::Label>(picOpns, "lblMonth")),
      lblSunset(form.add<ui::Label>(picOpns, "lblSunset")),
      lblSunrise(form.add<ui::Label>(picOpns, "lblSunrise")),
      lblCloud(form.add<ui::Label>(picOpns, "lblCloud")),
      lblLowClouds(form.add<ui::Label>(picOpns, "lblLowClouds")),
      lblLight(form.add_array<ui::Label>(picOpns, "lblLight", 0)),
      lblIllumination(form.add<ui::Label>(picOpns, "lblIllumination")),
      imgMoon(form.add<ui::Image>(picOpns, "imgMoon")),
      imgClouds(form.add<ui::Image>(picOpns, "imgClouds")),
      ImgLClouds(form.add<ui::Image>(picOpns, "ImgLClouds")),
      picWorld(form.add<ui::PictureBox>(picOpns, "picWorld")),
      shpWorld(form.add<ui::Shape>(picWorld, "shpWorld")),
      picClock2(form.add<ui::PictureBox>(picOpns, "picClock2")),
      linTimer2(form.add<ui::Line>(picClock2, "linTimer2")),
      linHour2(form.add<ui::Line>(picClock2, "linHour2")),
      linMinute2(form.add<ui::Line>(picClock2, "linMinute2")),
      lblTime2(form.add<ui::Label>(picClock2, "lblTime2")) {}

void Design_Operations_Panel(frmQRV& w) {
    panel_style(w.picOpns, 156, 100);
    // The calendar: the day large over the month.
    w.lblDay.Move(3, 4, 54, 22);
    label_style(w.lblDay, kInk, 14, true);
    w.lblDay.Alignment(2);
    w.lblMonth.Move(3, 26, 54, 14);
    label_style(w.lblMonth, kInk, 9, true);
    w.lblMonth.Alignment(2);
    w.picClock2.Move(19, 44, 25, 25);
    w.picClock2.BackColor(palette::kClockFace);
    for (ui::Line* hand : {&w.linTimer2, &w.linHour2, &w.linMinute2}) {
        hand->BorderColor(palette::kTan);
    }
    w.linTimer2.BorderColor(palette::kClockSweep);
    w.linHour2.BorderWidth(2);
    w.lblTime2.Move(0, 0, 25, 12);
    label_style(w.lblTime2);
    w.lblTime.Move(3, 86, 56, 13);
    label_style(w.lblTime, kInk, 8.25, true);
    w.lblTime.Alignment(2);
    for (ui::Label* l :
         {&w.lblSunset, &w.lblSunrise, &w.lblCloud, &w.lblLowClouds, &w.lblIllumination}) {
        l->Width(108);
        l->Height(13);
        label_style(*l, kDimInk);
    }
    // The weather's two longest texts need a smaller type to fit beside their pictures.
    for (ui::Label* l : {&w.lblCloud, &w.lblLowClouds}) l->FontSize(7.5);
    // The illumination bar: its track, and the bar inside it as wide as the light.
    w.add_element(w.lblLight, w.picOpns, 1);
    w.lblLight[0].Width(82);
    w.lblLight[0].Height(8);
    w.lblLight[0].BackColor(palette::kClockFace);
    w.lblLight[1].Width(80);
    w.lblLight[1].Height(4);
    w.lblLight[1].BackColor(palette::kTan);
    w.lblLight[1].ZOrder(0);
    // The overview at its picture's size; its last pixels pass under the panel's right edge.
    w.picWorld.Move(60, 3, core::kWorldMapWidth, core::kWorldMapHeight);
    w.picWorld.BackColor(palette::kWorldSea);
    w.shpWorld.Move(0, 0, core::kWorldFrameWidth, core::kWorldFrameHeight);
    w.shpWorld.BorderColor(kHeaderBack);
}

void Apply_Clock_Display(frmQRV& window, const core::Clock_Display& clock) {
    window.lblTime.Caption(clock.lblTime);
    window.lblTime2.Caption(clock.lblTime2);
    window.lblTime2.ZOrder(0);
    window.lblDay.Caption(clock.lblDay);
    window.lblMonth.Caption(clock.lblMonth);
    if (clock.linMinute2) {
        window.linMinute2.X2(clock.linMinute2->X2);
        window.linMinute2.Y2(clock.linMinute2->Y2);
    }
    if (clock.linHour2) {
        window.linHour2.X2(clock.linHour2->X2);
        window.linHour2.Y2(clock.linHour2->Y2);
    }
}

void Apply_Sweep_Hand(frmQRV& window, const core::Hand_Point& point) {
    window.linTimer2.X2(point.X2);
    window.linTimer2.Y2(point.Y2);
}

void Reset_Sweep_Hand(frmQRV& window) {
    window.linTimer2.set_points(kClockCentre, kClockCentre, kClockCentre, kSweepHandRestY);
}

void Apply_Weather_Display(frmQRV& window, const core::Weather_Display& weather) {
    if (weather.imgMoon) window.imgMoon.load_resource(*weather.imgMoon);
    if (weather.imgClouds) window.imgClouds.load_resource(*weather.imgClouds);
    if (weather.ImgLClouds) window.ImgLClouds.load_resource(*weather.ImgLClouds);
    if (weather.Show_Moon_And_Clouds) {
        window.imgClouds.Visible(true);
        window.imgMoon.Visible(true);
    }
    window.lblIllumination.Caption(weather.lblIllumination);
    window.lblLight[1].Width(weather.lblLight_Width);
    if (weather.shpWorld_BorderColor) {
        window.shpWorld.BorderColor(render::Color::from_rgb_long(*weather.shpWorld_BorderColor));
    }
    window.imgClouds.ZOrder(0);
    window.ImgLClouds.ZOrder(0);
    window.lblCloud.Caption(weather.lblCloud);
    window.lblLowClouds.Caption(weather.lblLowClouds);
}

void Apply_Sun_Labels(frmQRV& window, const core::Sun_Labels& labels) {
    window.lblSunset.Caption(labels.lblSunset);
    window.lblSunrise.Caption(labels.lblSunrise);
}

}  // namespace panels
