// The world around the aircraft: sky, stars, moon, cloud, ground, airfields, cities, fire, light.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "paint.h"

namespace films {
namespace {

constexpr double kPi = std::numbers::pi;

// A gradient from `top` to `bottom` down to the horizon, `bottom` below it.
class Sky : public Layer {
public:
    explicit Sky(LayerParams& p)
        : m_top(p.colour("top", rgb(8, 10, 22))),
          m_bottom(p.colour("bottom", rgb(40, 44, 66))),
          m_horizon(p.motion("horizon", -1)) {}
    void paint(Canvas& c, const FrameTime& f) override {
        double h = m_horizon.at(f.t);
        if (h < 0) h = f.height;
        for (int y = 0; y < f.height; ++y) {
            const double t = std::clamp(y / std::max(1.0, h), 0.0, 1.0);
            c.fill_rect({0, y, f.width, 1}, mix(m_top, m_bottom, t));
        }
    }

private:
    Color m_top, m_bottom;
    Motion m_horizon;
};

class Stars : public Layer {
public:
    explicit Stars(LayerParams& p)
        : m_count(int(p.number("count", 40))),
          m_seed(std::uint32_t(p.number("seed", 1))),
          m_below(p.motion("below", 0.6)),
          m_x(p.motion("x", 0)),
          m_alpha(p.motion("alpha", 1)) {}
    void paint(Canvas& c, const FrameTime& f) override {
        const double limit = m_below.at(f.t) * f.height;
        const double shift = m_x.at(f.t);
        for (int i = 0; i < m_count; ++i) {
            const double x =
                std::fmod(hash01(m_seed, 3 * i) * f.width + shift + 10 * f.width, double(f.width));
            const double y = hash01(m_seed, 3 * i + 1) * limit;
            const double twinkle = 0.6 + 0.4 * std::sin(f.film_t * 5 + i);
            const double bright = (0.3 + 0.7 * hash01(m_seed, 3 * i + 2)) * twinkle;
            c.pset(int(x), int(y),
                   with_alpha(rgb(235, 235, 220), int(255 * bright * m_alpha.at(f.t))));
        }
    }

private:
    int m_count;
    std::uint32_t m_seed;
    Motion m_below, m_x, m_alpha;
};

class Moon : public Layer {
public:
    explicit Moon(LayerParams& p)
        : m_x(p.motion("x", 120)),
          m_y(p.motion("y", 24)),
          m_r(p.motion("r", 8)),
          m_colour(p.colour("colour", rgb(236, 232, 206))),
          m_halo(p.number("halo", 0.35)) {}
    void paint(Canvas& c, const FrameTime& f) override {
        const double x = m_x.at(f.t), y = m_y.at(f.t), r = m_r.at(f.t);
        glow(c, x, y, r * 5, m_colour, m_halo * 0.5);
        c.fill_circle(x, y, r, m_colour);
        // Grey seas on the face.
        c.fill_circle(x - r * 0.3, y - r * 0.2, r * 0.28, with_alpha(rgb(170, 170, 150), 120));
        c.fill_circle(x + r * 0.25, y + r * 0.3, r * 0.2, with_alpha(rgb(170, 170, 150), 100));
    }

private:
    Motion m_x, m_y, m_r;
    Color m_colour;
    double m_halo;
};

class Glow : public Layer {
public:
    explicit Glow(LayerParams& p)
        : m_x(p.motion("x", 80)),
          m_y(p.motion("y", 70)),
          m_r(p.motion("r", 30)),
          m_alpha(p.motion("alpha", 0.5)),
          m_colour(p.colour("colour", rgb(255, 150, 40))),
          m_flicker(p.number("flicker", 0)) {}
    void paint(Canvas& c, const FrameTime& f) override {
        const double flick =
            1.0 - m_flicker * (0.5 + 0.5 * std::sin(f.film_t * 23) * std::sin(f.film_t * 7.3));
        glow(c, m_x.at(f.t), m_y.at(f.t), m_r.at(f.t), m_colour, m_alpha.at(f.t) * flick);
    }

private:
    Motion m_x, m_y, m_r, m_alpha;
    Color m_colour;
    double m_flicker;
};

// A bank of cloud: soft overlapping puffs along a band, their tops lit from above by the moon.
class Cloud : public Layer {
public:
    explicit Cloud(LayerParams& p)
        : m_y(p.motion("y", 100)),
          m_h(p.motion("h", 20)),
          m_x(p.motion("x", 0)),
          m_alpha(p.motion("alpha", 0.85)),
          m_colour(p.colour("colour", rgb(54, 60, 78))),
          m_light(p.colour("light", rgb(150, 156, 170))),
          m_seed(std::uint32_t(p.number("seed", 1))),
          m_puff(p.number("puff", 14)),
          m_fill(p.number("fill", 1)) {}
    void paint(Canvas& c, const FrameTime& f) override {
        const double y = m_y.at(f.t), h = m_h.at(f.t), shift = m_x.at(f.t);
        const int alpha = int(255 * std::clamp(m_alpha.at(f.t), 0.0, 1.0));
        const double period = f.width + 4 * m_puff;
        const int n = std::max(4, int(period / m_puff * 1.6));
        // Body below the puffs reaches the bottom of the frame when `fill` says so.
        if (m_fill > 0)
            c.fill_rect({0, int(y + h * 0.5), f.width, f.height}, with_alpha(m_colour, alpha));
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i < n; ++i) {
                const double base = hash01(m_seed, 4 * i) * period;
                const double x = std::fmod(base + shift + 100 * period, period) - 2 * m_puff;
                const double py = y + (hash01(m_seed, 4 * i + 1) - 0.5) * h;
                const double r = m_puff * (0.6 + 0.8 * hash01(m_seed, 4 * i + 2));
                if (pass == 0) {
                    c.fill_ellipse({int(x - r * 1.5), int(py - r * 0.55), int(r * 3), int(r * 1.3)},
                                   with_alpha(mix(m_colour, m_light, 0.55), alpha));
                } else {
                    c.fill_ellipse(
                        {int(x - r * 1.4), int(py - r * 0.35), int(r * 2.8), int(r * 1.2)},
                        with_alpha(m_colour, alpha));
                }
            }
    }

private:
    Motion m_y, m_h, m_x, m_alpha;
    Color m_colour, m_light;
    std::uint32_t m_seed;
    double m_puff, m_fill;
};

class Ground : public Layer {
public:
    explicit Ground(LayerParams& p)
        : m_y(p.motion("y", 100)),
          m_near(p.colour("colour", rgb(22, 26, 18))),
          m_far(p.colour("far", rgb(44, 46, 40))) {}
    void paint(Canvas& c, const FrameTime& f) override {
        const int y0 = int(std::lround(m_y.at(f.t)));
        for (int y = std::max(0, y0); y < f.height; ++y) {
            const double t = std::pow(double(y - y0) / std::max(1, f.height - y0), 0.5);
            c.fill_rect({0, y, f.width, 1}, mix(m_far, m_near, t));
        }
    }

private:
    Motion m_y;
    Color m_near, m_far;
};

// A runway seen from the ground running away to the horizon, its flare path lights streaming past.
class Runway : public Layer {
public:
    explicit Runway(LayerParams& p)
        : m_horizon(p.motion("horizon", 90)),
          m_x(p.motion("x", 82)),
          m_width(p.motion("width", 120)),
          m_travel(p.motion("travel", 0)),
          m_colour(p.colour("colour", rgb(40, 40, 38))),
          m_lights(p.colour("lights", rgb(255, 226, 150))),
          m_spacing(p.number("spacing", 4)) {}
    void paint(Canvas& c, const FrameTime& f) override {
        const double hz = m_horizon.at(f.t), cx = m_x.at(f.t), w = m_width.at(f.t);
        const double depth = f.height - hz;
        if (depth <= 1) return;
        std::vector<Point> strip = {{int(cx - w * 0.02), int(hz)},
                                    {int(cx + w * 0.02), int(hz)},
                                    {int(cx + w / 2), f.height},
                                    {int(cx - w / 2), f.height}};
        c.fill_polygon(strip, m_colour);
        // Lights at distances d from the eye: screen offset below the horizon falls as 1 / d.
        const double travel = m_travel.at(f.t);
        for (int k = 0; k < 60; ++k) {
            double d = k * m_spacing - std::fmod(travel, m_spacing) + 1.0;
            if (d <= 0.9) continue;
            const double s = 1.0 / d;
            const double y = hz + depth * s;
            const double half = w / 2 * s + w * 0.02 * (1 - s);
            const double r = std::max(0.6, 2.2 * s * w / 120);
            for (int side : {-1, 1}) {
                const double x = cx + side * half;
                glow(c, x, y, r * 3, m_lights, 0.35);
                c.fill_circle(x, y, r, m_lights);
            }
        }
    }

private:
    Motion m_horizon, m_x, m_width, m_travel;
    Color m_colour, m_lights;
    double m_spacing;
};

// A row of buildings, hangars or trees standing on a line, as black shapes against the sky.
class Skyline : public Layer {
public:
    explicit Skyline(LayerParams& p)
        : m_kind(p.word("kind", "city")),
          m_y(p.motion("y", 100)),
          m_x(p.motion("x", 0)),
          m_scale(p.motion("scale", 1)),
          m_colour(p.colour("colour", rgb(12, 12, 14))),
          m_windows(p.number("windows", 0)),
          m_fire(p.motion("fire", 0)),
          m_seed(std::uint32_t(p.number("seed", 1))) {
        if (m_kind != "city" && m_kind != "airfield" && m_kind != "trees")
            p.fail("skyline kind is city, airfield or trees");
    }
    void paint(Canvas& c, const FrameTime& f) override {
        const double base = m_y.at(f.t), s = m_scale.at(f.t), shift = m_x.at(f.t);
        const double fire = m_fire.at(f.t);
        double x = -20 + std::fmod(shift, 40.0);
        for (int i = 0; x < f.width + 20; ++i) {
            const double r1 = hash01(m_seed, 5 * i), r2 = hash01(m_seed, 5 * i + 1);
            double w = 0, h = 0;
            if (m_kind == "city") {
                w = (6 + 10 * r1) * s;
                h = (5 + 16 * r2) * s;
                c.fill_rect({int(x), int(base - h), int(w) + 1, int(h) + 1}, m_colour);
                // Pitched roofs, a spire now and then.
                if (hash01(m_seed, 5 * i + 2) < 0.5) {
                    std::vector<Point> roof = {{int(x), int(base - h)},
                                               {int(x + w / 2), int(base - h - w * 0.4)},
                                               {int(x + w), int(base - h)}};
                    c.fill_polygon(roof, m_colour);
                }
                if (hash01(m_seed, 5 * i + 3) < 0.08) {
                    std::vector<Point> spire = {{int(x + w * 0.3), int(base - h)},
                                                {int(x + w / 2), int(base - h - 22 * s)},
                                                {int(x + w * 0.7), int(base - h)}};
                    c.fill_polygon(spire, m_colour);
                }
                for (int k = 0; k < int(w * h / 18); ++k) {
                    const double lit = hash01(m_seed * 7 + i, k);
                    if (lit > m_windows + fire * 0.5) continue;
                    const int wx = int(x + 1 + hash01(m_seed + i, 2 * k) * (w - 2));
                    const int wy = int(base - h + 2 + hash01(m_seed + i, 2 * k + 1) * (h - 3));
                    const Color lamp = fire > 0 ? mix(rgb(255, 200, 90), rgb(255, 90, 20),
                                                      hash01(i, k + int(f.film_t * 8)))
                                                : rgb(220, 190, 120);
                    c.pset(wx, wy, lamp);
                }
            } else if (m_kind == "airfield") {
                w = (18 + 20 * r1) * s;
                h = (6 + 6 * r2) * s;
                if (hash01(m_seed, 5 * i + 2) < 0.6) {
                    // A hangar's curved roof standing on the line.
                    std::vector<Point> roof;
                    for (int k = 0; k <= 12; ++k) {
                        const double a = kPi * k / 12;
                        roof.push_back({int(x + w / 2 - std::cos(a) * w / 2),
                                        int(base - std::sin(a) * h * 1.6)});
                    }
                    c.fill_polygon(roof, m_colour);
                } else if (hash01(m_seed, 5 * i + 3) < 0.3) {
                    // The control tower.
                    c.fill_rect(
                        {int(x + w * 0.3), int(base - h * 1.8), int(w * 0.35), int(h * 1.8)},
                        m_colour);
                    c.fill_rect({int(x + w * 0.25), int(base - h * 1.9), int(w * 0.45), 2},
                                m_colour);
                } else {
                    c.fill_rect({int(x), int(base - h * 0.7), int(w * 0.6), int(h * 0.7) + 1},
                                m_colour);
                }
            } else {
                w = (5 + 9 * r1) * s;
                h = (6 + 10 * r2) * s;
                c.fill_ellipse({int(x - w * 0.3), int(base - h), int(w * 1.6), int(h * 1.2)},
                               m_colour);
            }
            x += w + (m_kind == "city" ? 0.0 : (4 + 20 * hash01(m_seed, 5 * i + 4)) * s);
        }
        c.fill_rect({0, int(base), f.width, 2}, m_colour);
    }

private:
    std::string m_kind;
    Motion m_y, m_x, m_scale;
    Color m_colour;
    double m_windows;
    Motion m_fire;
    std::uint32_t m_seed;
};

// Flames licking up from a line, with a glow above and smoke drifting off.
class Fire : public Layer {
public:
    explicit Fire(LayerParams& p)
        : m_x(p.motion("x", 82)),
          m_y(p.motion("y", 110)),
          m_w(p.motion("w", 40)),
          m_h(p.motion("h", 24)),
          m_strength(p.motion("strength", 1)),
          m_smoke(p.number("smoke", 1)),
          m_seed(std::uint32_t(p.number("seed", 1))) {}
    void paint(Canvas& c, const FrameTime& f) override {
        const double x0 = m_x.at(f.t), y0 = m_y.at(f.t), w = m_w.at(f.t), h = m_h.at(f.t);
        const double s = std::clamp(m_strength.at(f.t), 0.0, 2.0);
        if (s <= 0.01 || w <= 0) return;
        glow(c, x0, y0 - h * 0.4, std::max(w, h) * 0.9, rgb(255, 120, 30), 0.35 * s);
        const int tongues = std::max(3, int(w / 3));
        // Smoke first so the flames stand in front of it.
        if (m_smoke > 0)
            for (int i = 0; i < tongues; ++i) {
                const double life = std::fmod(f.film_t * 0.35 + hash01(m_seed, i), 1.0);
                const double sx = x0 + (hash01(m_seed, i + 99) - 0.5) * w + life * w * 0.5;
                const double sy = y0 - h * (0.8 + 2.5 * life);
                c.fill_circle(sx, sy, (2 + h * 0.35) * (0.5 + life),
                              with_alpha(rgb(46, 40, 38), int(140 * (1 - life) * m_smoke)));
            }
        for (int i = 0; i < tongues; ++i) {
            const double u = (i + 0.5) / tongues;
            const double fx = x0 + (u - 0.5) * w;
            const double beat = 0.65 + 0.35 * std::sin(f.film_t * (9 + 5 * hash01(m_seed, i)) + i);
            const double th = h * s * beat * (0.5 + 0.5 * std::sin(u * kPi)) *
                              (0.6 + 0.6 * hash01(m_seed, i + 7));
            const double tw = w / tongues * 1.6;
            std::vector<Point> tongue = {
                {int(fx - tw / 2), int(y0)},
                {int(fx + std::sin(f.film_t * 6 + i) * tw * 0.4), int(y0 - th)},
                {int(fx + tw / 2), int(y0)}};
            c.fill_polygon(tongue, with_alpha(rgb(232, 88, 24), 220));
            std::vector<Point> core = {{int(fx - tw / 4), int(y0)},
                                       {int(fx), int(y0 - th * 0.55)},
                                       {int(fx + tw / 4), int(y0)}};
            c.fill_polygon(core, with_alpha(rgb(255, 214, 110), 230));
        }
    }

private:
    Motion m_x, m_y, m_w, m_h, m_strength;
    double m_smoke;
    std::uint32_t m_seed;
};

// A searchlight's beam from its base into the sky, widening and fading with distance.
class Searchlight : public Layer {
public:
    explicit Searchlight(LayerParams& p)
        : m_x(p.motion("x", 80)),
          m_y(p.motion("y", 140)),
          m_angle(p.motion("angle", 70)),
          m_length(p.motion("length", 200)),
          m_spread(p.number("spread", 4)),
          m_alpha(p.motion("alpha", 0.5)),
          m_colour(p.colour("colour", rgb(210, 220, 240))) {}
    void paint(Canvas& c, const FrameTime& f) override {
        const double x = m_x.at(f.t), y = m_y.at(f.t), len = m_length.at(f.t);
        const double a = m_angle.at(f.t) * kPi / 180.0;
        const double alpha = std::clamp(m_alpha.at(f.t), 0.0, 1.0);
        for (int band = 0; band < 3; ++band) {
            const double spread = m_spread * (1.0 - band * 0.3) * kPi / 180.0;
            const double l = len * (1.0 - band * 0.12);
            std::vector<Point> beam = {
                {int(x), int(y)},
                {int(x + std::cos(a - spread) * l), int(y - std::sin(a - spread) * l)},
                {int(x + std::cos(a + spread) * l), int(y - std::sin(a + spread) * l)}};
            c.fill_polygon(beam, with_alpha(m_colour, int(60 * alpha)));
        }
        glow(c, x, y, 6, m_colour, alpha);
    }

private:
    Motion m_x, m_y, m_angle, m_length;
    double m_spread;
    Motion m_alpha;
    Color m_colour;
};

// A colour laid over the whole frame: fades, flashes, a red cast over a burning city.
class Wash : public Layer {
public:
    explicit Wash(LayerParams& p)
        : m_colour(p.colour("colour", rgb(0, 0, 0))), m_alpha(p.motion("alpha", 0.5)) {}
    void paint(Canvas& c, const FrameTime& f) override {
        const double a = std::clamp(m_alpha.at(f.t), 0.0, 1.0);
        if (a > 0) c.fill_rect({0, 0, f.width, f.height}, with_alpha(m_colour, int(255 * a)));
    }

private:
    Color m_colour;
    Motion m_alpha;
};

// Darkened corners, as an old lens shows them.
class Vignette : public Layer {
public:
    explicit Vignette(LayerParams& p) : m_strength(p.number("strength", 0.5)) {}
    void paint(Canvas& c, const FrameTime& f) override {
        const double cx = f.width / 2.0, cy = f.height / 2.0;
        const double reach = std::sqrt(cx * cx + cy * cy);
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < f.width; ++x) {
                const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / reach;
                const double a = std::clamp((d - 0.55) / 0.45, 0.0, 1.0) * m_strength;
                if (a > 0.004) c.pset(x, y, Color{0, 0, 0, uint8_t(std::lround(a * a * 255))});
            }
    }

private:
    double m_strength;
};

class Text : public Layer {
public:
    explicit Text(LayerParams& p)
        : m_fonts(p.fonts()),
          m_text(p.word("text", "")),
          m_x(p.motion("x", 0)),
          m_y(p.motion("y", 0)),
          m_size(p.number("size", 24)),
          m_colour(p.colour("colour", rgb(232, 218, 184))),
          m_alpha(p.motion("alpha", 1)),
          m_serif(p.word("font", "serif") == "serif"),
          m_bold(p.number("bold", 0) > 0),
          m_centre(p.word("align", "centre") == "centre") {
        if (m_text.empty()) p.fail("a text layer needs its text");
    }
    void paint(Canvas& c, const FrameTime& f) override;

private:
    platform::render::FontCache& m_fonts;
    std::string m_text;
    Motion m_x, m_y;
    double m_size;
    Color m_colour;
    Motion m_alpha;
    bool m_serif, m_bold, m_centre;
};

}  // namespace

void Text::paint(Canvas& c, const FrameTime& f) {
    const double a = std::clamp(m_alpha.at(f.t), 0.0, 1.0);
    if (a <= 0) return;
    auto& fonts = m_fonts;
    const auto font = m_serif ? pictures::serif(m_size, m_bold) : pictures::sans(m_size, m_bold);
    int x = int(m_x.at(f.t)), y = int(m_y.at(f.t));
    if (m_centre) {
        const auto size = fonts.measure(font, m_text);
        x -= size.w / 2;
    }
    c.text(fonts, font, m_text, x + 2, y + 2, with_alpha(rgb(0, 0, 0), int(180 * a)));
    c.text(fonts, font, m_text, x, y, with_alpha(m_colour, int(255 * a)));
}

std::unique_ptr<Layer> make_world_layer(const std::string& kind, LayerParams& p) {
    if (kind == "sky") return std::make_unique<Sky>(p);
    if (kind == "stars") return std::make_unique<Stars>(p);
    if (kind == "moon") return std::make_unique<Moon>(p);
    if (kind == "glow") return std::make_unique<Glow>(p);
    if (kind == "cloud") return std::make_unique<Cloud>(p);
    if (kind == "ground") return std::make_unique<Ground>(p);
    if (kind == "runway") return std::make_unique<Runway>(p);
    if (kind == "skyline") return std::make_unique<Skyline>(p);
    if (kind == "fire") return std::make_unique<Fire>(p);
    if (kind == "searchlight") return std::make_unique<Searchlight>(p);
    if (kind == "wash") return std::make_unique<Wash>(p);
    if (kind == "vignette") return std::make_unique<Vignette>(p);
    if (kind == "text") return std::make_unique<Text>(p);
    return nullptr;
}

}  // namespace films
