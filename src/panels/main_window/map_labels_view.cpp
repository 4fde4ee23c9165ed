#include "panels/main_window/map_labels_view.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/game.h"
#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/map_label_placement.h"

namespace panels {

namespace ui = platform::ui;
namespace render = platform::render;

namespace {

// The locations whose names are shown, the most important first.
std::vector<int> shown_in_order(const frmQRV& w, const core::GameState& state) {
    std::vector<int> shown;
    for (int t : core::kLocations) {
        if (w.lblTarget.exists(t) && w.lblTarget2.exists(t) && w.lblTarget[t].Visible()) {
            shown.push_back(t);
        }
    }
    const int own_kind = state.Player_Side == core::kGerman ? core::kKindAirfield : core::kKindCity;
    const auto rank = [&state, own_kind](int t) {
        const core::Target& target = state.Targets[t];
        const int kind_rank = target.Kind == own_kind ? 0 : 1;
        const int weight = target.Kind == core::kKindCity ? target.Size_Acres
                           : target.Based_Unit != 0       ? 1
                                                          : 0;
        return std::pair{kind_rank, -weight};
    };
    std::stable_sort(shown.begin(), shown.end(),
                     [&rank](int a, int b) { return rank(a) < rank(b); });
    return shown;
}

render::Rect rect_of(const ui::Control& c) {
    return {c.Left(), c.Top(), c.Width(), c.Height()};
}

void arrange(const std::vector<int>& shown, const ui::PictureBox& map,
             ui::ControlArray<ui::Image>& icons, ui::ControlArray<ui::Label>& labels,
             bool may_drop) {
    std::vector<render::Rect> icon_rects;
    for (const auto& [t, icon] : icons.elements()) {
        if (t >= core::kLocations.first && icon->Visible()) icon_rects.push_back(rect_of(*icon));
    }
    const render::Rect area{0, 0, map.Width(), map.Height()};
    std::vector<Map_Label> wanted;
    for (int t : shown) {
        // A location parked off the map keeps its name parked with it.
        if (!icons.exists(t) || area.intersect(rect_of(icons[t])).empty()) continue;
        const ui::Label& label = labels[t];
        wanted.push_back({t, rect_of(icons[t]), label.Width(), label.Height(), may_drop});
    }
    for (const Label_Place& place : Place_Map_Labels(wanted, icon_rects, area)) {
        ui::Label& label = labels[place.location];
        label.Visible(place.shown);
        if (place.shown) label.Move(place.at.x, place.at.y);
    }
}

}  // namespace

void Arrange_Map_Labels(frmQRV& window) {
    const std::vector<int> shown = shown_in_order(window, window.game().state());
    arrange(shown, window.picMap, window.imgTarget, window.lblTarget, false);
    arrange(shown, window.picMap2, window.imgTarget2, window.lblTarget2, true);
}

}  // namespace panels
