#include "platform/ui/scroll_bar.h"

#include <algorithm>

#include "platform/ui/classic_look.h"

namespace platform::ui {

using render::Rect;

namespace {
constexpr int kMinThumb = 8;

// The track between the arrow buttons; the arrows shrink when the bar is shorter than both.
int arrow_height(Rect bar) {
    return std::min(bar.w, bar.h / 2);
}
Rect track(Rect bar) {
    int a = arrow_height(bar);
    return {bar.x, bar.y + a, bar.w, bar.h - 2 * a};
}
}  // namespace

void VScrollBar::set_range(int lines, int page) {
    m_lines = std::max(lines, 0);
    m_page = std::max(page, 1);
    Value(m_value);
}

bool VScrollBar::Value(int v) {
    v = std::clamp(v, 0, Max());
    if (v == m_value) return false;
    m_value = v;
    return true;
}

Rect VScrollBar::thumb(Rect bar) const {
    Rect t = track(bar);
    if (!needed() || t.h < kMinThumb) return {t.x, t.y, 0, 0};
    int h = std::max(kMinThumb, t.h * m_page / m_lines);
    int range = Max();
    int y = t.y + (range > 0 ? (t.h - h) * m_value / range : 0);
    return {t.x, y, t.w, h};
}

VScrollBar::Part VScrollBar::hit(Rect bar, int y) const {
    int a = arrow_height(bar);
    if (y < bar.y || y >= bar.bottom()) return Part::None;
    if (y < bar.y + a) return Part::UpArrow;
    if (y >= bar.bottom() - a) return Part::DownArrow;
    Rect th = thumb(bar);
    if (th.h == 0) return Part::None;
    if (y < th.y) return Part::PageUp;
    if (y >= th.bottom()) return Part::PageDown;
    return Part::Thumb;
}

void VScrollBar::paint(render::Canvas& canvas, Rect bar) const {
    int a = arrow_height(bar);
    Rect t = track(bar);
    // The classic track is a checker of face and white; a plain light grey reads the same.
    canvas.fill_rect(t, look::kLight);
    Rect up{bar.x, bar.y, bar.w, a}, down{bar.x, bar.bottom() - a, bar.w, a};
    look::button(canvas, up, m_pressed == Part::UpArrow);
    look::button(canvas, down, m_pressed == Part::DownArrow);
    render::Color ink = needed() ? look::kWindowText : look::kShadow;
    int shift_up = m_pressed == Part::UpArrow ? 1 : 0;
    int shift_down = m_pressed == Part::DownArrow ? 1 : 0;
    look::arrow(canvas, up.offset(shift_up, shift_up), true, ink);
    look::arrow(canvas, down.offset(shift_down, shift_down), false, ink);
    Rect th = thumb(bar);
    if (th.h > 0) look::button(canvas, th, false);
}

bool VScrollBar::mouse_down(Rect bar, int y) {
    m_pressed = hit(bar, y);
    switch (m_pressed) {
        case Part::UpArrow:
            return scroll_by(-1);
        case Part::DownArrow:
            return scroll_by(1);
        case Part::PageUp:
            return scroll_by(-m_page);
        case Part::PageDown:
            return scroll_by(m_page);
        case Part::Thumb:
            m_drag_offset = y - thumb(bar).y;
            return false;
        case Part::None:
            return false;
    }
    return false;
}

bool VScrollBar::mouse_move(Rect bar, int y) {
    if (!dragging()) return false;
    Rect t = track(bar);
    Rect th = thumb(bar);
    int span = t.h - th.h;
    if (span <= 0) return false;
    int top = y - m_drag_offset - t.y;
    return Value((top * Max() + span / 2) / span);
}

}  // namespace platform::ui
