// What stands on the ground: rows of airfield lights, radar dishes, flak guns, and the sides'
// markings for the title.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "paint.h"
#include "symbols.h"

namespace films {
namespace {

constexpr double kPi = std::numbers::pi;

// A row of lights along a line seen side on, sliding past as the camera or the aircraft moves.
class Lights : public Layer {
public:
    explicit Lights(LayerParams& p)
        : m_y(p.motion("y", 110)),
          m_x(p.motion("x", 0)),
          m_spacing(p.number("spacing", 24)),
          m_size(p.number("size", 1.2)),
          m_colour(p.colour("colour", rgb(255, 226, 150))),
          m_alpha(p.motion("alpha", 1)) {}
    void paint(Canvas& c, const FrameTime& f) override {
        const double y = m_y.at(f.t), shift = std::fmod(m_x.at(f.t), m_spacing);
        const double a = std::clamp(m_alpha.at(f.t), 0.0, 1.0);
        for (double x = shift - m_spacing; x < f.width + m_spacing; x += m_spacing) {
            glow(c, x, y, m_size * 4, m_colour, 0.45 * a);
            c.fill_circle(x, y, m_size, with_alpha(m_colour, int(255 * a)));
        }
    }

private:
    Motion m_y, m_x;
    double m_spacing, m_size;
    Color m_colour;
    Motion m_alpha;
};

// A ground radar's dish on its pedestal, turning (its rim narrows as it turns side on).
class Dish : public Layer {
public:
    explicit Dish(LayerParams& p)
        : m_x(p.motion("x", 82)),
          m_y(p.motion("y", 120)),
          m_size(p.motion("size", 60)),
          m_turn(p.motion("turn", 0)),
          m_tilt(p.number("tilt", 20)),
          m_colour(p.colour("colour", rgb(16, 18, 20))),
          m_rim(p.colour("rim", rgb(110, 120, 130))) {}
    void paint(Canvas& c, const FrameTime& f) override {
        const double x = m_x.at(f.t), base = m_y.at(f.t), s = m_size.at(f.t);
        const double turn = m_turn.at(f.t) * kPi / 180;
        // Pedestal and cabin.
        std::vector<Point> stand = {{int(x - s * 0.3), int(base)}, {int(x - s * 0.08), int(base - s * 0.55)},
                                    {int(x + s * 0.08), int(base - s * 0.55)}, {int(x + s * 0.3), int(base)}};
        c.fill_polygon(stand, m_colour);
        c.fill_rect({int(x - s * 0.16), int(base - s * 0.7), int(s * 0.32), int(s * 0.2)}, m_colour);
        // The dish: an ellipse whose width follows the turn, lit on the moon's side.
        const double cy = base - s * 1.05;
        const double rw = std::max(2.0, s * 0.55 * std::abs(std::cos(turn)));
        const double rh = s * 0.55;
        c.fill_ellipse({int(x - rw), int(cy - rh), int(2 * rw), int(2 * rh)}, m_rim);
        c.fill_ellipse({int(x - rw * 0.88), int(cy - rh * 0.9), int(2 * rw * 0.88), int(2 * rh * 0.9)},
                       m_colour);
        // Ribs and the feed at the focus.
        for (int i = -2; i <= 2; ++i) {
            const double yy = cy + i * rh * 0.35;
            const double half = rw * std::sqrt(std::max(0.0, 1.0 - (i * 0.35) * (i * 0.35)));
            c.line(x - half * 0.85, yy, x + half * 0.85, yy, with_alpha(m_rim, 90));
        }
        const double feed = s * 0.4 * std::sin(turn) * (m_tilt > 0 ? 1 : 1);
        c.line(x, cy, x + feed, cy - s * 0.1, m_rim, std::max(1, int(s / 40)));
        c.fill_circle(x + feed, cy - s * 0.1, std::max(1.0, s * 0.04), m_rim);
    }

private:
    Motion m_x, m_y, m_size, m_turn;
    double m_tilt;
    Color m_colour, m_rim;
};

// A flak gun's barrel on its mount, recoiling with a muzzle flash at each round.
class Gun : public Layer {
public:
    explicit Gun(LayerParams& p)
        : m_x(p.motion("x", 82)),
          m_y(p.motion("y", 130)),
          m_size(p.motion("size", 30)),
          m_angle(p.motion("angle", 60)),
          m_every(p.number("every", 0.8)),
          m_offset(p.number("offset", 0)),
          m_colour(p.colour("colour", rgb(14, 15, 16))) {}
    void paint(Canvas& c, const FrameTime& f) override {
        const double x = m_x.at(f.t), y = m_y.at(f.t), s = m_size.at(f.t);
        const double a = m_angle.at(f.t) * kPi / 180;
        const double phase = std::fmod(f.t + m_offset + 10 * m_every, m_every) / m_every;
        const double recoil = phase < 0.15 ? (0.15 - phase) / 0.15 * s * 0.12 : 0.0;
        // Mount and shield.
        std::vector<Point> mount = {{int(x - s * 0.5), int(y)}, {int(x - s * 0.3), int(y - s * 0.25)},
                                    {int(x + s * 0.3), int(y - s * 0.25)}, {int(x + s * 0.5), int(y)}};
        c.fill_polygon(mount, m_colour);
        const double px = x, py = y - s * 0.25;
        const double len = s * 0.95 - recoil;
        const double tx = px + std::cos(a) * len, ty = py - std::sin(a) * len;
        c.line(px, py, tx, ty, m_colour, std::max(2, int(s * 0.09)));
        c.fill_circle(px, py, s * 0.14, m_colour);
        if (phase < 0.08) {
            glow(c, tx, ty, s * 0.6, rgb(255, 210, 130), 0.9);
            glow(c, x, y - s * 0.2, s * 1.5, rgb(255, 190, 110), 0.25);
        }
    }

private:
    Motion m_x, m_y, m_size, m_angle;
    double m_every, m_offset;
    Color m_colour;
};

// A side's marking: the roundel or the cross (never anything else), as the title shows them.
class Emblem : public Layer {
public:
    explicit Emblem(LayerParams& p)
        : m_kind(p.word("kind", "roundel")),
          m_x(p.motion("x", 82)),
          m_y(p.motion("y", 70)),
          m_size(int(p.number("size", 40))),
          m_alpha(p.motion("alpha", 1)) {
        if (m_kind != "roundel" && m_kind != "cross") p.fail("emblem kind is roundel or cross");
        m_picture = Bitmap(m_size, m_size);
        Canvas pc(m_picture);
        if (m_kind == "roundel") pictures::draw_roundel(pc, {0, 0, m_size, m_size}, true);
        else pictures::draw_cross(pc, {0, 0, m_size, m_size});
    }
    void paint(Canvas& c, const FrameTime& f) override {
        blit_rotated(c, m_picture, m_x.at(f.t), m_y.at(f.t), 0.0, false,
                     std::clamp(m_alpha.at(f.t), 0.0, 1.0));
    }

private:
    std::string m_kind;
    Motion m_x, m_y;
    int m_size;
    Motion m_alpha;
    Bitmap m_picture;
};

}  // namespace

std::unique_ptr<Layer> make_ground_layer(const std::string& kind, LayerParams& p) {
    if (kind == "lights") return std::make_unique<Lights>(p);
    if (kind == "dish") return std::make_unique<Dish>(p);
    if (kind == "gun") return std::make_unique<Gun>(p);
    if (kind == "emblem") return std::make_unique<Emblem>(p);
    return nullptr;
}

}  // namespace films
