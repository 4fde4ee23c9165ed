#include "panels/main_window/map_label_placement.h"

#include <algorithm>
#include <limits>

namespace panels {

namespace render = platform::render;

namespace {

// Pixels between an icon and its name, and how far out the later rounds look.
constexpr int kGap = 2;
constexpr int kFarthest = 5;
constexpr int kRoundStep = 4;

long overlap_area(render::Rect a, render::Rect b) {
    const render::Rect both = a.intersect(b);
    return static_cast<long>(both.w) * both.h;
}

bool inside(render::Rect box, render::Rect map) {
    return box.x >= map.x && box.y >= map.y && box.right() <= map.right() &&
           box.bottom() <= map.bottom();
}

// The places round an icon, nearest first: right, left, above, below, the four corners, then
// above and below flush with either edge of the icon; each further round moves them
// `round * kRoundStep` pixels farther out.
std::vector<render::Rect> candidates(render::Rect icon, int w, int h) {
    std::vector<render::Rect> spots;
    const int centre_x = icon.x + icon.w / 2, centre_y = icon.y + icon.h / 2;
    for (int round = 0; round <= kFarthest; ++round) {
        const int gap = kGap + round * kRoundStep;
        const int right = icon.right() + gap, left = icon.x - gap - w;
        const int above = icon.y - gap - h, below = icon.bottom() + gap;
        const int middle = centre_y - h / 2, centre = centre_x - w / 2;
        const int flush_left = icon.x, flush_right = icon.right() - w;
        for (const render::Point p :
             {render::Point{right, middle}, render::Point{left, middle},
              render::Point{centre, above}, render::Point{centre, below},
              render::Point{right, above + h / 2}, render::Point{right, below - h / 2},
              render::Point{left, above + h / 2}, render::Point{left, below - h / 2},
              render::Point{flush_left, above}, render::Point{flush_right, above},
              render::Point{flush_left, below}, render::Point{flush_right, below},
              render::Point{right, above}, render::Point{right, below}, render::Point{left, above},
              render::Point{left, below}}) {
            spots.push_back({p.x, p.y, w, h});
        }
    }
    return spots;
}

}  // namespace

std::vector<Label_Place> Place_Map_Labels(const std::vector<Map_Label>& labels,
                                          const std::vector<render::Rect>& icons,
                                          render::Rect map) {
    std::vector<Label_Place> places;
    std::vector<render::Rect> taken;
    places.reserve(labels.size());
    for (const Map_Label& label : labels) {
        const std::vector<render::Rect> spots = candidates(label.icon, label.width, label.height);
        // Only what lies near the icon can be in the way.
        render::Rect reach = spots.front();
        for (const render::Rect& s : spots) {
            const int l = std::min(reach.x, s.x), t = std::min(reach.y, s.y);
            const int r = std::max(reach.right(), s.right()),
                      b = std::max(reach.bottom(), s.bottom());
            reach = {l, t, r - l, b - t};
        }
        std::vector<render::Rect> near;
        for (const render::Rect& r : icons) {
            if (!reach.intersect(r).empty()) near.push_back(r);
        }
        for (const render::Rect& r : taken) {
            if (!reach.intersect(r).empty()) near.push_back(r);
        }
        Label_Place place{label.location, false, {}};
        long least = std::numeric_limits<long>::max();
        render::Rect fallback = spots.front();
        for (const render::Rect& spot : spots) {
            long overlap = 0;
            for (const render::Rect& r : near) overlap += overlap_area(spot, r);
            if (!inside(spot, map)) overlap += static_cast<long>(spot.w) * spot.h;
            if (overlap == 0) {
                place.shown = true;
                place.at = {spot.x, spot.y};
                break;
            }
            if (overlap < least) {
                least = overlap;
                fallback = spot;
            }
        }
        if (!place.shown && !label.may_drop) {
            place.shown = true;
            place.at = {fallback.x, fallback.y};
        }
        if (place.shown) taken.push_back({place.at.x, place.at.y, label.width, label.height});
        places.push_back(place);
    }
    return places;
}

}  // namespace panels
