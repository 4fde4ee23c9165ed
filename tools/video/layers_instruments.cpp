// The instruments: radar scopes on the ground and in the fighter, the control centre's glass map
// and the plots moving on it.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "paint.h"

namespace films {
namespace {

constexpr double kPi = std::numbers::pi;

// A radar scope. "ppi": the ground radar's round screen with a sweeping line and echoes left
// glowing behind it; "trace": the airborne set's tube, a bright line with the target's blip
// standing up from it at its range.
class Scope : public Layer {
public:
    explicit Scope(LayerParams& p)
        : m_style(p.word("style", "ppi")),
          m_x(p.motion("x", 82)),
          m_y(p.motion("y", 70)),
          m_r(p.motion("r", 60)),
          m_turn(p.number("turn", 0.5)),
          m_colour(p.colour("colour", rgb(120, 236, 140))),
          m_seed(std::uint32_t(p.number("seed", 1))),
          m_target(p.motion("target", 0.6)),
          m_bearing(p.motion("bearing", 40)),
          m_show(p.motion("show", 1)) {
        if (m_style != "ppi" && m_style != "trace") p.fail("scope style is ppi or trace");
    }
    void paint(Canvas& c, const FrameTime& f) override {
        const double cx = m_x.at(f.t), cy = m_y.at(f.t), r = m_r.at(f.t);
        const Color dim = mix(rgb(4, 12, 6), m_colour, 0.25);
        // The bezel and the dark glass.
        c.fill_circle(cx, cy, r + 4, rgb(30, 32, 30));
        c.fill_circle(cx, cy, r + 2, rgb(12, 13, 12));
        c.fill_circle(cx, cy, r, rgb(6, 16, 9));
        if (m_style == "ppi")
            paint_ppi(c, f, cx, cy, r, dim);
        else
            paint_trace(c, f, cx, cy, r, dim);
        glow(c, cx - r * 0.35, cy - r * 0.4, r * 0.25, rgb(200, 220, 210), 0.08);
    }

private:
    void paint_ppi(Canvas& c, const FrameTime& f, double cx, double cy, double r, Color dim) {
        for (int ring = 1; ring <= 3; ++ring) c.circle(cx, cy, r * ring / 3.5, dim, 1);
        c.line(cx - r, cy, cx + r, cy, dim);
        c.line(cx, cy - r, cx, cy + r, dim);
        const double sweep = std::fmod(f.film_t * m_turn, 1.0) * 2 * kPi;
        // The fading wedge behind the line.
        for (int k = 0; k < 12; ++k) {
            const double a = sweep - k * 0.05;
            c.line(cx, cy, cx + std::cos(a) * r, cy - std::sin(a) * r,
                   with_alpha(m_colour, 140 - k * 11), 1);
        }
        // Ground clutter near the middle and echoes; the target shows when `show` is on.
        std::vector<std::pair<double, double>> echoes;  // (bearing, range share)
        for (int i = 0; i < 10; ++i)
            echoes.emplace_back(hash01(m_seed, 2 * i) * 2 * kPi,
                                0.1 + 0.25 * hash01(m_seed, 2 * i + 1));
        if (m_show.at(f.t) > 0.5) {
            const double b = m_bearing.at(f.t) * kPi / 180;
            for (int j = 0; j < 5; ++j)
                echoes.emplace_back(b + j * 0.03, m_target.at(f.t) + j * 0.015);
        }
        for (const auto& [b, d] : echoes) {
            // Brightest just after the sweep passed, fading over the turn.
            const double since = std::fmod(sweep - b + 8 * kPi, 2 * kPi) / (2 * kPi);
            const double bright = std::max(0.0, 1.0 - since * 1.2);
            if (bright <= 0.02) continue;
            const double ex = cx + std::cos(b) * r * d, ey = cy - std::sin(b) * r * d;
            glow(c, ex, ey, std::max(2.0, r * 0.06), m_colour, bright * 0.8);
        }
    }

    void paint_trace(Canvas& c, const FrameTime& f, double cx, double cy, double r, Color dim) {
        // The time base runs up the tube; the transmitter pulse sits at its foot, the ground return
        // as a ragged band, and the target's blip at its range, quivering.
        const double x0 = cx, ybot = cy + r * 0.85, ytop = cy - r * 0.85;
        c.line(cx - r * 0.7, cy, cx + r * 0.7, cy, dim);
        c.line(x0, ytop, x0, ybot, m_colour, 1);
        auto blip = [&](double share, double height, double width) {
            const double y = ybot - (ybot - ytop) * share;
            const double hgt = height * r;
            std::vector<Point> left = {{int(x0), int(y - width * r)},
                                       {int(x0 - hgt), int(y)},
                                       {int(x0), int(y + width * r)}};
            std::vector<Point> right = {{int(x0), int(y - width * r)},
                                        {int(x0 + hgt), int(y)},
                                        {int(x0), int(y + width * r)}};
            c.polyline(left, m_colour, 1);
            c.polyline(right, m_colour, 1);
        };
        blip(0.02, 0.5, 0.05);
        for (int i = 0; i < 8; ++i) {
            const double q = hash01(m_seed + int(f.film_t * 12.5), i);
            blip(0.55 + 0.05 * i, 0.1 + 0.25 * q, 0.02);
        }
        if (m_show.at(f.t) > 0.5) {
            const double quiver = 0.9 + 0.1 * std::sin(f.film_t * 40);
            blip(m_target.at(f.t), 0.45 * quiver, 0.035);
            glow(c, x0, ybot - (ybot - ytop) * m_target.at(f.t), r * 0.15, m_colour, 0.4);
        }
    }

    std::string m_style;
    Motion m_x, m_y, m_r;
    double m_turn;
    Color m_colour;
    std::uint32_t m_seed;
    Motion m_target, m_bearing, m_show;
};

// The control centre's great situation map: a sheet of dark glass lit from behind, with the grid
// of squares and the coast written on it. The camera may move over it.
class GlassMap : public Layer {
public:
    explicit GlassMap(LayerParams& p)
        : m_x(p.motion("x", 0)),
          m_y(p.motion("y", 0)),
          m_zoom(p.motion("zoom", 1)),
          m_colour(p.colour("colour", rgb(30, 58, 80))),
          m_ink(p.colour("ink", rgb(170, 200, 210))) {}
    void paint(Canvas& c, const FrameTime& f) override {
        const double z = m_zoom.at(f.t), ox = m_x.at(f.t), oy = m_y.at(f.t);
        auto P = [&](double u, double v) {
            return Point{int(std::lround((u - ox) * z)), int(std::lround((v - oy) * z))};
        };
        c.fill_rect({0, 0, f.width, f.height}, m_colour);
        glow(c, f.width * 0.5, f.height * 0.45, f.width * 0.7, rgb(70, 110, 130), 0.3);
        const Color grid = with_alpha(m_ink, 70);
        for (int g = -10; g <= 40; ++g) {
            const Point a = P(g * 20.0, -200), b = P(g * 20.0, 800);
            c.line(a.x, a.y, b.x, b.y, grid);
            const Point d = P(-200, g * 20.0), e = P(800, g * 20.0);
            c.line(d.x, d.y, e.x, e.y, grid);
        }
        // The coast: the sea to the upper left, the land lower right.
        static constexpr double coast[][2] = {{0, 120},  {30, 112}, {52, 96},  {70, 92},  {84, 74},
                                              {102, 66}, {118, 48}, {140, 40}, {150, 22}, {170, 12},
                                              {196, 8},  {220, 0},  {260, -10}};
        std::vector<Point> line;
        for (const auto& pt : coast) line.push_back(P(pt[0], pt[1]));
        c.polyline(line, with_alpha(m_ink, 200), std::max(1, int(z)));
        // Square letters along the top edge.
        for (int g = 0; g < 12; ++g) {
            const Point a = P(g * 20.0 + 8, 2);
            c.fill_rect({a.x, a.y, std::max(1, int(z * 2)), std::max(1, int(z * 3))},
                        with_alpha(m_ink, 120));
        }
    }

private:
    Motion m_x, m_y, m_zoom;
    Color m_colour, m_ink;
};

// A plot on the map: a marker with its track, blinking when fresh.
class Marker : public Layer {
public:
    explicit Marker(LayerParams& p)
        : m_x(p.motion("x", 80)),
          m_y(p.motion("y", 70)),
          m_size(p.number("size", 4)),
          m_colour(p.colour("colour", rgb(220, 60, 40))),
          m_shape(p.word("shape", "arrow")),
          m_blink(p.number("blink", 0)),
          m_track(p.number("track", 1)),
          m_from(p.number("from", 0)) {
        if (m_shape != "arrow" && m_shape != "block" && m_shape != "light")
            p.fail("marker shape is arrow, block or light");
    }
    void paint(Canvas& c, const FrameTime& f) override {
        if (f.t < m_from) return;
        if (m_blink > 0 && std::fmod(f.t * m_blink, 1.0) > 0.6) return;
        const double x = m_x.at(f.t), y = m_y.at(f.t);
        if (m_track > 0)
            for (int i = 1; i <= 8; ++i) {
                const double t = f.t - i * 0.25;
                if (t < m_from) break;
                c.fill_circle(m_x.at(t), m_y.at(t), 1, with_alpha(m_colour, 200 - i * 20));
            }
        if (m_shape == "arrow") {
            const double dx = x - m_x.at(f.t - 0.2), dy = y - m_y.at(f.t - 0.2);
            const double a = (std::abs(dx) + std::abs(dy) > 0.01) ? std::atan2(dy, dx) : 0.0;
            auto R = [&](double u, double v) {
                return Point{int(std::lround(x + (u * std::cos(a) - v * std::sin(a)) * m_size)),
                             int(std::lround(y + (u * std::sin(a) + v * std::cos(a)) * m_size))};
            };
            std::vector<Point> arrow = {R(1.2, 0), R(-0.8, -0.8), R(-0.4, 0), R(-0.8, 0.8)};
            c.fill_polygon(arrow, m_colour);
        } else if (m_shape == "block") {
            c.fill_rect(
                {int(x - m_size), int(y - m_size * 0.6), int(m_size * 2), int(m_size * 1.2)},
                m_colour);
            c.draw_rect(
                {int(x - m_size), int(y - m_size * 0.6), int(m_size * 2), int(m_size * 1.2)},
                rgb(20, 20, 20));
        } else {
            glow(c, x, y, m_size * 2, m_colour, 0.6);
            c.fill_circle(x, y, m_size * 0.5, m_colour);
        }
    }

private:
    Motion m_x, m_y;
    double m_size;
    Color m_colour;
    std::string m_shape;
    double m_blink, m_track, m_from;
};

}  // namespace

std::unique_ptr<Layer> make_instrument_layer(const std::string& kind, LayerParams& p) {
    if (kind == "scope") return std::make_unique<Scope>(p);
    if (kind == "glassmap") return std::make_unique<GlassMap>(p);
    if (kind == "marker") return std::make_unique<Marker>(p);
    return nullptr;
}

}  // namespace films
