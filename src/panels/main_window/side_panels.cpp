#include "panels/main_window/side_panels.h"

#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/main_window_faces.h"
#include "panels/main_window/panel_style.h"

namespace panels {

namespace ui = platform::ui;
using namespace style;

SidePanels::SidePanels(ui::Form& form, ui::PictureBox& background)
    : picPlaneData(form.add<ui::PictureBox>(background, "picPlaneData")),
      picInfo(form.add<ui::PictureBox>(background, "picInfo")),
      imgPoster(form.add<ui::Image>(background, "imgPoster")),
      imgPicture(form.add<ui::Image>(background, "imgPicture")) {}

void Design_Side_Panels(frmQRV& w) {
    w.picPlaneData.Width(250);
    w.picPlaneData.Height(180);
    w.picPlaneData.BackColor(kPanelBack);
    w.picInfo.Move(190, 70, 400, 300);
    w.picInfo.BackColor(kPanelBack);
    w.imgPoster.load_resource(faces::kPosterBritishFace);
    w.imgPicture.Width(120);
    w.imgPicture.Height(32);
}

}  // namespace panels
