#include "panels/main_window/map_label_placement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace panels {

namespace render = platform::render;

namespace {

// Pixels between a name and the anchor it touches; a name slides along a side of its anchor in
// steps of kSlideStep.
constexpr int kTouchGap = 1;
constexpr int kSlideStep = 2;
// How far beyond its anchor a led name may stand, nearest first, and the directions it looks in:
// right, left, above, below, the diagonals, then the directions between them.
constexpr std::array kLeaderReaches = {4, 8, 13, 19, 26, 34, 44, 56, 70, 90, 115, 140};
// A name the map may leave out looks no farther than this.
constexpr int kDroppableReach = 70;
constexpr int kDirections = 16;
constexpr std::array kDirectionOrder = {0, 8, 12, 4, 14, 2, 10, 6, 15, 1, 9, 7, 13, 3, 11, 5};
// A line passing over another icon counts as this many pixels longer; where the map may leave a
// name out, a line over more icons than this is not drawn.
constexpr double kCrossingCost = 25;
constexpr int kMostIconsCrossed = 1;

struct Segment {
    render::Point a, b;
};

render::Rect bounds_of(const Segment& s) {
    const int l = std::min(s.a.x, s.b.x), t = std::min(s.a.y, s.b.y);
    return {l, t, std::max(s.a.x, s.b.x) - l + 1, std::max(s.a.y, s.b.y) - t + 1};
}

render::Rect united(render::Rect a, render::Rect b) {
    const int l = std::min(a.x, b.x), t = std::min(a.y, b.y);
    return {l, t, std::max(a.right(), b.right()) - l, std::max(a.bottom(), b.bottom()) - t};
}

long overlap_area(render::Rect a, render::Rect b) {
    const render::Rect both = a.intersect(b);
    return static_cast<long>(both.w) * both.h;
}

bool label_overlaps(render::Rect a, render::Rect b) {
    return !a.intersect(b).empty();
}

bool inside(render::Rect box, render::Rect map) {
    return box.x >= map.x && box.y >= map.y && box.right() <= map.right() &&
           box.bottom() <= map.bottom();
}

// Whether the segment meets the rectangle's pixels (Liang and Barsky's clipping).
bool crosses(const Segment& s, render::Rect r) {
    if (r.empty()) return false;
    const double x0 = s.a.x, y0 = s.a.y, dx = s.b.x - x0, dy = s.b.y - y0;
    double t0 = 0, t1 = 1;
    const auto clip = [&t0, &t1](double p, double q) {
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    return clip(-dx, x0 - r.x) && clip(dx, r.right() - 1 - x0) && clip(-dy, y0 - r.y) &&
           clip(dy, r.bottom() - 1 - y0);
}

long orientation(render::Point a, render::Point b, render::Point c) {
    const long value =
        static_cast<long>(b.x - a.x) * (c.y - a.y) - static_cast<long>(b.y - a.y) * (c.x - a.x);
    return (value > 0) - (value < 0);
}

// Whether two segments meet, touching included.
bool crosses(const Segment& s, const Segment& t) {
    if (!label_overlaps(bounds_of(s), bounds_of(t))) return false;
    const long o1 = orientation(s.a, s.b, t.a), o2 = orientation(s.a, s.b, t.b);
    const long o3 = orientation(t.a, t.b, s.a), o4 = orientation(t.a, t.b, s.b);
    if (o1 == 0 && o2 == 0) return true;  // on one line, and their bounds meet
    return o1 * o2 <= 0 && o3 * o4 <= 0;
}

render::Point nearest_in(render::Rect r, render::Point p) {
    return {std::clamp(p.x, r.x, r.right() - 1), std::clamp(p.y, r.y, r.bottom() - 1)};
}

// The line of a name led off its icon: from the name's edge nearest the icon's middle to the
// icon's edge nearest that point, or to its middle where another icon covers that edge.
Segment leader_of(render::Rect name, render::Rect icon, const std::vector<render::Rect>& others) {
    const render::Point middle{icon.x + icon.w / 2, icon.y + icon.h / 2};
    const render::Point from = nearest_in(name, middle);
    const render::Point edge = nearest_in(icon, from);
    for (const render::Rect& r : others) {
        if (r != icon && r.contains(edge.x, edge.y)) return {from, middle};
    }
    return {from, edge};
}

double length_of(const Segment& s) {
    return std::hypot(s.b.x - s.a.x, s.b.y - s.a.y);
}

// The places touching the anchor: the middles of its right, left, top and bottom sides, then
// sliding along each side while the name still faces the anchor, then the four corners.
std::vector<render::Rect> touching_spots(render::Rect anchor, int w, int h) {
    std::vector<render::Rect> spots;
    const int right = anchor.right() + kTouchGap, left = anchor.x - kTouchGap - w;
    const int above = anchor.y - kTouchGap - h, below = anchor.bottom() + kTouchGap;
    const int middle = anchor.y + anchor.h / 2 - h / 2, centre = anchor.x + anchor.w / 2 - w / 2;
    const int side_reach = (anchor.h + h) / 2 - 1, top_reach = (anchor.w + w) / 2 - 1;
    for (int offset = 0; offset <= std::max(side_reach, top_reach); offset += kSlideStep) {
        for (const int d : {offset, -offset}) {
            if (offset == 0 && d < 0) continue;
            if (offset <= side_reach) {
                spots.push_back({right, middle + d, w, h});
                spots.push_back({left, middle + d, w, h});
            }
            if (offset <= top_reach) {
                spots.push_back({centre + d, above, w, h});
                spots.push_back({centre + d, below, w, h});
            }
        }
    }
    for (const render::Point p : {render::Point{right, above}, render::Point{right, below},
                                  render::Point{left, above}, render::Point{left, below}}) {
        spots.push_back({p.x, p.y, w, h});
    }
    return spots;
}

// The places farther out, nearest first, each direction in turn.
std::vector<render::Rect> led_spots(render::Rect anchor, int w, int h, bool may_drop) {
    std::vector<render::Rect> spots;
    const double cx = anchor.x + anchor.w / 2.0, cy = anchor.y + anchor.h / 2.0;
    for (const int reach : kLeaderReaches) {
        if (may_drop && reach > kDroppableReach) break;
        for (const int k : kDirectionOrder) {
            const double angle = 2 * std::numbers::pi * k / kDirections;
            const double x = cx + std::cos(angle) * ((anchor.w + w) / 2.0 + reach) - w / 2.0;
            const double y = cy + std::sin(angle) * ((anchor.h + h) / 2.0 + reach) - h / 2.0;
            spots.push_back(
                {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), w, h});
        }
    }
    return spots;
}

// What stands near one name's places: the obstacles, the names and the lines it must keep clear
// of.
struct Near {
    std::vector<render::Rect> obstacles, names;
    std::vector<Segment> leaders;
};

bool clear_of(render::Rect box, const Near& near) {
    for (const render::Rect& r : near.obstacles) {
        if (label_overlaps(box, r)) return false;
    }
    for (const render::Rect& r : near.names) {
        if (label_overlaps(box, r)) return false;
    }
    for (const Segment& s : near.leaders) {
        if (crosses(s, render::Rect{box.x - 1, box.y - 1, box.w + 2, box.h + 2})) return false;
    }
    return true;
}

// Whether a line keeps clear of every name, by a pixel at least, and of every other line.
bool clear_line(const Segment& line, const Near& near) {
    for (const render::Rect& r : near.names) {
        if (crosses(line, render::Rect{r.x - 1, r.y - 1, r.w + 2, r.h + 2})) return false;
    }
    for (const Segment& s : near.leaders) {
        if (crosses(line, s)) return false;
    }
    return true;
}

// How many icons (or rings) a line passes over, besides its own, which lie within the anchor.
int icons_crossed(const Segment& line, render::Rect anchor, const Near& near) {
    int crossed = 0;
    for (const render::Rect& r : near.obstacles) {
        if (anchor.intersect(r) != r && crosses(line, r)) ++crossed;
    }
    return crossed;
}

// Whether some place touching the name's anchor lies clear of every obstacle.
bool can_touch(const Map_Label& label, const std::vector<render::Rect>& obstacles,
               render::Rect map) {
    Near near;
    const render::Rect reach{label.anchor.x - label.width - kTouchGap,
                             label.anchor.y - label.height - kTouchGap,
                             label.anchor.w + 2 * (label.width + kTouchGap),
                             label.anchor.h + 2 * (label.height + kTouchGap)};
    for (const render::Rect& r : obstacles) {
        if (label_overlaps(reach, r)) near.obstacles.push_back(r);
    }
    for (const render::Rect& spot : touching_spots(label.anchor, label.width, label.height)) {
        if (inside(spot, map) && clear_of(spot, near)) return true;
    }
    return false;
}

}  // namespace

std::vector<Label_Place> Place_Map_Labels(const std::vector<Map_Label>& given,
                                          const std::vector<render::Rect>& obstacles,
                                          render::Rect map) {
    // A name that must stay but has no room beside its icon for the icons round it goes first,
    // so that it finds its way out between them before other names close them in.
    std::vector<Map_Label> labels = given;
    std::stable_partition(labels.begin(), labels.end(), [&obstacles, map](const Map_Label& l) {
        return !l.may_drop && !can_touch(l, obstacles, map);
    });
    std::vector<Label_Place> places;
    std::vector<render::Rect> names;
    std::vector<Segment> leaders;
    places.reserve(labels.size());
    for (const Map_Label& label : labels) {
        const std::vector<render::Rect> touching =
            touching_spots(label.anchor, label.width, label.height);
        const std::vector<render::Rect> led =
            led_spots(label.anchor, label.width, label.height, label.may_drop);
        // Only what lies near the name's places can be in its way.
        render::Rect reach = label.anchor;
        for (const render::Rect& s : touching) reach = united(reach, s);
        for (const render::Rect& s : led) reach = united(reach, s);
        Near near;
        for (const render::Rect& r : obstacles) {
            if (label_overlaps(reach, r)) near.obstacles.push_back(r);
        }
        for (const render::Rect& r : names) {
            if (label_overlaps(reach, r)) near.names.push_back(r);
        }
        for (const Segment& s : leaders) {
            if (label_overlaps(reach, bounds_of(s))) near.leaders.push_back(s);
        }

        Label_Place place{label.location, false, {}, false, {}, {}};
        for (const render::Rect& spot : touching) {
            if (inside(spot, map) && clear_of(spot, near)) {
                place.shown = true;
                place.at = {spot.x, spot.y};
                break;
            }
        }
        // Farther out: the place with the shortest line, a line over another icon counting as
        // a long one; a name the map may leave out is drawn only with a line over few icons.
        double best = std::numeric_limits<double>::max();
        for (size_t i = 0; !place.shown && i < led.size(); ++i) {
            const render::Rect& spot = led[i];
            if (!inside(spot, map) || !clear_of(spot, near)) continue;
            const Segment line = leader_of(spot, label.icon, near.obstacles);
            if (!clear_line(line, near)) continue;
            const int crossed = icons_crossed(line, label.anchor, near);
            if (label.may_drop && crossed > kMostIconsCrossed) continue;
            const double cost = length_of(line) + kCrossingCost * crossed;
            if (cost >= best) continue;
            best = cost;
            place.at = {spot.x, spot.y};
            place.leader_from = line.a;
            place.leader_to = line.b;
        }
        if (!place.shown && best != std::numeric_limits<double>::max()) {
            place.shown = true;
            place.led = true;
            leaders.push_back({place.leader_from, place.leader_to});
        }
        if (!place.shown && !label.may_drop) {
            // Beside its icon where it covers least.
            long least = std::numeric_limits<long>::max();
            for (const render::Rect& spot : touching) {
                long overlap = inside(spot, map) ? 0 : static_cast<long>(spot.w) * spot.h;
                for (const render::Rect& r : near.obstacles) overlap += overlap_area(spot, r);
                for (const render::Rect& r : near.names) overlap += overlap_area(spot, r);
                if (overlap < least) {
                    least = overlap;
                    place.at = {spot.x, spot.y};
                }
            }
            place.shown = true;
        }
        if (place.shown) names.push_back({place.at.x, place.at.y, label.width, label.height});
        places.push_back(place);
    }
    return places;
}

}  // namespace panels
