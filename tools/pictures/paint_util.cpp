#include "paint_util.h"

#include <algorithm>
#include <cmath>

namespace pictures {

void vertical_gradient(Canvas& c, Rect r, Color top, Color bottom) {
    for (int y = 0; y < r.h; ++y) {
        double t = r.h > 1 ? double(y) / (r.h - 1) : 0.0;
        c.fill_rect({r.x, r.y + y, r.w, 1}, mix(top, bottom, t));
    }
}

void radial_glow(Canvas& c, Rect r, Color centre, Color edge) {
    double cx = r.x + r.w / 2.0, cy = r.y + r.h / 2.0;
    double rx = r.w / 2.0, ry = r.h / 2.0;
    for (int y = r.y; y < r.bottom(); ++y)
        for (int x = r.x; x < r.right(); ++x) {
            double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            c.pset(x, y, mix(centre, edge, std::sqrt(dx * dx + dy * dy)));
        }
}

void bevel(Canvas& c, Rect r, Color light, Color shadow, int depth, bool sunken) {
    Color tl = sunken ? shadow : light;
    Color br = sunken ? light : shadow;
    for (int i = 0; i < depth; ++i) {
        c.fill_rect({r.x + i, r.y + i, r.w - 2 * i, 1}, tl);
        c.fill_rect({r.x + i, r.y + i, 1, r.h - 2 * i}, tl);
        c.fill_rect({r.x + i, r.bottom() - 1 - i, r.w - 2 * i, 1}, br);
        c.fill_rect({r.right() - 1 - i, r.y + i, 1, r.h - 2 * i}, br);
    }
}

void grain(Bitmap& b, Rect r, int strength, unsigned seed) {
    r = r.intersect({0, 0, b.width(), b.height()});
    for (int y = r.y; y < r.bottom(); ++y)
        for (int x = r.x; x < r.right(); ++x) {
            unsigned h = seed ^ (unsigned(x) * 374761393u) ^ (unsigned(y) * 668265263u);
            h = (h ^ (h >> 13)) * 1274126177u;
            int d = int((h >> 16) % unsigned(2 * strength + 1)) - strength;
            Color p = b.pixel(x, y);
            auto adj = [d](uint8_t v) { return uint8_t(std::clamp(int(v) + d, 0, 255)); };
            b.set_pixel(x, y, {adj(p.r), adj(p.g), adj(p.b), p.a});
        }
}

double centred_text(Canvas& c, FontCache& fonts, FontSpec font, std::string_view text, Rect r,
                    Color ink) {
    auto size = fonts.measure(font, text);
    while (size.w > r.w - 4 && font.size > 5.0) {
        font.size -= 0.5;
        size = fonts.measure(font, text);
    }
    c.text(fonts, font, text, r.x + (r.w - size.w) / 2, r.y + (r.h - size.h) / 2, ink);
    return font.size;
}

void shadowed_text(Canvas& c, FontCache& fonts, const FontSpec& font, std::string_view text, int x,
                   int y, Color ink, Color shadow) {
    c.text(fonts, font, text, x + 1, y + 1, shadow);
    c.text(fonts, font, text, x, y, ink);
}

Bitmap resample(const Bitmap& src, int width, int height) {
    Bitmap out(width, height);
    double sx = double(src.width()) / width, sy = double(src.height()) / height;
    for (int y = 0; y < height; ++y) {
        double y0 = y * sy, y1 = (y + 1) * sy;
        for (int x = 0; x < width; ++x) {
            double x0 = x * sx, x1 = (x + 1) * sx;
            double acc[4] = {0, 0, 0, 0}, total = 0;
            for (int yy = int(y0); yy < std::min(src.height(), int(std::ceil(y1))); ++yy) {
                double wy = std::min(y1, yy + 1.0) - std::max(y0, double(yy));
                for (int xx = int(x0); xx < std::min(src.width(), int(std::ceil(x1))); ++xx) {
                    double w = wy * (std::min(x1, xx + 1.0) - std::max(x0, double(xx)));
                    if (w <= 0) continue;
                    Color p = src.pixel(xx, yy);
                    // Weight colour by alpha so transparent pixels do not darken the edges.
                    double wa = w * p.a / 255.0;
                    acc[0] += p.r * wa;
                    acc[1] += p.g * wa;
                    acc[2] += p.b * wa;
                    acc[3] += wa;
                    total += w;
                }
            }
            if (acc[3] <= 0 || total <= 0) continue;
            auto ch = [&](double v) { return uint8_t(std::clamp(v / acc[3] + 0.5, 0.0, 255.0)); };
            out.set_pixel(x, y,
                          {ch(acc[0]), ch(acc[1]), ch(acc[2]),
                           uint8_t(std::clamp(acc[3] / total * 255.0 + 0.5, 0.0, 255.0))});
        }
    }
    return out;
}

void deaden(Bitmap& b) {
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            Color p = b.pixel(x, y);
            int grey = (p.r * 30 + p.g * 59 + p.b * 11) / 100;
            auto v = uint8_t(std::clamp(96 + (grey - 96) * 2 / 5, 0, 255));
            b.set_pixel(x, y, {v, v, uint8_t(std::min(255, v + 2)), p.a});
        }
}

FontSpec sans(double size, bool bold, bool italic) {
    FontSpec f;
    f.name = "Liberation Sans";
    f.size = size;
    f.bold = bold;
    f.italic = italic;
    return f;
}

FontSpec serif(double size, bool bold, bool italic) {
    FontSpec f;
    f.name = "Liberation Serif";
    f.size = size;
    f.bold = bold;
    f.italic = italic;
    return f;
}

}  // namespace pictures
