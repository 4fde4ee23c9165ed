#include "panels/main_window/chart_panel.h"

#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/panel_style.h"
#include "platform/ui/application.h"

namespace panels {

namespace ui = platform::ui;
namespace render = platform::render;
using namespace style;

namespace {

// A week's column on the chart.
constexpr int kWeekColumnWidth = 15;

}  // namespace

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
    // A week's illumination figure stands centred in its week's column, small enough that "100"
    // keeps clear of its neighbours' figures.
    label_style(w.Label18[0], kInk, 6);
    w.Label18[0].Alignment(2);
    w.Label18[0].Width(kWeekColumnWidth);
    w.Label18[0].Height(11);
}

}  // namespace panels
