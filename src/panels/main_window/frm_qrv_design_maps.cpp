// The design of the main window's maps: the two map frames and the items on each map, with the
// templates of the icon, label, ring and heading-line arrays.
#include "frontend/palette.h"
#include "panels/main_window/frm_qrv.h"
#include "platform/ui/application.h"

namespace panels {

namespace ui = platform::ui;
namespace render = platform::render;

namespace {

constexpr render::Color kSea = render::rgb(24, 38, 52);
constexpr render::Color kOutline = palette::kTan;
constexpr render::Color kRouteInk = render::rgb(214, 190, 140);
constexpr render::Color kLabelInk = render::rgb(52, 40, 26);
constexpr render::Color kRingInk = palette::kCopper;

// The items of one map, so that both maps get the same design.
struct MapItems {
    ui::Image& base;
    ui::Shape& id_ring;
    ui::ControlArray<ui::Image>& waypoints;
    ui::ControlArray<ui::Line>& routes;
    ui::ControlArray<ui::Shape>& rings;
    ui::ControlArray<ui::Label>& labels;
    ui::ControlArray<ui::Line>& facings;
};

void design_map(ui::Form& form, ui::PictureBox& map, MapItems items) {
    map.BackColor(kSea);
    items.base.set_picture(form.app().pictures().named("UK_BASE"));
    items.id_ring.shape(3);
    items.id_ring.BorderColor(kLabelInk);
    items.id_ring.Width(24);
    items.id_ring.Height(24);
    for (int n = 2; n <= 6; ++n) form.add_element(items.waypoints, map, n);
    for (int n = 2; n <= 8; ++n) form.add_element(items.routes, map, n);
    for (const auto& [n, line] : items.routes.elements()) {
        auto& route = static_cast<ui::Line&>(*line);
        route.BorderColor(kRouteInk);
        route.BorderWidth(2);
    }
    items.rings[0].shape(3);
    items.rings[0].BorderColor(kRingInk);
    items.rings[0].Visible(false);
    ui::Label& label = items.labels[0];
    label.BackStyle(0);
    label.ForeColor(kLabelInk);
    label.FontSize(7);
    label.AutoSize(true);
    label.UseMnemonic(false);
    label.Visible(false);
    items.facings[0].BorderColor(kRouteInk);
    items.facings[0].Visible(false);
}

}  // namespace

void frmQRV::Design_Maps() {
    picParent.Width(805);
    picParent.Height(690);
    picParent.BackColor(kSea);
    picParent.Visible(false);
    PicParent2.Width(805);
    PicParent2.Height(690);
    PicParent2.BackColor(kSea);
    picMap.Width(1783);
    picMap.Height(1588);
    picMap2.Width(920);
    picMap2.Height(760);
    shpOutline.BorderColor(kOutline);
    shpOutline.BorderWidth(2);

    design_map(*this, picMap, {imgUKBase, shpID, imgCP, linRaid, shpRCircle, lblTarget, linFacing});
    design_map(*this, picMap2,
               {imgUKBase2, shpID2, imgCP2, linRaid2, shpRCircle2, lblTarget2, linFacing2});
    // The overview shows the home base at half size, as it shows everything else.
    imgUKBase2.Stretch(true);
    imgUKBase2.Width(30);
    imgUKBase2.Height(15);
    for (ui::Image* icon : {&imgTarget[0], &imgTarget2[0], &imgMission[0], &imgMission2[0]}) {
        icon->Visible(false);
    }
}

}  // namespace panels
