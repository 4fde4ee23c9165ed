// The canvas itself: origin and clip, points, rectangles, pictures and text. The curved and
// slanted shapes live in canvas_shapes.cpp.
#include "platform/render/canvas.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/render/pixel_ops.h"

namespace platform::render {

using detail::blend_over;
using detail::blend_row;
using detail::fill_span;

namespace {

// a mod m for m > 0, never negative.
int64_t wrap_index(int64_t a, int64_t m) {
    const int64_t r = a % m;
    return r < 0 ? r + m : r;
}

}  // namespace

Canvas::Canvas(Bitmap& target, Rect clip, Point origin)
    : m_target(&target),
      m_clip(clip.intersect({0, 0, target.width(), target.height()})),
      m_origin(origin) {}

Canvas::Canvas(Bitmap& target) : Canvas(target, {0, 0, target.width(), target.height()}) {}

Canvas Canvas::sub(Rect r) const {
    const Rect in_target = r.offset(m_origin.x, m_origin.y);
    return Canvas(*m_target, m_clip.intersect(in_target), {in_target.x, in_target.y});
}

void Canvas::pset(int x, int y, Color c) {
    const int64_t tx = int64_t(x) + m_origin.x, ty = int64_t(y) + m_origin.y;
    if (tx < m_clip.x || ty < m_clip.y || tx >= m_clip.right() || ty >= m_clip.bottom()) return;
    uint32_t& p = m_target->row(int(ty))[tx];
    if (c.a == 255)
        p = c.argb();
    else if (c.a != 0)
        p = blend_over(p, c.r, c.g, c.b, c.a);
}

void Canvas::fill_rect(Rect r, Color c) {
    if (c.a == 0) return;
    const Rect v = r.offset(m_origin.x, m_origin.y).intersect(m_clip);
    if (v.empty()) return;
    for (int y = v.y; y < v.bottom(); ++y) fill_span(m_target->row(y) + v.x, v.w, c);
}

void Canvas::draw_rect(Rect r, Color c, int width) {
    if (r.empty() || c.a == 0) return;
    width = std::max(width, 1);
    if (2 * width >= r.w || 2 * width >= r.h) {
        fill_rect(r, c);
        return;
    }
    // Four bands that never overlap, so a translucent outline is blended once per pixel.
    fill_rect({r.x, r.y, r.w, width}, c);
    fill_rect({r.x, r.bottom() - width, r.w, width}, c);
    fill_rect({r.x, r.y + width, width, r.h - 2 * width}, c);
    fill_rect({r.right() - width, r.y + width, width, r.h - 2 * width}, c);
}

void Canvas::blit(const Bitmap& src, int x, int y) {
    blit(src, Rect{0, 0, src.width(), src.height()}, x, y);
}

void Canvas::blit(const Bitmap& src, Rect src_rect, int x, int y) {
    const Rect s = src_rect.intersect({0, 0, src.width(), src.height()});
    if (s.empty()) return;
    // Where the part of src_rect that exists lands in the target.
    const int64_t dx = int64_t(x) + m_origin.x + (s.x - src_rect.x);
    const int64_t dy = int64_t(y) + m_origin.y + (s.y - src_rect.y);
    const int64_t l = std::max<int64_t>(dx, m_clip.x), t = std::max<int64_t>(dy, m_clip.y);
    const int64_t r = std::min<int64_t>(dx + s.w, m_clip.right());
    const int64_t b = std::min<int64_t>(dy + s.h, m_clip.bottom());
    if (l >= r || t >= b) return;
    const int n = int(r - l);
    const int sx = int(s.x + (l - dx));
    for (int64_t ty = t; ty < b; ++ty) {
        const int sy = int(s.y + (ty - dy));
        blend_row(m_target->row(int(ty)) + l, src.row(sy) + sx, n);
    }
}

void Canvas::blit_scaled(const Bitmap& src, Rect dest) {
    if (src.empty() || dest.empty()) return;
    const Rect target_dest = dest.offset(m_origin.x, m_origin.y);
    const Rect v = target_dest.intersect(m_clip);
    if (v.empty()) return;
    // Nearest neighbour: each destination pixel centre maps back to one source pixel.
    std::vector<int> xmap(size_t(v.w));
    for (int i = 0; i < v.w; ++i) {
        const int64_t rel = int64_t(v.x + i) - target_dest.x;
        xmap[size_t(i)] = int((2 * rel + 1) * src.width() / (2 * int64_t(dest.w)));
    }
    for (int y = v.y; y < v.bottom(); ++y) {
        const int64_t rel = int64_t(y) - target_dest.y;
        const int sy = int((2 * rel + 1) * src.height() / (2 * int64_t(dest.h)));
        const uint32_t* s = src.row(sy);
        uint32_t* d = m_target->row(y) + v.x;
        for (int i = 0; i < v.w; ++i) {
            const uint32_t p = s[xmap[size_t(i)]];
            const uint32_t a = p >> 24;
            if (a == 255)
                d[i] = p;
            else if (a != 0)
                d[i] = blend_over(d[i], p);
        }
    }
}

void Canvas::tile(const Bitmap& src, Rect r, int x0, int y0) {
    if (src.empty()) return;
    const Rect v = r.offset(m_origin.x, m_origin.y).intersect(m_clip);
    if (v.empty()) return;
    const int64_t ox = int64_t(x0) + m_origin.x, oy = int64_t(y0) + m_origin.y;
    const int64_t start_sx = wrap_index(v.x - ox, src.width());
    for (int y = v.y; y < v.bottom(); ++y) {
        const uint32_t* s = src.row(int(wrap_index(y - oy, src.height())));
        uint32_t* d = m_target->row(y) + v.x;
        int sx = int(start_sx);
        for (int done = 0; done < v.w;) {
            const int n = std::min(src.width() - sx, v.w - done);
            blend_row(d + done, s + sx, n);
            done += n;
            sx = 0;
        }
    }
}

TextSize Canvas::text(FontCache& fonts, const FontSpec& font, std::string_view utf8, int x, int y,
                      Color c) {
    blit(fonts.render(font, utf8, c), x, y);
    // The measured size, so that layouts computed with measure() agree with what text() says.
    return fonts.measure(font, utf8);
}

}  // namespace platform::render
