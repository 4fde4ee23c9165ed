#include "panels/main_window/title_strip.h"

#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/panel_style.h"

namespace panels {

namespace ui = platform::ui;
namespace render = platform::render;
using namespace style;

TitleStrip::TitleStrip(ui::Form& form, ui::PictureBox& background)
    : imgTitle(form.add<ui::Image>(background, "imgTitle")),
      lblGameT(form.add<ui::Label>(background, "lblGameT")),
      picPlane(form.add<ui::PictureBox>(background, "picPlane")),
      lblTest(form.add<ui::Label>(picPlane, "lblTest")),
      lblMPStatus(form.add<ui::Label>(background, "lblMPStatus")) {}

void Design_Title_Strip(frmQRV& w) {
    // On a dark strip of its own: the skin's copper frame lies under its lower half.
    w.lblGameT.Height(14);
    label_style(w.lblGameT, palette::kTan, 8.25, true);
    w.lblGameT.BackStyle(1);
    w.lblGameT.BackColor(palette::kGameTitleBack);
    w.picPlane.Width(250);
    w.picPlane.Height(56);
    w.picPlane.BackColor(render::kBlack);
    label_style(w.lblTest);
    w.lblTest.Caption("  lblTest");
    // From 800 up to the maximise button at 991, which stands beside it.
    w.lblMPStatus.Width(191);
    w.lblMPStatus.Height(16);
    w.lblMPStatus.ForeColor(render::kBlack);
    w.lblMPStatus.UseMnemonic(false);
}

void Place_Network_Status(frmQRV& window) {
    window.lblMPStatus.Move(800, 40);
    window.lblMPStatus.BackColor(palette::kPaleYellow);
    window.lblMPStatus.Visible(false);
}

}  // namespace panels
