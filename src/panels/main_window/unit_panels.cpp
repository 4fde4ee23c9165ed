#include "panels/main_window/unit_panels.h"

#include <string>

#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/main_window_faces.h"
#include "panels/main_window/panel_style.h"

namespace panels {

namespace ui = platform::ui;
using namespace style;

UnitPanels::UnitPanels(ui::Form& form, ui::PictureBox& background)
    : picUnitData(form.add<ui::PictureBox>(background, "picUnitData")),
      lblMenu(form.add_array<ui::Label>(picUnitData, "lblMenu", 5)),
      lblUName(form.add<ui::Label>(picUnitData, "lblUName")),
      imgUInsignia(form.add<ui::Image>(picUnitData, "imgUInsignia")),
      ImgUInsignia2(form.add<ui::Image>(picUnitData, "ImgUInsignia2")),
      picAlert(form.add<ui::PictureBox>(picUnitData, "picAlert")),
      lblAlert(form.add_array<ui::Label>(picAlert, "lblAlert", 0)) {}

UnitDetailsPanel::UnitDetailsPanel(ui::Form& form, ui::PictureBox& background)
    : PicUnitData2(form.add<ui::PictureBox>(background, "PicUnitData2")),
      imgPicture2(form.add<ui::Image>(PicUnitData2, "imgPicture2")),
      lblFuel(form.add<ui::Label>(PicUnitData2, "lblFuel")),
      shpStaffel(form.add<ui::Shape>(PicUnitData2, "shpStaffel")),
      picTarget(form.add<ui::PictureBox>(background, "picTarget")) {}

namespace {

// Three tabs side by side across picAlert, each with its count.
void design_alert_tabs(frmQRV& w) {
    constexpr int kTabWidth = 18, kTabHeight = 15;
    const char* const tips[] = {"Available Gruppe", "Commited Gruppe", "Unavailable Gruppe"};
    for (int tab = 0; tab <= 2; ++tab) {
        if (tab > 0) w.add_element(w.lblAlert, w.picAlert, tab);
        ui::Label& label = w.lblAlert[tab];
        label.Move(tab * kTabWidth, 0, kTabWidth, kTabHeight);
        label_style(label, kInk, 8.25, true);
        label.Alignment(2);
        label.ToolTipText(tips[tab]);
        label.Caption("0");
    }
}

}  // namespace

void Design_Unit_Panels(frmQRV& w) {
    panel_style(w.picUnitData, 165, 190);
    header_style(w.lblMenu[5], 165, "Squadron Status");
    w.lblUName.Move(4, 20, 157, 16);
    label_style(w.lblUName, kInk, 9, true);
    w.lblUName.Alignment(2);
    w.imgUInsignia.Move(29, 40);
    w.imgUInsignia.load_resource(faces::kInsigniaFace);
    w.ImgUInsignia2.Move(4, 20);
    w.ImgUInsignia2.Visible(false);
    w.picAlert.Move(55, 170, 55, 15);
    w.picAlert.Visible(false);
    design_alert_tabs(w);
    w.add_element(w.imgMMenu, w.picUnitData, 6);
    w.add_element(w.imgMMenu, w.picUnitData, 7);
    w.imgMMenu[6].Move(132, 160);
    w.imgMMenu[7].Move(4, 160);
}

void Design_Unit_Details_Panel(frmQRV& w) {
    panel_style(w.PicUnitData2, 165, 330);
    w.lblFuel.Move(6, 120, 153, 14);
    label_style(w.lblFuel);
    w.shpStaffel.Move(4, 140, 157, 48);
    w.shpStaffel.BorderColor(kHeaderBack);
    for (int i : {8, 9, 10, 12}) w.add_element(w.imgMMenu, w.PicUnitData2, i);
    for (int i : {8, 9, 10, 12}) w.imgMMenu[i].Move(6 + (i - 8) * 30, 300);

    panel_style(w.picTarget, 165, 68);
}

void Show_Gruppe_Counts(frmQRV& w, const core::Gruppe_Counts& counts) {
    const int values[] = {counts.available, counts.committed, counts.unavailable};
    for (int tab = 0; tab <= 2; ++tab) {
        w.lblAlert[tab].Caption(std::to_string(values[tab]));
        w.lblAlert[tab].ZOrder(0);
    }
}

}  // namespace panels
