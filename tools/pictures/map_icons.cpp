#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "art.h"
#include "symbols.h"

namespace pictures {
namespace {

constexpr Color kSelect = rgb(255, 220, 60);
constexpr Color kAttack = rgb(235, 40, 30);
constexpr Color kAlert = rgb(70, 200, 90);
constexpr Color kReadying = rgb(235, 160, 40);

Bitmap smooth_icon(int w, int h, const std::function<void(Canvas&, int, int)>& fn) {
    constexpr int k = 4;
    Bitmap big(w * k, h * k);
    Canvas c(big);
    fn(c, w * k, h * k);
    return resample(big, w, h);
}

// Corner brackets that mark the selected item.
void selection(Canvas& c, int W, int H, Color col) {
    int l = W / 4, t = std::max(2, W / 14);
    for (auto [x, y, dx, dy] : std::vector<std::array<int, 4>>{
             {0, 0, 1, 1}, {W - 1, 0, -1, 1}, {0, H - 1, 1, -1}, {W - 1, H - 1, -1, -1}}) {
        int x0 = dx > 0 ? x : x - l + 1, y0 = dy > 0 ? y : y - t + 1;
        c.fill_rect({x0, y0, l, t}, col);
        int x1 = dx > 0 ? x : x - t + 1, y1 = dy > 0 ? y : y - l + 1;
        c.fill_rect({x1, y1, t, l}, col);
    }
}

void crosshair(Canvas& c, int W, int H, Color col, int t) {
    c.circle(W / 2.0, H / 2.0, W * 0.3, col, t);
    c.fill_rect({W / 2 - t / 2, 0, t, H * 2 / 5}, col);
    c.fill_rect({W / 2 - t / 2, H * 3 / 5, t, H * 2 / 5}, col);
    c.fill_rect({0, H / 2 - t / 2, W * 2 / 5, t}, col);
    c.fill_rect({W * 3 / 5, H / 2 - t / 2, W * 2 / 5, t}, col);
}

void outlined_plane(Canvas& c, Rect r, int engines, Color fill, Color edge) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx || dy) draw_plane_top(c, r.offset(dx * 3, dy * 3), engines, edge);
    draw_plane_top(c, r, engines, fill);
}

}  // namespace

Bitmap city_icon(int variant, bool large, int w, int h) {
    return smooth_icon(w, h, [&](Canvas& c, int W, int H) {
        Color block = variant == 4 ? rgb(40, 36, 34) : rgb(120, 96, 70);
        Color edge = kNearBlack;
        if (variant == 6) c.fill_circle(W / 2.0, H / 2.0, W / 2.0, kAttack);
        if (variant == 5) c.fill_circle(W / 2.0, H / 2.0, W / 2.0, rgb(255, 200, 60));
        // Three houses of a town.
        int u = W / 8;
        c.fill_rect({u, H / 2 - u, W - 2 * u, H / 2}, edge);
        c.fill_rect({u + u / 2, H / 2 - u / 2, W - 3 * u, H / 2 - u}, block);
        c.fill_polygon(std::vector<Point>{{u, H / 2 - u}, {W / 2, u}, {W - u, H / 2 - u}}, edge);
        c.fill_polygon(
            std::vector<Point>{{u + u, H / 2 - u - 1}, {W / 2, u + u}, {W - 2 * u, H / 2 - u - 1}},
            block);
        // Damage: fires growing with the damage, a flash for a fresh raid.
        int fires = variant == 1 ? 1 : variant == 2 ? 2 : variant == 3 ? 3 : 0;
        for (int i = 0; i < fires; ++i)
            c.fill_circle(W * (0.3 + 0.2 * i), H * 0.72, W * 0.11, rgb(255, 120 + 40 * i, 20));
        if (variant == 4) {
            c.line(u, H / 2, W - u, H - u, kAttack, std::max(2, W / 10));
            c.line(W - u, H / 2, u, H - u, kAttack, std::max(2, W / 10));
        }
        (void)large;
    });
}

Bitmap airfield_icon(int variant, int w, int h) {
    bool selected = variant >= 12;
    int base = selected ? variant - 10 : variant;
    return smooth_icon(w, h, [&](Canvas& c, int W, int H) {
        Color ring = base == 3 || base == 7 ? kAlert
                     : base == 6            ? kReadying
                     : base == 4            ? kAttack
                                            : kGreyBlueDark;
        c.fill_circle(W / 2.0, H / 2.0, W * 0.36, with_alpha(kSlate, 200));
        c.circle(W / 2.0, H / 2.0, W * 0.36, ring, W / 16);
        // Two crossing runways.
        c.line(W * 0.28, H * 0.3, W * 0.72, H * 0.7, kTanLight, W / 14);
        c.line(W * 0.28, H * 0.68, W * 0.72, H * 0.34, kTanLight, W / 14);
        if (base == 2 || base == 3 || base == 6 || base == 7)
            draw_plane_top(c, {W / 3, H / 3, W / 3, H / 3}, base == 7 ? 1 : 2, kGreyBlueLight);
        if (base == 4)
            for (int i = 0; i < 3; ++i)
                c.fill_circle(W * (0.35 + 0.15 * i), H * (0.4 + 0.1 * i), W * 0.06, kAttack);
        if (selected) selection(c, W, H, kSelect);
    });
}

Bitmap mission_icon(std::string_view kind, int w, int h) {
    std::string k(kind);
    return smooth_icon(w, h, [&](Canvas& c, int W, int H) {
        Rect plane{W / 6, H / 6, W * 2 / 3, H * 2 / 3};
        int n = k.back() - '0';
        if (k.starts_with("rafraid")) {
            if (n == 1) {
                outlined_plane(c, plane, 4, kTanLight, kOliveDark);
                draw_roundel(c, {W * 3 / 8, H * 3 / 8, W / 4, H / 4}, false);
            } else {
                c.fill_circle(W / 2.0, H / 2.0, W * 0.36, with_alpha(kOliveDark, 220));
                draw_symbol(c, "question", {W / 4, H / 4, W / 2, H / 2}, kTanLight);
                if (n == 5) selection(c, W, H, kSelect);
            }
            return;
        }
        if (k.starts_with("raf4e") || k.starts_with("raf2e")) {
            bool attacked = n == 3 || n == 4;
            if (attacked) c.fill_circle(W / 2.0, H / 2.0, W * 0.48, with_alpha(kAttack, 150));
            outlined_plane(c, plane, k[3] == '4' ? 4 : 2, kTanLight, kOliveDark);
            // The roundel on the fuselage tells a British raid from a German sortie at a glance.
            draw_roundel(c, {W * 3 / 8, H * 3 / 8, W / 4, H / 4}, false);
            if (n == 2 || n == 4) selection(c, W, H, kSelect);
            return;
        }
        bool single = k.starts_with("se");
        bool patrol = k.find("patrol") != std::string::npos;
        if (patrol)
            c.arc(W / 2.0, H / 2.0, W * 0.44, 0.3, 2 * std::numbers::pi - 0.3, kGreyBlue, W / 16);
        outlined_plane(c, plane, single ? 1 : 2, kGreyBlueLight, kNearBlack);
        if (!patrol && n == 3) {
            // Going home: a small arrow to the tail.
            c.fill_polygon(
                std::vector<Point>{{W / 2, H}, {W / 3, H * 4 / 5}, {W * 2 / 3, H * 4 / 5}},
                kSelect);
        }
        if (n == 2 || n == 3) selection(c, W, H, kSelect);
    });
}

Bitmap sortie_icon(bool single_engine, int w, int h) {
    return mission_icon(single_engine ? "sepatrol1" : "tepatrol1", w, h);
}

Bitmap cursor_icon(std::string_view kind, int w, int h) {
    return smooth_icon(w, h, [&](Canvas& c, int W, int H) {
        int t = W / 14;
        if (kind == "night") {
            // The arrow's tip at the icon's centre, where every pointer has its hot spot, inside
            // a ring that shows where that is; the arrow fills the lower right quarter.
            c.arc(W / 2.0, H / 2.0, W * 0.3, 0, 2 * std::numbers::pi, kNearBlack, t * 2);
            c.arc(W / 2.0, H / 2.0, W * 0.3, 0, 2 * std::numbers::pi, kGreyBlueLight, t);
            const auto at = [&](std::vector<Point> points) {
                for (Point& p : points) p = {W / 2 + p.x / 2, H / 2 + p.y / 2};
                return points;
            };
            std::vector<Point> arrow = at({{0, 0},
                                           {0, H * 3 / 4},
                                           {W / 5, H * 3 / 5},
                                           {W / 3, H * 7 / 8},
                                           {W * 7 / 16, H * 13 / 16},
                                           {W * 5 / 16, H * 9 / 16},
                                           {W / 2, H * 9 / 16}});
            c.fill_polygon(arrow, kNearBlack);
            std::vector<Point> inner = at({{t, 2 * t},
                                           {t, H * 3 / 4 - 2 * t},
                                           {W / 5, H * 3 / 5 - t},
                                           {W / 3 + t / 2, H * 7 / 8 - 2 * t},
                                           {W * 7 / 16 - t, H * 13 / 16 - t},
                                           {W * 5 / 16 - t, H * 9 / 16 - t},
                                           {W / 2 - 3 * t, H * 9 / 16 - t}});
            c.fill_polygon(inner, kGreyBlueLight);
            return;
        }
        if (kind == "scroll-brit" || kind == "scroll-germ") {
            Color col = kind == "scroll-brit" ? kTanLight : kGreyBlueLight;
            Color edge = kNearBlack;
            for (int pass = 0; pass < 2; ++pass) {
                Color cc = pass == 0 ? edge : col;
                int g = pass == 0 ? t : 0;
                c.fill_rect({W / 2 - t - g, H / 5, 2 * t + 2 * g, H * 3 / 5}, cc);
                c.fill_rect({W / 5, H / 2 - t - g, W * 3 / 5, 2 * t + 2 * g}, cc);
                int a = W / 5 + g;
                c.fill_polygon(
                    std::vector<Point>{{W / 2, 0 + g / 2}, {W / 2 - a, a - g}, {W / 2 + a, a - g}},
                    cc);
                c.fill_polygon(
                    std::vector<Point>{
                        {W / 2, H - g / 2}, {W / 2 - a, H - a + g}, {W / 2 + a, H - a + g}},
                    cc);
                c.fill_polygon(
                    std::vector<Point>{{g / 2, H / 2}, {a - g, H / 2 - a}, {a - g, H / 2 + a}}, cc);
                c.fill_polygon(
                    std::vector<Point>{
                        {W - g / 2, H / 2}, {W - a + g, H / 2 - a}, {W - a + g, H / 2 + a}},
                    cc);
            }
            return;
        }
        Color col = kind == "target"      ? kAttack
                    : kind == "intercept" ? kSelect
                    : kind == "patrol"    ? kAlert
                                          : kGreyBlueLight;
        crosshair(c, W, H, kNearBlack, t * 2);
        crosshair(c, W, H, col, t);
        if (kind == "patrol") draw_symbol(c, "patrol", {W / 3, H / 3, W / 3, H / 3}, col);
        if (kind == "intercept") draw_plane_top(c, {W * 3 / 8, H * 3 / 8, W / 4, H / 4}, 4, col);
        if (kind == "airfield") {
            c.line(W * 0.4, H * 0.4, W * 0.6, H * 0.6, col, t);
            c.line(W * 0.4, H * 0.6, W * 0.6, H * 0.4, col, t);
        }
    });
}

Bitmap explosion_frame(int frame, int w, int h) {
    return smooth_icon(w, h, [&](Canvas& c, int W, int H) {
        // Flash, fireball, then drifting smoke over the nine frames.
        double t = (frame - 1) / 8.0;
        double r = W * (0.15 + 0.33 * std::sqrt(t));
        Color smoke = with_alpha(rgb(70, 64, 60), int(230 * t));
        Color fire = mix(rgb(255, 250, 200), rgb(220, 60, 20), t * 1.3);
        fire = with_alpha(fire, int(255 * (1.0 - t * 0.85)));
        for (int i = 0; i < 7; ++i) {
            double a = i * 2 * std::numbers::pi / 7 + frame * 0.4;
            c.fill_circle(W / 2.0 + std::cos(a) * r * 0.5, H / 2.0 - std::sin(a) * r * 0.5,
                          r * 0.55, smoke);
        }
        c.fill_circle(W / 2.0, H / 2.0, r * (1.0 - 0.4 * t), fire);
        if (frame <= 4)
            c.fill_circle(W / 2.0, H / 2.0, r * 0.45,
                          with_alpha(rgb(255, 255, 230), 255 - 50 * frame));
    });
}

Bitmap uk_base(int w, int h) {
    return smooth_icon(w, h, [&](Canvas& c, int W, int H) {
        c.fill_round_rect({0, H / 4, W, H / 2}, H / 6, with_alpha(kOliveDark, 220));
        c.draw_round_rect({0, H / 4, W, H / 2}, H / 6, kCopper, H / 12);
        draw_roundel(c, {W / 2 - H / 2 + H / 10, H / 10, H * 4 / 5, H * 4 / 5}, true);
    });
}

Bitmap route_marker(bool target, int w, int h) {
    return smooth_icon(w, h, [&](Canvas& c, int W, int H) {
        if (target) {
            // The raid's aiming point: a copper ring with a dark centre.
            c.fill_circle(W / 2.0, H / 2.0, W * 0.46, with_alpha(kNearBlack, 160));
            c.circle(W / 2.0, H / 2.0, W * 0.38, kCopperLight, W / 8);
            c.fill_circle(W / 2.0, H / 2.0, W * 0.12, kAttack);
            return;
        }
        // A waypoint: a small tan diamond edged in dark olive.
        const std::vector<Point> diamond{{W / 2, 0}, {W - 1, H / 2}, {W / 2, H - 1}, {0, H / 2}};
        c.fill_polygon(diamond, kOliveDark);
        const int inset = W / 5;
        c.fill_polygon(
            std::vector<Point>{
                {W / 2, inset}, {W - 1 - inset, H / 2}, {W / 2, H - 1 - inset}, {inset, H / 2}},
            kTanLight);
    });
}

Bitmap chart_marker(bool projected, int w, int h) {
    return smooth_icon(w, h, [&](Canvas& c, int W, int H) {
        // A bomb falling nose down: the week's marker in grey, the projection in yellow.
        const Color body = projected ? rgb(240, 206, 40) : rgb(128, 128, 124);
        const Color shade = projected ? rgb(150, 112, 10) : rgb(62, 62, 60);
        const Color rim = kNearBlack;
        const double cx = W / 2.0;
        // Tail fins at the top.
        c.fill_polygon(std::vector<Point>{{int(cx) - W / 2 + 1, 0},
                                          {int(cx) + W / 2 - 1, 0},
                                          {int(cx) + 2, H * 2 / 5},
                                          {int(cx) - 2, H * 2 / 5}},
                       rim);
        c.fill_polygon(std::vector<Point>{{int(cx) - W / 2 + 2, 1},
                                          {int(cx) + W / 2 - 2, 1},
                                          {int(cx) + 1, H * 2 / 5 - 1},
                                          {int(cx) - 1, H * 2 / 5 - 1}},
                       shade);
        // The body and its rounded nose.
        const int body_w = W * 2 / 3, body_h = H * 3 / 4;
        const Rect outline{int(cx) - body_w / 2, H - body_h, body_w, body_h};
        c.fill_ellipse(outline, rim);
        c.fill_ellipse({outline.x + 1, outline.y + 1, outline.w - 2, outline.h - 2}, body);
        c.fill_ellipse({outline.x + 2, outline.y + 3, 2, outline.h / 2},
                       with_alpha(kWhiteSoft, 120));
        c.fill_rect({int(cx) - W / 3 + 1, int(H * 0.42), W * 2 / 3 - 2, 1}, shade);
    });
}

Bitmap weather_icon(std::string_view kind, int w, int h) {
    return smooth_icon(w, h, [&](Canvas& c, int W, int H) {
        // The day's cloud pictures ("dayhigh1", "daylow1") lie on a sky of daylight.
        const bool day = kind.starts_with("day");
        std::string k(day ? kind.substr(3) : kind);
        c.fill_round_rect({0, 0, W, H}, H / 5, day ? rgb(92, 130, 170) : rgb(16, 22, 40));
        int n = k.back() - '0';
        double cx = W / 2.0, cy = H / 2.0, r = H * 0.38;
        Color moon = rgb(240, 232, 190);
        if (k == "nomoon") {
            c.circle(cx, cy, r, rgb(70, 76, 96), H / 16);
        } else if (k.starts_with("moon")) {
            c.fill_circle(cx, cy, r, moon);
            // Phase 1 a thin crescent, 4 full: a shadow disc slides off the moon.
            if (n < 4)
                c.fill_circle(cx - r * (0.35 + 0.55 * (n - 1)), cy, r * 1.02, rgb(16, 22, 40));
            c.circle(cx, cy, r, with_alpha(moon, 80), H / 24);
        } else if (k.starts_with("high")) {
            for (int i = 0; i < n; ++i) {
                double y = H * (0.25 + 0.17 * i);
                c.line(W * 0.1 + i * W * 0.05, y, W * 0.9 - i * W * 0.05, y - H * 0.08,
                       day ? rgb(246, 248, 252) : rgb(200, 206, 220), H / 12);
            }
        } else {
            Color cloud = day ? rgb(226, 230, 236) : rgb(150, 156, 170);
            for (int i = 0; i < n + 1; ++i)
                c.fill_circle(W * (0.2 + 0.15 * i), H * (0.6 - 0.08 * (i % 2)),
                              H * (0.18 + 0.04 * n), cloud);
            c.fill_rect({int(W * 0.2), int(H * 0.6), int(W * 0.15 * n), int(H * 0.2)}, cloud);
        }
    });
}

}  // namespace pictures
