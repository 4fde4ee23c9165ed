#include "panels/main_window/map_labels_view.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "core/game.h"
#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/map_label_placement.h"

namespace panels {

namespace ui = platform::ui;
namespace render = platform::render;

namespace {

constexpr int kParked = -300;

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

// The part of a map picture its frame shows: the half-scale map stands a little larger than its
// frame and never scrolls, the close map scrolls over all of itself.
render::Rect shown_area(const ui::PictureBox& map, bool scrolls) {
    const render::Rect whole{0, 0, map.Width(), map.Height()};
    const ui::Control* frame = map.Container();
    if (scrolls || frame == nullptr) return whole;
    return whole.intersect({-map.Left(), -map.Top(), frame->Width(), frame->Height()});
}

// One map's items, so that both maps are arranged alike.
struct LabelMapItems {
    const ui::PictureBox& map;
    const ui::Shape& ring;
    ui::ControlArray<ui::Image>& icons;
    ui::ControlArray<ui::Label>& labels;
    ui::ControlArray<ui::Line>& leaders;
    bool scrolls;
    bool may_drop;
};

void park_label_line(ui::Line& line) {
    line.set_points(kParked, kParked, kParked, kParked);
    line.Visible(false);
}

void arrange(const std::vector<int>& shown, LabelMapItems items) {
    const render::Rect area = shown_area(items.map, items.scrolls);
    std::vector<render::Rect> obstacles;
    for (const auto& [t, icon] : items.icons.elements()) {
        if (t >= core::kLocations.first && icon->Visible()) obstacles.push_back(rect_of(*icon));
    }
    // The selection ring, where it stands on the map: no name lies under it, and the selected
    // location's own name stands outside it.
    std::optional<render::Rect> ring;
    if (items.ring.Visible() && !area.intersect(rect_of(items.ring)).empty()) {
        ring = rect_of(items.ring);
        obstacles.push_back(*ring);
    }
    std::vector<Map_Label> wanted;
    for (int t : shown) {
        if (!items.icons.exists(t)) continue;
        const render::Rect icon = rect_of(items.icons[t]);
        if (area.intersect(icon).empty()) {
            // Out of the half map's view no name shows; a location parked off the close map
            // keeps its name parked with it.
            if (items.may_drop) items.labels[t].Visible(false);
            continue;
        }
        // The selected location's name stands outside the ring round its icon.
        const render::Rect anchor = ring && ring->intersect(icon) == icon ? *ring : icon;
        const ui::Label& label = items.labels[t];
        wanted.push_back({t, icon, anchor, label.Width(), label.Height(), items.may_drop});
    }
    std::vector<bool> led(static_cast<size_t>(core::kLocations.last) + 1, false);
    for (const Label_Place& place : Place_Map_Labels(wanted, obstacles, area)) {
        ui::Label& label = items.labels[place.location];
        label.Visible(place.shown);
        if (place.shown) label.Move(place.at.x, place.at.y);
        if (!place.shown || !place.led || !items.leaders.exists(place.location)) continue;
        ui::Line& leader = items.leaders[place.location];
        leader.set_points(place.leader_from.x, place.leader_from.y, place.leader_to.x,
                          place.leader_to.y);
        leader.Visible(true);
        led[static_cast<size_t>(place.location)] = true;
    }
    for (int t : core::kLocations) {
        if (items.leaders.exists(t) && !led[static_cast<size_t>(t)] && items.leaders[t].Visible()) {
            park_label_line(items.leaders[t]);
        }
    }
}

}  // namespace

void Arrange_Map_Labels(frmQRV& window) {
    const std::vector<int> shown = shown_in_order(window, window.game().state());
    arrange(shown, {window.picMap, window.shpID, window.imgTarget, window.lblTarget,
                    window.linLabel, true, false});
    arrange(shown, {window.picMap2, window.shpID2, window.imgTarget2, window.lblTarget2,
                    window.linLabel2, false, true});
}

}  // namespace panels
