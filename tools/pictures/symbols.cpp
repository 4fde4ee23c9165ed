#include "symbols.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace pictures {
namespace {

constexpr int kSuper = 4;

// Drawing in unit coordinates (0..1 across the symbol's square) on a supersampled layer.
class Pen {
public:
    Pen(Canvas& c, double size) : m_c(c), m_s(size) {}
    int px(double u) const { return int(std::lround(u * m_s)); }
    Point pt(double x, double y) const { return {px(x), px(y)}; }
    Canvas& canvas() { return m_c; }
    double size() const { return m_s; }

    void poly(std::initializer_list<std::pair<double, double>> p, Color col) {
        std::vector<Point> pts;
        for (auto [x, y] : p) pts.push_back(pt(x, y));
        m_c.fill_polygon(pts, col);
    }
    void line(double x1, double y1, double x2, double y2, Color col, double w) {
        m_c.line(x1 * m_s, y1 * m_s, x2 * m_s, y2 * m_s, col, std::max(1, px(w)));
    }
    void disc(double x, double y, double r, Color col) {
        m_c.fill_circle(x * m_s, y * m_s, r * m_s, col);
    }
    void ring(double x, double y, double r, Color col, double w) {
        m_c.circle(x * m_s, y * m_s, r * m_s, col, std::max(1, px(w)));
    }
    void box(double x, double y, double w, double h, Color col) {
        m_c.fill_rect({px(x), px(y), px(x + w) - px(x), px(y + h) - px(y)}, col);
    }
    void frame(double x, double y, double w, double h, Color col, double lw) {
        m_c.draw_rect({px(x), px(y), px(x + w) - px(x), px(y + h) - px(y)}, col,
                      std::max(1, px(lw)));
    }
    void arc(double x, double y, double r, double a0, double a1, Color col, double w) {
        m_c.arc(x * m_s, y * m_s, r * m_s, a0, a1, col, std::max(1, px(w)));
    }

private:
    Canvas& m_c;
    double m_s;
};

// Draws fn on a supersampled transparent layer of r's size and blends the reduction into c.
void smooth(Canvas& c, Rect r, const std::function<void(Pen&)>& fn) {
    int side = std::min(r.w, r.h);
    if (side <= 0) return;
    Bitmap layer(side * kSuper, side * kSuper);
    Canvas lc(layer);
    Pen pen(lc, side * kSuper);
    fn(pen);
    Bitmap small = resample(layer, side, side);
    c.blit(small, r.x + (r.w - side) / 2, r.y + (r.h - side) / 2);
}

void arrow_right(Pen& p, double cx, double cy, double len, Color ink) {
    p.line(cx - len / 2, cy, cx + len / 2 - 0.12, cy, ink, 0.1);
    p.poly({{cx + len / 2, cy}, {cx + len / 2 - 0.2, cy - 0.14}, {cx + len / 2 - 0.2, cy + 0.14}},
           ink);
}
void arrow_left(Pen& p, double cx, double cy, double len, Color ink) {
    p.line(cx + len / 2, cy, cx - len / 2 + 0.12, cy, ink, 0.1);
    p.poly({{cx - len / 2, cy}, {cx - len / 2 + 0.2, cy - 0.14}, {cx - len / 2 + 0.2, cy + 0.14}},
           ink);
}
void arrow_up(Pen& p, double cx, double top, double len, Color ink) {
    p.line(cx, top + len, cx, top + 0.15, ink, 0.1);
    p.poly({{cx, top}, {cx - 0.15, top + 0.2}, {cx + 0.15, top + 0.2}}, ink);
}

void roundel_pen(Pen& p, bool yellow) {
    double r = 0.5;
    if (yellow) {
        p.disc(0.5, 0.5, r, kRoundelYellow);
        r *= 0.86;
    }
    p.disc(0.5, 0.5, r, kRoundelBlue);
    p.disc(0.5, 0.5, r * 0.66, kWhiteSoft);
    p.disc(0.5, 0.5, r * 0.36, kRoundelRed);
}

// The straight-armed cross with white edges: a plain plus shape, nothing else.
void cross_pen(Pen& p) {
    p.box(0.0, 0.36, 1.0, 0.28, kWhiteSoft);
    p.box(0.36, 0.0, 0.28, 1.0, kWhiteSoft);
    p.box(0.05, 0.41, 0.90, 0.18, kCrossBlack);
    p.box(0.41, 0.05, 0.18, 0.90, kCrossBlack);
}

void plane_pen(Pen& p, int engines, Color ink) {
    // Fuselage, wings, tailplane; nacelles by engine count.
    p.poly({{0.47, 0.04}, {0.53, 0.04}, {0.55, 0.15}, {0.54, 0.9}, {0.46, 0.9}, {0.45, 0.15}}, ink);
    p.poly({{0.02, 0.40}, {0.98, 0.40}, {0.96, 0.50}, {0.04, 0.50}}, ink);
    p.poly({{0.30, 0.82}, {0.70, 0.82}, {0.68, 0.90}, {0.32, 0.90}}, ink);
    std::vector<double> xs;
    if (engines >= 4)
        xs = {0.18, 0.32, 0.68, 0.82};
    else if (engines == 2)
        xs = {0.30, 0.70};
    for (double x : xs)
        p.poly({{x - 0.03, 0.32}, {x + 0.03, 0.32}, {x + 0.03, 0.56}, {x - 0.03, 0.56}}, ink);
    if (engines == 1) p.disc(0.5, 0.07, 0.05, ink);
}

void digit(Canvas& c, Rect r, int n, Color ink) {
    // A seven-segment figure keeps digits crisp at button size without a font.
    static constexpr unsigned char kSeg[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                               0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    unsigned s = kSeg[n % 10];
    int w = r.w, h = r.h, t = std::max(2, w / 4);
    int x = r.x, y = r.y, mid = y + h / 2 - t / 2;
    if (s & 0x01) c.fill_rect({x, y, w, t}, ink);
    if (s & 0x02) c.fill_rect({x + w - t, y, t, h / 2}, ink);
    if (s & 0x04) c.fill_rect({x + w - t, y + h / 2, t, h - h / 2}, ink);
    if (s & 0x08) c.fill_rect({x, y + h - t, w, t}, ink);
    if (s & 0x10) c.fill_rect({x, y + h / 2, t, h - h / 2}, ink);
    if (s & 0x20) c.fill_rect({x, y, t, h / 2}, ink);
    if (s & 0x40) c.fill_rect({x, mid, w, t}, ink);
}

void clock_face(Pen& p, Color ink) {
    p.ring(0.5, 0.5, 0.36, ink, 0.08);
    p.line(0.5, 0.5, 0.5, 0.25, ink, 0.07);
    p.line(0.5, 0.5, 0.68, 0.5, ink, 0.07);
}

void stopwatch(Pen& p, Color body, Color ink) {
    p.box(0.44, 0.04, 0.12, 0.1, ink);
    p.disc(0.5, 0.56, 0.38, ink);
    p.disc(0.5, 0.56, 0.31, body);
    p.line(0.5, 0.56, 0.5, 0.32, ink, 0.07);
    p.line(0.5, 0.56, 0.66, 0.48, ink, 0.06);
}

void document(Pen& p, Color ink) {
    p.poly({{0.2, 0.08}, {0.66, 0.08}, {0.8, 0.22}, {0.8, 0.92}, {0.2, 0.92}}, kTanLight);
    p.poly({{0.66, 0.08}, {0.66, 0.22}, {0.8, 0.22}}, ink);
    for (double y : {0.36, 0.5, 0.64, 0.78}) p.line(0.3, y, 0.7, y, ink, 0.05);
}

}  // namespace

void draw_roundel(Canvas& c, Rect r, bool yellow_ring) {
    smooth(c, r, [&](Pen& p) { roundel_pen(p, yellow_ring); });
}

void draw_cross(Canvas& c, Rect r) {
    smooth(c, r, [&](Pen& p) { cross_pen(p); });
}

void draw_plane_top(Canvas& c, Rect r, int engines, Color ink) {
    smooth(c, r, [&](Pen& p) { plane_pen(p, engines, ink); });
}

bool draw_symbol(Canvas& c, std::string_view name, Rect r, Color ink) {
    if (name.starts_with("waypoint") && name.size() == 9) {
        int n = name[8] - '0';
        smooth(c, r, [&](Pen& p) { p.ring(0.5, 0.5, 0.4, ink, 0.08); });
        int h = r.h * 9 / 16, w = h * 3 / 5;
        digit(c, {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h}, n, ink);
        return true;
    }
    std::function<void(Pen&)> fn;
    if (name == "zoom-in" || name == "zoom-out") {
        double s = name == "zoom-in" ? 1.0 : 0.7;
        fn = [&, s](Pen& p) {
            double cx = 0.42, cy = 0.42, rad = 0.26 * s;
            p.line(cx + rad * 0.7, cy + rad * 0.7, 0.88, 0.88, ink, 0.13);
            p.ring(cx, cy, rad, ink, 0.08);
            p.disc(cx, cy, rad - 0.06, with_alpha(kGreyBlueLight, 110));
        };
    } else if (name == "save") {
        fn = [&](Pen& p) {
            p.box(0.12, 0.12, 0.76, 0.76, ink);
            p.box(0.28, 0.14, 0.42, 0.24, kSlate);
            p.box(0.56, 0.16, 0.08, 0.18, ink);
            p.box(0.24, 0.54, 0.52, 0.32, kWhiteSoft);
        };
    } else if (name == "quit") {
        fn = [&](Pen& p) {
            p.arc(0.5, 0.5, 0.38, 0.0, std::numbers::pi, ink, 0.1);
            p.poly({{0.12, 0.5}, {0.88, 0.5}, {0.8, 0.44}, {0.2, 0.44}}, ink);
            for (double x : {0.14, 0.38, 0.62, 0.86}) p.line(x, 0.5, 0.5, 0.8, ink, 0.04);
            p.disc(0.5, 0.84, 0.07, ink);
        };
    } else if (name == "message") {
        fn = [&](Pen& p) {
            p.box(0.14, 0.2, 0.72, 0.6, kTanLight);
            p.frame(0.14, 0.2, 0.72, 0.6, ink, 0.06);
            p.line(0.14, 0.2, 0.5, 0.52, ink, 0.06);
            p.line(0.86, 0.2, 0.5, 0.52, ink, 0.06);
        };
    } else if (name == "options") {
        fn = [&](Pen& p) {
            for (double y : {0.25, 0.5, 0.75}) {
                p.disc(0.2, y, 0.07, ink);
                p.line(0.34, y, 0.84, y, ink, 0.09);
            }
        };
    } else if (name == "previous" || name == "next" || name == "earlier" || name == "later") {
        bool right = name == "next" || name == "later";
        bool clock = name == "earlier" || name == "later";
        fn = [&, right, clock](Pen& p) {
            if (clock) clock_face(p, ink);
            if (right)
                arrow_right(p, 0.5, clock ? 0.9 : 0.5, 0.8, ink);
            else
                arrow_left(p, 0.5, clock ? 0.9 : 0.5, 0.8, ink);
        };
    } else if (name == "add-all" || name == "remove-all") {
        bool add = name == "add-all";
        fn = [&, add](Pen& p) {
            for (double y : {0.35, 0.65}) {
                if (add)
                    arrow_right(p, 0.5, y, 0.8, ink);
                else
                    arrow_left(p, 0.5, y, 0.8, ink);
            }
        };
    } else if (name == "cancel-raid" || name == "close") {
        bool plane = name == "cancel-raid";
        fn = [&, plane](Pen& p) {
            if (plane) plane_pen(p, 4, with_alpha(ink, 150));
            Color x = plane ? kRoundelRed : ink;
            p.line(0.2, 0.2, 0.8, 0.8, x, 0.13);
            p.line(0.8, 0.2, 0.2, 0.8, x, 0.13);
        };
    } else if (name == "diary") {
        fn = [&](Pen& p) { document(p, kSlate); };
    } else if (name == "intercept") {
        fn = [&](Pen& p) { plane_pen(p, 4, ink); };
    } else if (name == "patrol") {
        fn = [&](Pen& p) {
            p.ring(0.5, 0.5, 0.4, ink, 0.08);
            p.line(0.38, 0.22, 0.38, 0.8, ink, 0.12);
            p.arc(0.47, 0.38, 0.15, -std::numbers::pi / 2, std::numbers::pi / 2, ink, 0.11);
            p.line(0.38, 0.23, 0.47, 0.23, ink, 0.11);
            p.line(0.38, 0.53, 0.47, 0.53, ink, 0.11);
        };
    } else if (name == "return") {
        fn = [&](Pen& p) {
            p.box(0.1, 0.78, 0.8, 0.1, ink);
            p.box(0.6, 0.6, 0.22, 0.18, ink);
            p.line(0.2, 0.2, 0.5, 0.62, ink, 0.08);
            p.poly({{0.56, 0.7}, {0.4, 0.58}, {0.58, 0.5}}, ink);
            p.line(0.5, 0.12, 0.7, 0.45, ink, 0.06);
        };
    } else if (name == "city") {
        fn = [&](Pen& p) {
            p.poly({{0.1, 0.9},
                    {0.1, 0.5},
                    {0.35, 0.35},
                    {0.35, 0.5},
                    {0.6, 0.35},
                    {0.6, 0.5},
                    {0.7, 0.5},
                    {0.7, 0.12},
                    {0.82, 0.12},
                    {0.82, 0.9}},
                   ink);
        };
    } else if (name == "stopwatch-red" || name == "stopwatch-white") {
        Color body = name == "stopwatch-red" ? rgb(200, 40, 36) : kWhiteSoft;
        fn = [&, body](Pen& p) { stopwatch(p, body, kNearBlack); };
    } else if (name.starts_with("lamp-")) {
        Color lit = name == "lamp-green" ? rgb(60, 210, 80)
                    : name == "lamp-red" ? rgb(230, 50, 40)
                                         : rgb(70, 30, 28);
        fn = [&, lit](Pen& p) {
            p.disc(0.5, 0.5, 0.4, kNearBlack);
            p.disc(0.5, 0.5, 0.32, lit);
            p.disc(0.4, 0.4, 0.09, with_alpha(platform::render::kWhite, 140));
        };
    } else if (name == "help") {
        fn = [&](Pen& p) {
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) p.box(0.14 + i * 0.26, 0.14 + j * 0.26, 0.2, 0.2, ink);
        };
    } else if (name == "power") {
        fn = [&](Pen& p) {
            p.arc(0.5, 0.54, 0.32, std::numbers::pi * 0.65, std::numbers::pi * 0.35, ink, 0.1);
            p.line(0.5, 0.12, 0.5, 0.52, ink, 0.11);
        };
    } else if (name == "about") {
        fn = [&](Pen& p) {
            p.ring(0.5, 0.5, 0.4, ink, 0.08);
            p.disc(0.5, 0.3, 0.07, ink);
            p.box(0.44, 0.42, 0.12, 0.34, ink);
        };
    } else if (name == "plus") {
        fn = [&](Pen& p) {
            p.box(0.42, 0.16, 0.16, 0.68, ink);
            p.box(0.16, 0.42, 0.68, 0.16, ink);
        };
    } else if (name == "refit") {
        fn = [&](Pen& p) {
            p.line(0.25, 0.75, 0.62, 0.38, ink, 0.12);
            p.ring(0.68, 0.32, 0.15, ink, 0.09);
        };
    } else if (name == "transfer") {
        fn = [&](Pen& p) {
            p.disc(0.18, 0.75, 0.09, ink);
            p.disc(0.82, 0.75, 0.09, ink);
            p.arc(0.5, 0.78, 0.32, 0.2, std::numbers::pi - 0.2, ink, 0.07);
            p.poly({{0.9, 0.62}, {0.72, 0.6}, {0.84, 0.44}}, ink);
        };
    } else if (name == "status") {
        fn = [&](Pen& p) {
            p.box(0.15, 0.6, 0.18, 0.25, ink);
            p.box(0.41, 0.4, 0.18, 0.45, ink);
            p.box(0.67, 0.18, 0.18, 0.67, ink);
        };
    } else if (name == "replace" || name == "replace-auto" || name == "upgrade" ||
               name == "upgrade-auto") {
        bool up = name.starts_with("upgrade");
        bool aut = name.ends_with("-auto");
        fn = [&, up, aut](Pen& p) {
            plane_pen(p, 2, ink);
            Color mark = aut ? kCopperLight : kRoundelYellow;
            if (up) {
                arrow_up(p, 0.82, 0.45, 0.5, mark);
            } else {
                p.box(0.72, 0.62, 0.22, 0.08, mark);
                p.box(0.79, 0.55, 0.08, 0.22, mark);
            }
            if (aut) {
                p.poly({{0.02, 0.98},
                        {0.14, 0.62},
                        {0.26, 0.98},
                        {0.2, 0.98},
                        {0.14, 0.78},
                        {0.08, 0.98}},
                       mark);
            }
        };
    } else if (name == "maximise") {
        fn = [&](Pen& p) {
            p.frame(0.15, 0.15, 0.7, 0.7, ink, 0.07);
            p.box(0.15, 0.15, 0.7, 0.16, ink);
        };
    } else if (name == "restore") {
        fn = [&](Pen& p) {
            p.frame(0.3, 0.12, 0.56, 0.5, ink, 0.07);
            p.box(0.3, 0.12, 0.56, 0.12, ink);
            p.box(0.12, 0.38, 0.56, 0.5, kSlate);
            p.frame(0.12, 0.38, 0.56, 0.5, ink, 0.07);
            p.box(0.12, 0.38, 0.56, 0.12, ink);
        };
    } else if (name == "enlarge" || name == "arrow-up") {
        fn = [&](Pen& p) { p.poly({{0.5, 0.18}, {0.88, 0.78}, {0.12, 0.78}}, ink); };
    } else if (name == "reduce" || name == "arrow-down") {
        fn = [&](Pen& p) { p.poly({{0.12, 0.22}, {0.88, 0.22}, {0.5, 0.82}}, ink); };
    } else if (name == "question") {
        fn = [&](Pen& p) {
            p.arc(0.5, 0.34, 0.2, -std::numbers::pi / 2, std::numbers::pi, ink, 0.14);
            p.line(0.5, 0.54, 0.5, 0.68, ink, 0.14);
            p.disc(0.5, 0.86, 0.08, ink);
        };
    } else {
        return false;
    }
    smooth(c, r, fn);
    return true;
}

}  // namespace pictures
