#include "panels/main_window/operations_panel.h"

#include "core/views.h"
#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/panel_style.h"

namespace panels {

namespace ui = platform::ui;
namespace render = platform::render;
using namespace style;

OperationsPanel::OperationsPanel(ui::Form& form, ui::PictureBox& background)
    : picOpns(form.add<ui::PictureBox>(background, "picOpns")),
      lblTime(form.add<ui::Label>(picOpns, "lblTime")),
      lblDate(form.add<ui::Label>(picOpns, "lblDate")),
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
    w.lblDate.Move(3, 4, 54, 34);
    label_style(w.lblDate, kInk, 9, true);
    w.lblDate.WordWrap(true);
    w.lblDate.Alignment(2);
    w.picClock2.Move(19, 44, 25, 25);
    w.picClock2.BackColor(render::rgb(18, 18, 14));
    for (ui::Line* hand : {&w.linTimer2, &w.linHour2, &w.linMinute2}) {
        hand->BorderColor(palette::kTan);
    }
    w.linTimer2.BorderColor(render::rgb(200, 60, 40));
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
    w.add_element(w.lblLight, w.picOpns, 1);
    for (int i : {0, 1}) {
        w.lblLight[i].Width(108);
        w.lblLight[i].Height(12);
        label_style(w.lblLight[i], kDimInk);
    }
    w.picWorld.Move(60, 3, 93, 83);
    w.picWorld.BackColor(render::rgb(26, 40, 52));
    w.shpWorld.Move(0, 0, 40, 34);
    w.shpWorld.BorderColor(kHeaderBack);
}

void Apply_Clock_Display(frmQRV& window, const core::Clock_Display& clock) {
    window.lblTime.Caption(clock.time);
    window.lblDate.Caption(clock.date);
}

}  // namespace panels
