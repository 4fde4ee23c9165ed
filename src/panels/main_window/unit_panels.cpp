#include "panels/main_window/unit_panels.h"

#include <string>

#include "core/game.h"
#include "panels/logic/plane_data.h"
#include "panels/logic/unit_and_raid_panels.h"
#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/main_window_faces.h"
#include "panels/main_window/panel_style.h"
#include "platform/ui/application.h"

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

UnitRecordPanel::UnitRecordPanel(ui::Form& form, ui::PictureBox& PicUnitData2)
    : lblStatus(form.add<ui::Label>(PicUnitData2, "lblStatus")),
      lblActivity(form.add<ui::Label>(PicUnitData2, "lblActivity")),
      lblMission(form.add<ui::Label>(PicUnitData2, "lblMission")),
      lblAirfield(form.add<ui::Label>(PicUnitData2, "lblAirfield")),
      lblNSorties(form.add<ui::Label>(PicUnitData2, "lblNSorties")),
      lblNLosses(form.add<ui::Label>(PicUnitData2, "lblNLosses")),
      lblNkills(form.add<ui::Label>(PicUnitData2, "lblNkills")),
      imgAirplane(form.add_array<ui::Image>(PicUnitData2, "imgAirplane", 1)),
      lblAC(form.add_array<ui::Label>(PicUnitData2, "lblAC", 1)) {}

namespace {

// The tab strip's pictures, each with one tab raised.
constexpr int kTabStripFaces[] = {584, 585, 586};
constexpr int kUnitPanelCloseBox = 7;
// The order buttons where the unit details have them: 8 and 12 share a place.
struct ButtonPlace {
    int index, left, top;
};
constexpr ButtonPlace kOrderButtons[] = {{8, 138, 10}, {12, 138, 10}, {9, 138, 38}, {10, 138, 66}};
constexpr int kOrderButtonIndexes[] = {8, 9, 10, 12};
// The group pictures and the lines under them.
constexpr int kAirplaneTops[] = {148, 198, 248, 298};
constexpr int kAircraftLineTops[] = {183, 232, 282, 332};
constexpr int kAirplaneLeft = 16, kAirplaneWidth = 120, kAirplaneHeight = 32;

void design_alert_tabs(frmQRV& w) {
    const char* const tips[] = {"Available Gruppe", "Commited Gruppe", "Unavailable Gruppe"};
    w.picAlert.set_picture(w.app().pictures().resource(kTabStripFaces[0]));
    for (int tab = 0; tab <= 2; ++tab) {
        if (tab > 0) w.add_element(w.lblAlert, w.picAlert, tab);
        ui::Label& label = w.lblAlert[tab];
        label.Move(3 + tab * 18, 1, 12, 11);
        label_style(label, kInk, 7, true);
        label.Alignment(2);
        label.ToolTipText(tips[tab]);
        label.Caption("0");
    }
    core::Game& game = w.game();
    w.lblAlert.Click = [&game](int Index) { lblAlert_Click(game, Index); };
}

}  // namespace

void Design_Unit_Panels(frmQRV& w) {
    panel_style(w.picUnitData, 165, 190);
    header_style(w.lblMenu[5], 165, "Squadron Status");
    w.lblMenu[5].Height(15);
    w.lblUName.Move(16, 24, 121, 17);
    label_style(w.lblUName, kInk, 9, true);
    w.lblUName.Alignment(2);
    w.imgUInsignia.Move(24, 40, 106, 142);
    w.imgUInsignia.load_resource(faces::kInsigniaFace);
    w.ImgUInsignia2.Move(2, 16, 33, 42);
    w.ImgUInsignia2.Visible(false);
    w.picAlert.Move(108, 46, 55, 15);
    w.picAlert.Visible(false);
    design_alert_tabs(w);
    w.add_element(w.imgMMenu, w.picUnitData, 6);
    w.add_element(w.imgMMenu, w.picUnitData, 7);
    w.imgMMenu[7].Move(106, 19, 29, 24);
    w.imgMMenu[6].Move(136, 19, 29, 24);
    w.imgMMenu[6].ToolTipText("Next Gruppe (Click or Press \"X\")");
    w.imgMMenu[7].ToolTipText("Previous Gruppe (Click ror Press \"Z\")");
    w.add_element(w.imgExit, w.picUnitData, kUnitPanelCloseBox);
    w.imgExit[kUnitPanelCloseBox].load_resource(faces::kCloseBoxFace);
    w.imgExit[kUnitPanelCloseBox].Move(152, 2, 11, 11);
}

void Design_Unit_Details_Panel(frmQRV& w) {
    panel_style(w.PicUnitData2, 165, 330);
    w.lblFuel.Move(10, 48, 96, 17);
    label_style(w.lblFuel);
    w.shpStaffel.Move(kAirplaneLeft - 2, kAirplaneTops[0] - 2, kAirplaneWidth + 4,
                      kAirplaneHeight + 4);
    w.shpStaffel.BorderColor(kHeaderBack);
    panel_style(w.picTarget, 165, 68);
}

void Design_Unit_Record_Panel(frmQRV& w) {
    struct Line {
        ui::Label* label;
        int top, width;
        const char* caption;
    };
    const Line lines[] = {
        {&w.lblStatus, 0, 145, "Status:"},           {&w.lblActivity, 16, 143, "Activity:"},
        {&w.lblMission, 32, 111, "Raid: None"},      {&w.lblAirfield, 64, 148, "Airfield:"},
        {&w.lblNSorties, 80, 148, "Total Sorties:"}, {&w.lblNLosses, 96, 148, "Total Losses :"},
        {&w.lblNkills, 112, 148, "Total Kills:"}};
    for (const Line& line : lines) {
        line.label->Move(10, line.top, line.width, 17);
        label_style(*line.label);
        line.label->Caption(line.caption);
    }
    for (int g = 1; g <= 4; ++g) {
        if (g > 1) {
            w.add_element(w.imgAirplane, w.PicUnitData2, g);
            w.add_element(w.lblAC, w.PicUnitData2, g);
        }
        w.imgAirplane[g].Move(kAirplaneLeft, kAirplaneTops[g - 1], kAirplaneWidth, kAirplaneHeight);
        w.imgAirplane[g].Visible(false);
        ui::Label& line = w.lblAC[g];
        line.Move(0, kAircraftLineTops[g - 1], 153, 17);
        label_style(line);
        line.Alignment(2);
        line.Caption("24 x JU-88");
        line.Visible(false);
    }
    for (const ButtonPlace& b : kOrderButtons) {
        w.add_element(w.imgMMenu, w.PicUnitData2, b.index);
        w.imgMMenu[b.index].Move(b.left, b.top, 27, 27);
    }
    w.imgMMenu[8].ToolTipText("Intercept a Raid (Click or Press \"A\")");
    w.imgMMenu[9].ToolTipText("Patrol (Click or press \"S\")");
    w.imgMMenu[10].ToolTipText("Return Gruppe to Base (Click or Press \"R\")");
    w.imgMMenu[12].ToolTipText("Intercept a Raid");

    core::Game& game = w.game();
    w.imgAirplane.MouseDown = [&game](int Index, int Button, int, float, float) {
        imgAirplane_MouseDown(game, Index, Button);
    };
    w.imgAirplane.MouseMove = [&w](int Index, int, int, float, float) {
        if (const auto tip = Airplane_Tooltip(w.game().Player_Side, Index))
            w.imgAirplane[Index].ToolTipText(*tip);
    };
}

void Show_Gruppe_Counts(frmQRV& w, const core::Gruppe_Counts& counts) {
    const int values[] = {counts.available, counts.committed, counts.unavailable};
    for (int tab = 0; tab <= 2; ++tab) {
        w.lblAlert[tab].Caption(std::to_string(values[tab]));
        w.lblAlert[tab].ZOrder(0);
    }
}

void Apply_Unit_Panel(frmQRV& w, const core::Unit_Panel_Display& p) {
    style::set_caption(w.lblUName, p.lblUName);
    style::set_caption(w.lblStatus, p.lblStatus);
    style::set_caption(w.lblNkills, p.lblNkills);
    style::set_caption(w.lblNLosses, p.lblNLosses);
    style::set_caption(w.lblNSorties, p.lblNSorties);
    style::set_caption(w.lblActivity, p.lblActivity);
    style::set_caption(w.lblMission, p.lblMission);
    style::set_caption(w.lblFuel, p.lblFuel);
    style::set_caption(w.lblAirfield, p.lblAirfield);
    if (p.destination == core::Destination_Marker::Place) {
        w.imgD.Move(static_cast<int>(p.dest_x - 8), static_cast<int>(p.dest_y - 8));
        w.ImgD2.Move(static_cast<int>(p.dest_x / 2 - 8), static_cast<int>(p.dest_y / 2 - 8));
        w.imgD.ZOrder(0);
        w.ImgD2.ZOrder(0);
    } else if (p.destination == core::Destination_Marker::Park) {
        w.imgD.Move(kOffScreen, kOffScreen);
        w.ImgD2.Move(kOffScreen, kOffScreen);
    }
    for (int g = 1; g <= 4; ++g) {
        const core::Aircraft_Group_Display& group = p.groups[g - 1];
        w.lblAC[g].Visible(group.visible);
        w.imgAirplane[g].Visible(group.visible);
        if (!group.visible) continue;
        w.imgAirplane[g].load_resource(group.picture);
        w.lblAC[g].Caption(group.caption);
    }
    if (p.small_insignia > 0) w.ImgUInsignia2.load_resource(p.small_insignia);
    if (p.insignia_placed) w.imgUInsignia.Top(45);
    if (p.insignia > 0) {
        // A squadron without a picture of its own shows the fallback crest.
        const auto file =
            w.game().install_folder() / "resources" / (std::to_string(p.insignia) + ".png");
        if (p.insignia_fallback == 0) {
            w.imgUInsignia.load_resource(p.insignia);
        } else if (!w.imgUInsignia.load_file(file)) {
            w.imgUInsignia.load_resource(p.insignia_fallback);
        }
    }
    if (p.order_buttons) {
        const core::Order_Buttons_Display& b = *p.order_buttons;
        for (int i = 0; i < 4; ++i) {
            ui::Image& button = w.imgMMenu[kOrderButtonIndexes[i]];
            if (b.faces[i] > 0) {
                button.load_resource(b.faces[i]);
                button.Enabled(b.enabled[i]);
            }
        }
        if (b.intercept_visible) w.imgMMenu[8].Visible(*b.intercept_visible);
        if (b.city_order_visible) w.imgMMenu[12].Visible(*b.city_order_visible);
    }
}

void Apply_Alert_Tab(frmQRV& w, int tab) {
    w.picAlert.set_picture(w.app().pictures().resource(kTabStripFaces[tab]));
    w.lblAlert[tab].ZOrder(0);
}

void Frame_Staffel(frmQRV& w, int group) {
    if (!w.imgAirplane.exists(group)) return;
    w.shpStaffel.Move(w.imgAirplane[group].Left() - 2, w.imgAirplane[group].Top() - 2);
}

}  // namespace panels
