#include "paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace films {

double hash01(std::uint32_t seed, std::uint32_t i) {
    std::uint32_t h = seed * 0x9E3779B9u ^ (i + 0x7F4A7C15u) * 0x85EBCA6Bu;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return double(h) / 4294967296.0;
}

void glow(Canvas& c, double x, double y, double r, Color colour, double alpha) {
    if (r <= 0.5 || alpha <= 0.0) return;
    alpha = std::min(alpha, 1.0);
    // Brightest in the middle, falling off smoothly to nothing at r.
    const Point o = c.origin();
    const Rect clip = c.clip();
    const int x0 = std::max(int(std::floor(x - r)), clip.x - o.x);
    const int x1 = std::min(int(std::ceil(x + r)), clip.x + clip.w - o.x);
    const int y0 = std::max(int(std::floor(y - r)), clip.y - o.y);
    const int y1 = std::min(int(std::ceil(y + r)), clip.y + clip.h - o.y);
    const double inv = 1.0 / (r * r);
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) {
            const double dx = px + 0.5 - x, dy = py + 0.5 - y;
            const double d2 = (dx * dx + dy * dy) * inv;
            if (d2 >= 1.0) continue;
            const double fall = (1.0 - d2) * (1.0 - d2);
            const int a = int(std::lround(255 * alpha * fall));
            if (a > 0) c.pset(px, py, with_alpha(colour, a));
        }
}

void blit_rotated(Canvas& c, const Bitmap& src, double cx, double cy, double degrees, bool mirror,
                  double alpha) {
    if (src.empty() || alpha <= 0.0) return;
    const double a = degrees * std::numbers::pi / 180.0;
    const double ca = std::cos(a), sa = std::sin(a);
    const double hw = src.width() / 2.0, hh = src.height() / 2.0;
    const double reach = std::sqrt(hw * hw + hh * hh) + 1;
    const Point o = c.origin();
    const Rect clip = c.clip();
    const int x0 = std::max(int(std::floor(cx - reach)), clip.x - o.x);
    const int x1 = std::min(int(std::ceil(cx + reach)), clip.x + clip.w - o.x);
    const int y0 = std::max(int(std::floor(cy - reach)), clip.y - o.y);
    const int y1 = std::min(int(std::ceil(cy + reach)), clip.y + clip.h - o.y);
    auto sample = [&](int sx, int sy) -> Color {
        if (sx < 0 || sy < 0 || sx >= src.width() || sy >= src.height())
            return platform::render::kTransparent;
        return src.pixel(mirror ? src.width() - 1 - sx : sx, sy);
    };
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Screen y grows downwards, so a counter-clockwise turn on screen inverts sin.
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double u = dx * ca - dy * sa + hw - 0.5;
            const double v = dx * sa + dy * ca + hh - 0.5;
            if (u < -1 || v < -1 || u > src.width() || v > src.height()) continue;
            const int iu = int(std::floor(u)), iv = int(std::floor(v));
            const double fu = u - iu, fv = v - iv;
            double r = 0, g = 0, b = 0, al = 0;
            const double w[4] = {(1 - fu) * (1 - fv), fu * (1 - fv), (1 - fu) * fv, fu * fv};
            const Color px[4] = {sample(iu, iv), sample(iu + 1, iv), sample(iu, iv + 1),
                                 sample(iu + 1, iv + 1)};
            for (int k = 0; k < 4; ++k) {
                const double wa = w[k] * px[k].a;
                r += px[k].r * wa;
                g += px[k].g * wa;
                b += px[k].b * wa;
                al += wa;
            }
            if (al < 1.0) continue;
            const Color out{uint8_t(std::lround(r / al)), uint8_t(std::lround(g / al)),
                            uint8_t(std::lround(b / al)),
                            uint8_t(std::clamp(std::lround(al * alpha), 0l, 255l))};
            c.pset(x, y, out);
        }
}

std::unique_ptr<Layer> make_layer(const std::string& kind, LayerParams& p) {
    if (auto l = make_world_layer(kind, p)) return l;
    if (auto l = make_air_layer(kind, p)) return l;
    if (auto l = make_instrument_layer(kind, p)) return l;
    if (auto l = make_ground_layer(kind, p)) return l;
    p.fail("unknown layer: " + kind);
}

}  // namespace films
