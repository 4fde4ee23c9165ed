#include "panels/main_window/target_panel.h"

#include "core/game.h"
#include "core/map_marks.h"
#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/panel_style.h"
#include "platform/files/game_path.h"

namespace panels {

namespace ui = platform::ui;
using namespace style;

namespace {

constexpr int kHeader = 4;
constexpr int kTargetWidth = 165;

}  // namespace

TargetPanel::TargetPanel(ui::Form& form, ui::PictureBox& picTarget)
    : lblTName(form.add<ui::Label>(picTarget, "lblTName")),
      lblTStatus(form.add<ui::Label>(picTarget, "lblTStatus")),
      lblTFlak(form.add<ui::Label>(picTarget, "lblTFlak")),
      imgTData(form.add<ui::Image>(picTarget, "imgTData")) {}

void Design_Target_Panel(frmQRV& w) {
    w.add_element(w.lblMenu, w.picTarget, kHeader);
    header_style(w.lblMenu[kHeader], kTargetWidth, " Airfield");
    w.imgTData.Move(12, 34);
    w.lblTName.Move(40, 19, 121, 15);
    label_style(w.lblTName, kInk, 8.25, true);
    w.lblTStatus.Move(40, 35, 121, 14);
    label_style(w.lblTStatus);
    w.lblTFlak.Move(40, 50, 121, 14);
    label_style(w.lblTFlak);
}

void Apply_Target_Panel(frmQRV& w, const core::Target_Panel_Text& panel) {
    w.lblMenu[kHeader].Caption(panel.header);
    w.lblTName.Caption(panel.name);
    w.lblTStatus.Caption(panel.status);
    w.lblTFlak.Caption(panel.flak);
}

void Apply_Target_Picture(frmQRV& w, const std::string& icon_path) {
    w.imgTData.load_file(platform::files::map_game_path(w.game().install_folder(), icon_path));
}

}  // namespace panels
