// The aircraft and what they do: side views and views from below, exhaust and smoke trails,
// tracer, flak bursts, explosions, falling bombs, and the turret or cockpit framing the view.
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "art.h"
#include "paint.h"

namespace films {
namespace {

constexpr double kPi = std::numbers::pi;

struct TypeInfo {
    int base_type;
    bool british;
    bool bomber;
    int engines;
    double span;    // wing span against length, for the view from below
    bool twin_fin;  // the view from below shows two fins' tailplane ends
};

const std::map<std::string, TypeInfo>& types() {
    static const std::map<std::string, TypeInfo> table = {
        {"wellington", {1, true, true, 2, 1.3, false}},
        {"stirling", {2, true, true, 4, 1.2, false}},
        {"halifax", {3, true, true, 4, 1.3, true}},
        {"lancaster", {4, true, true, 4, 1.5, true}},
        {"mosquito", {5, true, false, 2, 1.3, false}},
        {"beaufighter", {6, true, false, 2, 1.35, false}},
        {"bf110", {10, false, false, 2, 1.3, true}},
        {"ju88", {11, false, false, 2, 1.4, false}},
        {"he219", {12, false, false, 2, 1.2, true}},
        {"bf109", {14, false, false, 1, 1.1, false}},
        {"fw190", {15, false, false, 1, 1.1, false}},
    };
    return table;
}

const TypeInfo& type_of(const std::string& name, LayerParams& p) {
    const auto it = types().find(name);
    if (it == types().end()) p.fail("unknown aircraft type: " + name);
    return it->second;
}

// The side view as the pictures draw it, nose to the right, 120 x 32 in proportion.
Bitmap side_view(const TypeInfo& t, int width) {
    pictures::TableRow row = {{"base_type", std::to_string(t.base_type)},
                              {"side", t.british ? "1" : "2"},
                              {"category", t.bomber ? "3" : "2"},
                              {"ew", t.british ? "0" : "6"}};
    const int w = std::max(8, width), h = std::max(4, w * 32 / 120);
    return pictures::aircraft_picture(row, w, h);
}

// An aircraft seen side on: flying along, climbing, diving or falling, perhaps on fire.
class Plane : public Layer {
public:
    explicit Plane(LayerParams& p)
        : m_type(type_of(p.word("type", "lancaster"), p)),
          m_x(p.motion("x", 80)),
          m_y(p.motion("y", 70)),
          m_size(p.motion("size", 60)),
          m_angle(p.motion("angle", 0)),
          m_left(p.word("facing", "right") == "left"),
          m_alpha(p.motion("alpha", 1)),
          m_shade(p.motion("shade", 0)),
          m_exhaust(p.number("exhaust", 1)),
          m_fire(p.motion("fire", 0)),
          m_bob(p.number("bob", 0.6)) {}
    void paint(Canvas& c, const FrameTime& f) override {
        const int size = std::max(8, int(std::lround(m_size.at(f.t))));
        auto it = m_views.find(size);
        if (it == m_views.end()) it = m_views.emplace(size, side_view(m_type, size)).first;
        Bitmap view = it->second;
        const double shade = std::clamp(m_shade.at(f.t), 0.0, 1.0);
        if (shade > 0) {
            Canvas vc(view);
            for (int y = 0; y < view.height(); ++y)
                for (int x = 0; x < view.width(); ++x) {
                    Color px = view.pixel(x, y);
                    if (px.a == 0) continue;
                    Color dark = mix(px, rgb(6, 7, 10), shade);
                    dark.a = px.a;
                    view.set_pixel(x, y, dark);
                }
        }
        const double x = m_x.at(f.t);
        const double y = m_y.at(f.t) + m_bob * std::sin(f.film_t * 2.1 + size);
        const double angle = m_angle.at(f.t);
        blit_rotated(c, view, x, y, m_left ? -angle : angle, m_left, m_alpha.at(f.t));
        const double dir = m_left ? -1.0 : 1.0;
        const double a = angle * kPi / 180.0;
        // Points along the wing, a share of the length from the centre toward the nose.
        auto along = [&](double share, double up) {
            const double dx = share * size * dir, dy = -up * size;
            return std::pair{x + dx * std::cos(a) + dy * std::sin(a) * dir,
                             y - dx * std::sin(a) * dir + dy * std::cos(a)};
        };
        if (m_exhaust > 0) {
            const auto [ex, ey] = along(0.08, 0.01);
            glow(c, ex, ey, std::max(1.5, size * 0.05), rgb(255, 150, 60),
                 0.5 * m_exhaust * (0.8 + 0.2 * std::sin(f.film_t * 31)));
        }
        const double fire = m_fire.at(f.t);
        if (fire > 0.01) {
            const auto [fx, fy] = along(0.1, 0.0);
            for (int i = 0; i < 6; ++i) {
                const double back = (i + std::fmod(f.film_t * 6, 1.0)) * size * 0.06 * fire;
                const double r = size * 0.05 * fire * (1.0 + i * 0.35);
                c.fill_circle(fx - back * dir * std::cos(a),
                              fy + back * std::sin(a) * dir - i * 0.3, r,
                              with_alpha(mix(rgb(255, 220, 120), rgb(220, 60, 20), i / 5.0),
                                         int(220 - i * 25)));
            }
            glow(c, fx, fy, size * 0.3 * fire, rgb(255, 140, 40), 0.4);
        }
    }

private:
    const TypeInfo& m_type;
    Motion m_x, m_y, m_size, m_angle;
    bool m_left;
    Motion m_alpha, m_shade;
    double m_exhaust;
    Motion m_fire;
    double m_bob;
    std::map<int, Bitmap> m_views;
};

// An aircraft seen from straight below (or above): wings, engines, tailplane, a dark shape
// against the moonlit sky. Heading 0 points up the frame.
class Below : public Layer {
public:
    explicit Below(LayerParams& p)
        : m_type(type_of(p.word("type", "lancaster"), p)),
          m_x(p.motion("x", 82)),
          m_y(p.motion("y", 60)),
          m_size(p.motion("size", 80)),
          m_heading(p.motion("heading", 0)),
          m_colour(p.colour("colour", rgb(16, 16, 18))),
          m_rim(p.colour("rim", rgb(80, 84, 96))),
          m_exhaust(p.number("exhaust", 1)),
          m_fire(p.motion("fire", 0)) {}
    void paint(Canvas& c, const FrameTime& f) override {
        const double cx = m_x.at(f.t), cy = m_y.at(f.t), len = m_size.at(f.t);
        const double h = m_heading.at(f.t) * kPi / 180.0;
        const double span = len * m_type.span;
        // Unit coordinates: x across (span 1 = len), y along, nose at -0.5.
        auto P = [&](double u, double v) {
            const double px = u * len, py = v * len;
            return Point{int(std::lround(cx + px * std::cos(h) - py * std::sin(h))),
                         int(std::lround(cy + px * std::sin(h) + py * std::cos(h)))};
        };
        const double s = span / len / 2;
        auto shape = [&](Color col, double grow) {
            std::vector<Point> wing = {P(-s - grow, 0.02),        P(-s * 0.95, -0.04 - grow),
                                       P(-0.05, -0.1 - grow),     P(0.05, -0.1 - grow),
                                       P(s * 0.95, -0.04 - grow), P(s + grow, 0.02),
                                       P(0.05, 0.06 + grow),      P(-0.05, 0.06 + grow)};
            c.fill_polygon(wing, col);
            std::vector<Point> body = {P(0, -0.5 - grow),           P(0.055 + grow, -0.4),
                                       P(0.05 + grow, 0.2),         P(0.02 + grow, 0.5 + grow),
                                       P(-0.02 - grow, 0.5 + grow), P(-0.05 - grow, 0.2),
                                       P(-0.055 - grow, -0.4)};
            c.fill_polygon(body, col);
            const double t = m_type.twin_fin ? 0.2 : 0.16;
            std::vector<Point> tail = {P(-t - grow, 0.46), P(-t * 0.9, 0.38 - grow),
                                       P(t * 0.9, 0.38 - grow), P(t + grow, 0.46),
                                       P(0, 0.48 + grow)};
            c.fill_polygon(tail, col);
            const int n = m_type.engines;
            for (int i = 0; i < n; ++i) {
                const double u = n == 1   ? 0.0
                                 : n == 2 ? (i == 0 ? -0.17 : 0.17)
                                          : (-0.36 + 0.24 * i + (i >= 2 ? 0.0 : 0.0));
                if (n == 1) continue;
                const double uu = n == 4 ? (i < 2 ? -0.34 + 0.16 * i : 0.18 + 0.16 * (i - 2)) : u;
                std::vector<Point> nac = {P(uu - 0.025 - grow, -0.22 - grow),
                                          P(uu + 0.025 + grow, -0.22 - grow),
                                          P(uu + 0.03 + grow, 0.05), P(uu - 0.03 - grow, 0.05)};
                c.fill_polygon(nac, col);
            }
        };
        shape(m_rim, 0.012);
        shape(m_colour, 0.0);
        if (m_exhaust > 0 && m_type.engines > 1)
            for (int i = 0; i < m_type.engines; ++i) {
                const int n = m_type.engines;
                const double uu = n == 4 ? (i < 2 ? -0.34 + 0.16 * i : 0.18 + 0.16 * (i - 2))
                                         : (i == 0 ? -0.17 : 0.17);
                const Point e = P(uu, 0.03);
                glow(c, e.x, e.y, std::max(1.5, len * 0.03), rgb(255, 140, 60),
                     0.6 * m_exhaust * (0.8 + 0.2 * std::sin(f.film_t * 27 + i)));
            }
        // A wing on fire between the engines: flames streaming back past the tail.
        const double fire = std::clamp(m_fire.at(f.t), 0.0, 2.0);
        if (fire > 0.01) {
            const double u = m_type.engines == 4 ? -0.26 : -0.17;
            const Point root = P(u, -0.02);
            glow(c, root.x, root.y, len * 0.35 * fire, rgb(255, 140, 40), 0.45);
            for (int i = 7; i >= 0; --i) {
                const double back = (i + std::fmod(f.film_t * 7, 1.0)) * 0.07 * fire;
                const double wob = 0.015 * std::sin(f.film_t * 13 + i * 1.7);
                const Point q = P(u + wob, -0.02 + back);
                const double r = len * 0.03 * fire * (1.0 + i * 0.3);
                c.fill_circle(q.x, q.y, r,
                              with_alpha(mix(rgb(255, 226, 130), rgb(200, 50, 16), i / 7.0),
                                         int(235 - i * 22)));
            }
        }
    }

private:
    const TypeInfo& m_type;
    Motion m_x, m_y, m_size, m_heading;
    Color m_colour, m_rim;
    double m_exhaust;
    Motion m_fire;
};

// Smoke or fire left behind along a path: puffs at where the path was a moment ago.
class Trail : public Layer {
public:
    explicit Trail(LayerParams& p)
        : m_x(p.motion("x", 80)),
          m_y(p.motion("y", 70)),
          m_length(p.number("length", 1.2)),
          m_size(p.number("size", 3)),
          m_colour(p.colour("colour", rgb(58, 54, 52))),
          m_fire(p.number("fire", 0)),
          m_from(p.number("from", 0)) {}
    void paint(Canvas& c, const FrameTime& f) override {
        if (f.t < m_from) return;
        const int puffs = 24;
        for (int i = puffs - 1; i >= 0; --i) {
            const double back = m_length * i / puffs;
            const double t = f.t - back;
            if (t < m_from) continue;
            const double age = back / m_length;
            const double r = m_size * (0.6 + 2.2 * age);
            const double x = m_x.at(t), y = m_y.at(t) - age * m_size * 2;
            c.fill_circle(x, y, r, with_alpha(m_colour, int(170 * (1 - age))));
            if (m_fire > 0 && age < 0.35)
                c.fill_circle(x, y, r * 0.7,
                              with_alpha(mix(rgb(255, 210, 100), rgb(220, 60, 20), age / 0.35),
                                         int(230 * m_fire * (1 - age / 0.35))));
        }
    }

private:
    Motion m_x, m_y;
    double m_length, m_size;
    Color m_colour;
    double m_fire, m_from;
};

// Streams of tracer from one point to another: dashes running along the line while firing.
class Tracer : public Layer {
public:
    explicit Tracer(LayerParams& p)
        : m_x1(p.motion("x1", 0)),
          m_y1(p.motion("y1", 140)),
          m_x2(p.motion("x2", 80)),
          m_y2(p.motion("y2", 60)),
          m_from(p.number("from", 0)),
          m_until(p.number("until", 1e9)),
          m_rate(p.number("rate", 8)),
          m_speed(p.number("speed", 2.5)),
          m_colour(p.colour("colour", rgb(255, 214, 120))),
          m_guns(int(p.number("guns", 1))),
          m_spread(p.number("spread", 3)),
          m_flash(p.number("flash", 1)) {}
    void paint(Canvas& c, const FrameTime& f) override {
        // Rounds fired up to `until` keep flying after it.
        const double flight = 1.0 / m_speed;
        const int first = int(std::ceil(std::max(m_from, f.t - flight) * m_rate));
        const int last = int(std::floor(std::min(m_until, f.t) * m_rate));
        for (int g = 0; g < m_guns; ++g) {
            const double off = (g - (m_guns - 1) / 2.0) * m_spread;
            for (int k = first; k <= last; ++k) {
                const double shot = k / m_rate;
                const double u = (f.t - shot) * m_speed;
                if (u < 0 || u > 1) continue;
                const double x1 = m_x1.at(shot) + off, y1 = m_y1.at(shot);
                const double x2 = m_x2.at(shot) + off * 0.3, y2 = m_y2.at(shot);
                const double dx = x2 - x1, dy = y2 - y1;
                const double len = std::hypot(dx, dy);
                if (len < 1) continue;
                const double dash = std::min(0.08, 6.0 / len);
                const double ua = std::max(0.0, u - dash);
                c.line(x1 + dx * ua, y1 + dy * ua, x1 + dx * u, y1 + dy * u, m_colour, 1);
                glow(c, x1 + dx * u, y1 + dy * u, 2.5, m_colour, 0.35);
            }
            if (m_flash > 0 && f.t >= m_from && f.t <= m_until &&
                std::fmod(f.t * m_rate, 1.0) < 0.5)
                glow(c, m_x1.at(f.t) + off, m_y1.at(f.t), 5 * m_flash, rgb(255, 230, 160), 0.7);
        }
    }

private:
    Motion m_x1, m_y1, m_x2, m_y2;
    double m_from, m_until, m_rate, m_speed;
    Color m_colour;
    int m_guns;
    double m_spread, m_flash;
};

// Flak: shells bursting at repeatable random places and times over an area, each a flash then a
// dark puff drifting and thinning.
class Flak : public Layer {
public:
    explicit Flak(LayerParams& p)
        : m_x(p.number("x", 0)),
          m_y(p.number("y", 0)),
          m_w(p.number("w", 164)),
          m_h(p.number("h", 80)),
          m_rate(p.motion("rate", 3)),
          m_size(p.number("size", 4)),
          m_seed(std::uint32_t(p.number("seed", 1))) {}
    void paint(Canvas& c, const FrameTime& f) override {
        const double life = 1.6;
        const int slots = 40;
        for (int k = 0; k < slots; ++k) {
            // Each slot bursts once per cycle at its own offset; the rate thins the slots used.
            const double cycle = slots / std::max(0.1, m_rate.at(f.t));
            const double start = hash01(m_seed, k) * cycle;
            const double phase = std::fmod(f.t - start + 100 * cycle, cycle);
            if (phase > life || f.t < start) continue;
            const int round = int(std::floor((f.t - start) / cycle));
            const double x = m_x + hash01(m_seed + round * 31, 2 * k) * m_w;
            const double y = m_y + hash01(m_seed + round * 31, 2 * k + 1) * m_h;
            const double r = m_size * (0.6 + 0.8 * hash01(m_seed, k + 500));
            if (phase < 0.12) {
                glow(c, x, y, r * 4, rgb(255, 210, 140), 0.8 * (1 - phase / 0.12));
                c.fill_circle(x, y, r * 0.8, rgb(255, 240, 200));
            }
            const double age = phase / life;
            c.fill_circle(x + age * 3, y - age * 2, r * (0.8 + age),
                          with_alpha(rgb(40, 38, 40), int(200 * (1 - age))));
        }
    }

private:
    double m_x, m_y, m_w, m_h;
    Motion m_rate;
    double m_size;
    std::uint32_t m_seed;
};

// A burst of fire at a moment: flash, fireball, smoke, from the pictures' explosion frames.
class Explosion : public Layer {
public:
    explicit Explosion(LayerParams& p)
        : m_x(p.motion("x", 82)),
          m_y(p.motion("y", 70)),
          m_at(p.number("at", 0)),
          m_size(int(p.number("size", 40))),
          m_duration(p.number("duration", 1.0)) {
        for (int i = 1; i <= 9; ++i)
            m_frames.push_back(pictures::explosion_frame(i, m_size, m_size));
    }
    void paint(Canvas& c, const FrameTime& f) override {
        const double u = (f.t - m_at) / m_duration;
        if (u < 0 || u >= 1) return;
        const int frame = std::clamp(int(u * 9), 0, 8);
        const double x = m_x.at(f.t), y = m_y.at(f.t);
        if (u < 0.3) glow(c, x, y, m_size * 1.5, rgb(255, 200, 120), 0.6 * (1 - u / 0.3));
        c.blit(m_frames[size_t(frame)], int(x - m_size / 2.0), int(y - m_size / 2.0));
    }

private:
    Motion m_x, m_y;
    double m_at;
    int m_size;
    double m_duration;
    std::vector<Bitmap> m_frames;
};

// A stick of bombs dropping from a moving bomb bay, falling away and shrinking.
class Bombs : public Layer {
public:
    explicit Bombs(LayerParams& p)
        : m_x(p.motion("x", 80)),
          m_y(p.motion("y", 40)),
          m_at(p.number("at", 0)),
          m_count(int(p.number("count", 6))),
          m_every(p.number("every", 0.25)),
          m_fall(p.number("fall", 40)),
          m_size(p.number("size", 6)) {}
    void paint(Canvas& c, const FrameTime& f) override {
        for (int i = 0; i < m_count; ++i) {
            const double drop = m_at + i * m_every;
            const double age = f.t - drop;
            if (age < 0) continue;
            const double depth = 1.0 + age * 1.2;  // farther away, smaller
            const double x = m_x.at(drop) + age * 4;
            const double y = m_y.at(drop) + m_fall * age * age / depth;
            const double s = m_size / depth;
            if (s < 0.7 || y > f.height + 10) continue;
            c.fill_ellipse({int(x - s * 0.35), int(y - s), int(std::max(1.0, s * 0.7)),
                            int(std::max(2.0, s * 2))},
                           rgb(20, 20, 20));
            c.fill_rect({int(x - s * 0.45), int(y - s * 1.1), int(std::max(1.0, s * 0.9)),
                         int(std::max(1.0, s * 0.3))},
                        rgb(36, 36, 34));
        }
    }

private:
    Motion m_x, m_y;
    double m_at;
    int m_count;
    double m_every, m_fall, m_size;
};

// What stands between the eye and the sky: a rear turret's ring and guns, a cockpit's frame.
class Frame : public Layer {
public:
    explicit Frame(LayerParams& p)
        : m_kind(p.word("kind", "turret")),
          m_colour(p.colour("colour", rgb(14, 14, 14))),
          m_recoil(p.number("recoil", 0)),
          m_from(p.number("from", 0)),
          m_until(p.number("until", 0)) {
        if (m_kind != "turret" && m_kind != "cockpit" && m_kind != "nose")
            p.fail("frame kind is turret, cockpit or nose");
    }
    void paint(Canvas& c, const FrameTime& f) override {
        const int w = f.width, h = f.height;
        const bool firing = f.t >= m_from && f.t < m_until;
        const double kick = firing ? m_recoil * (std::fmod(f.t * 16, 1.0) < 0.5 ? 1 : 0) : 0;
        if (m_kind == "turret") {
            // The perspex dome's frame and four guns pointing out of the bottom of the view.
            c.fill_rect({0, 0, w, h / 14}, m_colour);
            c.fill_rect({0, 0, w / 12, h}, m_colour);
            c.fill_rect({w - w / 12, 0, w / 12, h}, m_colour);
            c.line(w / 12.0, h * 0.35, w - w / 12.0, h * 0.35, with_alpha(m_colour, 200), 2);
            c.line(w / 2.0, h / 14.0, w / 2.0, h * 0.35, with_alpha(m_colour, 200), 2);
            for (int i = 0; i < 4; ++i) {
                const double gx = w * (0.3 + 0.13 * i + (i >= 2 ? 0.02 : -0.02));
                const double tip = h * 0.62 + kick * 2;
                std::vector<Point> gun = {{int(gx - w * 0.012), int(tip)},
                                          {int(gx + w * 0.012), int(tip)},
                                          {int(gx + w * 0.06 * (i - 1.5)), h},
                                          {int(gx + w * 0.06 * (i - 1.5) - w * 0.045), h}};
                c.fill_polygon(gun, m_colour);
                if (firing && std::fmod(f.t * 16 + i * 0.25, 1.0) < 0.45)
                    glow(c, gx, tip, w * 0.05, rgb(255, 220, 150), 0.9);
            }
            c.fill_rect({0, h - h / 10, w, h / 10}, m_colour);
        } else if (m_kind == "cockpit") {
            // A windscreen's frame: the bars and the panel's edge, dark against the sky.
            c.fill_rect({0, h - h / 5, w, h / 5}, m_colour);
            std::vector<Point> left = {{0, 0}, {w / 8, 0}, {w / 4, h - h / 5}, {0, h - h / 5}};
            std::vector<Point> right = {
                {w, 0}, {w - w / 8, 0}, {w - w / 4, h - h / 5}, {w, h - h / 5}};
            c.fill_polygon(left, m_colour);
            c.fill_polygon(right, m_colour);
            c.fill_rect({w / 2 - 1, 0, 2, h / 3}, with_alpha(m_colour, 220));
            c.fill_rect({0, 0, w, h / 20}, m_colour);
            // Dials glinting on the panel.
            for (int i = 0; i < 4; ++i)
                c.circle(w * (0.3 + 0.13 * i), h - h / 10.0, h / 28.0, rgb(70, 74, 70), 1);
        } else {
            // A bomber's nose glazing seen from inside: curved frames around the view.
            c.arc(w / 2.0, h * 1.6, h * 1.35, 0.0, kPi, m_colour, std::max(2, w / 30));
            c.fill_rect({0, h - h / 8, w, h / 8}, m_colour);
            c.line(w / 2.0, 0, w / 2.0, h, with_alpha(m_colour, 180), 2);
        }
    }

private:
    std::string m_kind;
    Color m_colour;
    double m_recoil, m_from, m_until;
};

}  // namespace

std::unique_ptr<Layer> make_air_layer(const std::string& kind, LayerParams& p) {
    if (kind == "plane") return std::make_unique<Plane>(p);
    if (kind == "below") return std::make_unique<Below>(p);
    if (kind == "trail") return std::make_unique<Trail>(p);
    if (kind == "tracer") return std::make_unique<Tracer>(p);
    if (kind == "flak") return std::make_unique<Flak>(p);
    if (kind == "explosion") return std::make_unique<Explosion>(p);
    if (kind == "bombs") return std::make_unique<Bombs>(p);
    if (kind == "frame") return std::make_unique<Frame>(p);
    return nullptr;
}

}  // namespace films
