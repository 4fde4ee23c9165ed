#include "panels/main_window/assistant_place.h"

#include <cstdlib>
#include <limits>

#include "frontend/frm_popup.h"
#include "panels/main_window/frm_qrv.h"

namespace panels {

namespace render = platform::render;
namespace ui = platform::ui;

namespace {

constexpr int kSearchStep = 4;

bool assistant_overlaps(render::Rect a, render::Rect b) {
    return !a.intersect(b).empty();
}

render::Rect on_screen(const ui::Control& control) {
    const render::Point at = control.screen_origin();
    return {at.x, at.y, control.Width(), control.Height()};
}

}  // namespace

std::optional<render::Point> Clear_Spot(render::Rect area, render::Rect size,
                                        render::Point preferred,
                                        const std::vector<render::Rect>& obstacles, int step) {
    std::optional<render::Point> best;
    long best_distance = std::numeric_limits<long>::max();
    if (step < 1 || size.w > area.w || size.h > area.h) return best;
    // The grid runs through the preferred corner, so that a free preferred place is kept as it is.
    const auto first = [step](int from, int low) {
        int v = from;
        while (v - step >= low) v -= step;
        while (v < low) v += step;
        return v;
    };
    for (int y = first(preferred.y, area.y); y + size.h <= area.bottom(); y += step) {
        for (int x = first(preferred.x, area.x); x + size.w <= area.right(); x += step) {
            const long dx = x - preferred.x, dy = y - preferred.y;
            const long distance = dx * dx + dy * dy;
            if (distance >= best_distance) continue;
            const render::Rect box{x, y, size.w, size.h};
            bool clear = true;
            for (const render::Rect& obstacle : obstacles) {
                if (assistant_overlaps(box, obstacle)) {
                    clear = false;
                    break;
                }
            }
            if (!clear) continue;
            best = render::Point{x, y};
            best_distance = distance;
        }
    }
    return best;
}

void Place_Assistant(frmQRV& w, frontend::frmPopUp& popup) {
    const bool overview = w.PicParent2.shown_on_screen();
    const ui::PictureBox& viewport = overview ? w.PicParent2 : w.picParent;
    if (!viewport.shown_on_screen()) return;
    const render::Rect area = on_screen(viewport);
    std::vector<render::Rect> obstacles;
    const auto& icons = overview ? w.imgTarget2 : w.imgTarget;
    const auto& labels = overview ? w.lblTarget2 : w.lblTarget;
    for (const auto& [location, icon] : icons.elements()) {
        if (location < 1 || !icon->Visible()) continue;
        obstacles.push_back(on_screen(*icon));
        if (labels.exists(location) && labels.element(location).Visible()) {
            obstacles.push_back(on_screen(labels.element(location)));
        }
    }
    if (w.picBMission.shown_on_screen()) obstacles.push_back(on_screen(w.picBMission));
    const render::Rect box = popup.screen_rect();
    const auto spot = Clear_Spot(area, box, {box.x, box.y}, obstacles, kSearchStep);
    if (!spot) return;
    popup.Move(spot->x * ui::kTwipsPerPixel, spot->y * ui::kTwipsPerPixel);
}

}  // namespace panels
