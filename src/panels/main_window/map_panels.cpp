#include "panels/main_window/map_panels.h"

#include "core/game.h"
#include "core/record_reset.h"
#include "frontend/palette.h"
#include "map/logic/map_scroll.h"
#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/map_mouse.h"
#include "platform/files/game_path.h"
#include "platform/ui/application.h"

namespace panels {

namespace ui = platform::ui;
namespace render = platform::render;

namespace {

constexpr render::Color kSea = palette::kSea;
constexpr render::Color kOutline = palette::kTan;
constexpr render::Color kRouteInk = palette::kRouteInk;
constexpr render::Color kOutboundLegInk = palette::kRouteOutboundInk;
constexpr render::Color kHomewardLegInk = palette::kRouteHomewardInk;
// Legs 1..4 lead out to the target, 5..8 home again.
constexpr int kLastOutboundLeg = 4;
constexpr int kRouteLegWidth = 3;
constexpr render::Color kRingInk = palette::kCopper;

// The items of one map, so that both maps get the same design.
struct PanelMapItems {
    ui::Image& base;
    ui::Shape& id_ring;
    ui::ControlArray<ui::Image>& waypoints;
    ui::ControlArray<ui::Line>& routes;
    ui::ControlArray<ui::Shape>& rings;
    ui::ControlArray<ui::Label>& labels;
    ui::ControlArray<ui::Line>& leaders;
    ui::ControlArray<ui::Line>& facings;
};

void design_map(ui::Form& form, ui::PictureBox& map, PanelMapItems items) {
    map.BackColor(kSea);
    items.base.set_picture(form.app().pictures().named("UK_BASE"));
    items.id_ring.shape(3);
    items.id_ring.BorderColor(palette::kMapLabelInk);
    items.id_ring.Width(24);
    items.id_ring.Height(24);
    for (int n = 2; n <= 6; ++n) form.add_element(items.waypoints, map, n);
    for (int n = 2; n <= 8; ++n) form.add_element(items.routes, map, n);
    for (const auto& [n, line] : items.routes.elements()) {
        auto& route = static_cast<ui::Line&>(*line);
        route.BorderColor(n <= kLastOutboundLeg ? kOutboundLegInk : kHomewardLegInk);
        route.BorderWidth(kRouteLegWidth);
    }
    items.rings[0].shape(3);
    items.rings[0].BorderColor(kRingInk);
    items.rings[0].Visible(false);
    ui::Label& label = items.labels[0];
    label.BackStyle(0);
    label.ForeColor(palette::kMapLabelInk);
    label.FontSize(7);
    label.AutoSize(true);
    label.UseMnemonic(false);
    label.Visible(false);
    items.leaders[0].BorderColor(palette::kMapLabelInk);
    items.leaders[0].Visible(false);
    items.facings[0].BorderColor(kRouteInk);
    items.facings[0].Visible(false);
}

}  // namespace

MapPanels::MapPanels(ui::Form& form, ui::PictureBox& background)
    : picParent(form.add<ui::PictureBox>(background, "picParent")),
      picMap(form.add<ui::PictureBox>(picParent, "picMap")),
      PicParent2(form.add<ui::PictureBox>(background, "PicParent2")),
      picMap2(form.add<ui::PictureBox>(PicParent2, "picMap2")),
      shpOutline(form.add<ui::Shape>(background, "shpOutline")),
      imgUKBase(form.add<ui::Image>(picMap, "imgUKBase")),
      shpID(form.add<ui::Shape>(picMap, "shpID")),
      imgBombing(form.add<ui::Image>(picMap, "imgBombing")),
      imgD(form.add<ui::Image>(picMap, "imgD")),
      imgTargetM(form.add<ui::Image>(picMap, "imgTargetM")),
      imgCP(form.add_array<ui::Image>(picMap, "imgCP", 1)),
      linRaid(form.add_array<ui::Line>(picMap, "linRaid", 1)),
      shpRCircle(form.add_array<ui::Shape>(picMap, "shpRCircle", 0)),
      imgTarget(form.add_array<ui::Image>(picMap, "imgTarget", 0)),
      lblTarget(form.add_array<ui::Label>(picMap, "lblTarget", 0)),
      linLabel(form.add_array<ui::Line>(picMap, "linLabel", 0)),
      imgMission(form.add_array<ui::Image>(picMap, "imgMission", 0)),
      linFacing(form.add_array<ui::Line>(picMap, "linFacing", 0)),
      imgUKBase2(form.add<ui::Image>(picMap2, "imgUKBase2")),
      shpID2(form.add<ui::Shape>(picMap2, "shpID2")),
      imgBombing2(form.add<ui::Image>(picMap2, "imgBombing2")),
      ImgD2(form.add<ui::Image>(picMap2, "ImgD2")),
      imgTargetM2(form.add<ui::Image>(picMap2, "imgTargetM2")),
      imgCP2(form.add_array<ui::Image>(picMap2, "imgCP2", 1)),
      linRaid2(form.add_array<ui::Line>(picMap2, "linRaid2", 1)),
      shpRCircle2(form.add_array<ui::Shape>(picMap2, "shpRCircle2", 0)),
      imgTarget2(form.add_array<ui::Image>(picMap2, "imgTarget2", 0)),
      lblTarget2(form.add_array<ui::Label>(picMap2, "lblTarget2", 0)),
      linLabel2(form.add_array<ui::Line>(picMap2, "linLabel2", 0)),
      imgMission2(form.add_array<ui::Image>(picMap2, "imgMission2", 0)),
      linFacing2(form.add_array<ui::Line>(picMap2, "linFacing2", 0)),
      tmrMapMove(form.add_array<ui::TimerControl>(form, "tmrMapMove", 1)) {}

void Design_Map_Panels(frmQRV& w) {
    w.picParent.Width(805);
    w.picParent.Height(690);
    w.picParent.BackColor(kSea);
    w.picParent.Visible(false);
    w.PicParent2.Width(805);
    w.PicParent2.Height(690);
    w.PicParent2.BackColor(kSea);
    w.picMap.Width(1783);
    w.picMap.Height(1588);
    w.picMap2.Width(920);
    w.picMap2.Height(760);
    w.shpOutline.BorderColor(kOutline);
    w.shpOutline.BorderWidth(2);

    design_map(w, w.picMap,
               {w.imgUKBase, w.shpID, w.imgCP, w.linRaid, w.shpRCircle, w.lblTarget, w.linLabel,
                w.linFacing});
    design_map(w, w.picMap2,
               {w.imgUKBase2, w.shpID2, w.imgCP2, w.linRaid2, w.shpRCircle2, w.lblTarget2,
                w.linLabel2, w.linFacing2});
    // A planned route's markers are the same size on both maps.
    ui::PictureSource& pictures = w.app().pictures();
    for (ui::ControlArray<ui::Image>* waypoints : {&w.imgCP, &w.imgCP2}) {
        for (int n = 1; n <= 6; ++n) (*waypoints)[n].set_picture(pictures.named("ROUTE_WAYPOINT"));
    }
    w.imgTargetM.set_picture(pictures.named("ROUTE_TARGET"));
    w.imgTargetM2.set_picture(pictures.named("ROUTE_TARGET"));
    // The overview shows the home base at half size, as it shows everything else.
    w.imgUKBase2.Stretch(true);
    w.imgUKBase2.Width(30);
    w.imgUKBase2.Height(15);
    for (ui::Image* icon :
         {&w.imgTarget[0], &w.imgTarget2[0], &w.imgMission[0], &w.imgMission2[0]}) {
        icon->Visible(false);
    }
    // The flights' icons are copies of these templates and hold the plain raid marker until the
    // night gives them their own: a flight is placed by its icon's size before its picture is
    // chosen, so a first placement after a load stands centred too.
    const auto raid_marker =
        platform::files::map_game_path(w.game().install_folder(), core::kRaidIconPath);
    w.imgMission[0].load_file(raid_marker);
    w.imgMission2[0].load_file(raid_marker);

    w.picWorld.MouseUp = [&w](int /*Button*/, int /*Shift*/, float X, float Y) {
        map::picWorld_MouseUp(w.game(), X, Y);
    };
    w.add_element(w.tmrMapMove, w, 2);
    const int intervals[] = {0, 400, 200};
    for (int n = 1; n <= 2; ++n) {
        ui::TimerControl& timer = w.tmrMapMove[n];
        timer.Enabled(false);
        timer.Interval(intervals[n]);
        // The bands are pixels of the 1024 x 768 frame, wherever the backend puts the pointer.
        timer.Timer = [&w, n] {
            const auto pointer = w.app().backend().mouse_position();
            map::tmrMapMove_Timer(w.game(), n, pointer.x, pointer.y);
        };
    }
    panels::Design_Map_Mouse(w);
}

}  // namespace panels
