#include "panels/main_window/chart_panel.h"

#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/panel_style.h"
#include "platform/ui/application.h"

namespace panels {

namespace ui = platform::ui;
namespace render = platform::render;
using namespace style;

ChartPanel::ChartPanel(ui::Form& form, ui::PictureBox& background)
    : picVStatus(form.add<ui::PictureBox>(background, "picVStatus")),
      picChart(form.add<ui::PictureBox>(picVStatus, "picChart")),
      imgBomb(form.add_array<ui::Image>(picChart, "imgBomb", 0)),
      Label18(form.add_array<ui::Label>(picChart, "Label18", 0)),
      imgPBomb(form.add<ui::Image>(picChart, "imgPBomb")) {}

void Design_Chart_Panel(frmQRV& w) {
    w.picVStatus.Width(ui::kScreenWidth);
    w.picVStatus.Height(ui::kScreenHeight);
    w.picVStatus.BackColor(render::kBlack);
    w.picChart.Move(118, 150, 788, 460);
    w.picChart.set_picture(w.app().pictures().named("CHART_BACKGROUND"));
    label_style(w.Label18[0], kInk, 7);
    w.Label18[0].Width(16);
    w.Label18[0].Height(11);
}

}  // namespace panels
