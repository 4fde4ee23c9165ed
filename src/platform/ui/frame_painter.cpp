#include "platform/ui/frame_painter.h"

namespace platform::ui {

void draw_sunken_edge(render::Canvas& canvas, render::Rect r) {
    if (r.w < 2 || r.h < 2) return;
    constexpr render::Color kShadow = render::rgb(128, 128, 128);
    constexpr render::Color kDark = render::rgb(0, 0, 0);
    constexpr render::Color kLight = render::rgb(223, 223, 223);
    constexpr render::Color kHighlight = render::rgb(255, 255, 255);
    // Outer ring: shadow above and left, highlight below and right.
    canvas.fill_rect({r.x, r.y, r.w - 1, 1}, kShadow);
    canvas.fill_rect({r.x, r.y, 1, r.h - 1}, kShadow);
    canvas.fill_rect({r.x, r.bottom() - 1, r.w, 1}, kHighlight);
    canvas.fill_rect({r.right() - 1, r.y, 1, r.h}, kHighlight);
    if (r.w < 4 || r.h < 4) return;
    canvas.fill_rect({r.x + 1, r.y + 1, r.w - 3, 1}, kDark);
    canvas.fill_rect({r.x + 1, r.y + 1, 1, r.h - 3}, kDark);
    canvas.fill_rect({r.x + 1, r.bottom() - 2, r.w - 2, 1}, kLight);
    canvas.fill_rect({r.right() - 2, r.y + 1, 1, r.h - 2}, kLight);
}

bool fully_opaque(const render::Bitmap& picture) {
    const uint32_t* p = picture.data();
    const size_t n = size_t(picture.width()) * size_t(picture.height());
    uint32_t all = 0xFF000000u;
    for (size_t i = 0; i < n; ++i) all &= p[i];
    return n > 0 && (all & 0xFF000000u) == 0xFF000000u;
}

}  // namespace platform::ui
