#include "panels/main_window/raid_panel.h"

#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/panel_style.h"

namespace panels {

namespace ui = platform::ui;
using namespace style;

RaidPanel::RaidPanel(ui::Form& form, ui::PictureBox& background)
    : picRaids(form.add<ui::PictureBox>(background, "picRaids")),
      picInterceptors(form.add<ui::PictureBox>(picRaids, "picInterceptors")),
      lblTakeoff(form.add<ui::Label>(picRaids, "lblTakeoff")),
      lblTOT(form.add<ui::Label>(picRaids, "lblTOT")),
      lblLanding(form.add<ui::Label>(picRaids, "lblLanding")),
      lblTDistance(form.add<ui::Label>(picRaids, "lblTDistance")) {}

void Design_Raid_Panel(frmQRV& w) {
    panel_style(w.picRaids, 165, 200);
    w.add_element(w.lblMenu, w.picRaids, 2);
    header_style(w.lblMenu[2], 165, "Raid Status");
    int top = 22;
    for (ui::Label* l : {&w.lblTakeoff, &w.lblTOT, &w.lblLanding, &w.lblTDistance}) {
        l->Move(6, top, 153, 14);
        label_style(*l);
        top += 16;
    }
    w.picInterceptors.Width(165);
    w.picInterceptors.Height(90);
    w.picInterceptors.BackColor(kPanelBack);
    w.add_element(w.imgMMenu, w.picRaids, 4);
    w.add_element(w.imgMMenu, w.picRaids, 5);
    w.imgMMenu[4].Move(4, 170);
    w.imgMMenu[5].Move(132, 170);
}

}  // namespace panels
