#include "panels/main_window/plane_data_panel.h"

#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/main_window_faces.h"
#include "panels/main_window/panel_style.h"

namespace panels {

namespace ui = platform::ui;
namespace render = platform::render;
using namespace style;

namespace {

constexpr int kPlaneDataTitle = 6, kPlaneDataCloseBox = 13;
constexpr int kPanelHeight = 158;
// The label of each line of the two columns: name, speed, range, firepower, EW, bomb load.
constexpr int kPlaneDataFirstColumn[] = {0, 1, 2, 3, 4, 5};
constexpr int kSecondColumn[] = {11, 9, 8, 7, 6, 10};
constexpr int kLineTops[] = {65, 83, 97, 111, 125, 139};

}  // namespace

PlaneDataPanel::PlaneDataPanel(ui::Form& form, ui::PictureBox& picPlaneData)
    : imgPData(form.add_array<ui::Image>(picPlaneData, "imgPData", 1)),
      lblPData(form.add_array<ui::Label>(picPlaneData, "lblPData", 0)),
      Shape6(form.add_array<ui::Shape>(picPlaneData, "Shape6", 0)) {}

void Design_Plane_Data_Panel(frmQRV& w) {
    ui::PictureBox& panel = w.picPlaneData;
    panel_style(panel, 152, kPanelHeight);
    w.add_element(w.Shape6, panel, 1);
    for (int i : {0, 1}) w.Shape6[i].BorderColor(kHeaderBack);
    w.add_element(w.lblMenu, panel, kPlaneDataTitle);
    header_style(w.lblMenu[kPlaneDataTitle], 315, "  Airplane Data");
    w.lblMenu[kPlaneDataTitle].Height(15);
    w.lblMenu[kPlaneDataTitle].Alignment(0);
    w.add_element(w.imgExit, panel, kPlaneDataCloseBox);
    w.imgExit[kPlaneDataCloseBox].load_resource(faces::kCloseBoxFace);
    w.imgExit[kPlaneDataCloseBox].Move(panel.Width() - 14, 2, 11, 11);
    w.imgExit[kPlaneDataCloseBox].ToolTipText("Close Information Window");
    w.add_element(w.imgPData, panel, 2);
    w.imgPData[1].Move(16, 30, 120, 32);
    w.imgPData[2].Move(152, 30, 120, 32);
    for (int line = 0; line < 6; ++line) {
        const int first = kPlaneDataFirstColumn[line], second = kSecondColumn[line];
        for (int index : {first, second}) {
            if (index > 0) w.add_element(w.lblPData, panel, index);
            label_style(w.lblPData[index]);
        }
        // The names stand a little to the left of the values below them.
        w.lblPData[first].Move(line == 0 ? 8 : 23, kLineTops[line], 129, 17);
        w.lblPData[second].Move(line == 0 ? 144 : 167, kLineTops[line], 129, 17);
    }
    w.lblPData[0].FontBold(true);
    w.lblPData[11].FontBold(true);
}

void Apply_Plane_Data(frmQRV& w, const core::Plane_Data_Display& p) {
    ui::PictureBox& panel = w.picPlaneData;
    w.lblMenu[kPlaneDataTitle].BackColor(p.british ? palette::kBritishTitleBack : render::kBlack);
    for (int i : {1, 2}) {
        if (p.pictures[i - 1] > 0) w.imgPData[i].load_resource(p.pictures[i - 1]);
    }
    if (p.width) panel.Width(*p.width);
    if (p.left && p.top) panel.Move(*p.left, *p.top);
    w.imgExit[kPlaneDataCloseBox].Left(panel.Width() - 14);
    panel.Height(kPanelHeight);
    panel.Visible(true);
    panel.ZOrder(0);
    w.Shape6[0].Move(0, 0, panel.Width(), panel.Height());
    w.Shape6[1].Move(2, 15, panel.Width() - 4, panel.Height() - 17);
    for (int line = 0; line < 6; ++line) {
        w.lblPData[kPlaneDataFirstColumn[line]].Caption(p.first[line]);
        w.lblPData[kSecondColumn[line]].Caption(p.second[line]);
    }
}

}  // namespace panels
