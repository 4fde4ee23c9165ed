// The vertical scroll bar drawn inside lists and text views: position, paging and thumb drag.
#pragma once

#include "platform/render/canvas.h"

namespace platform::ui {

// Not a control of its own: the list or text view owning it places it along its right edge,
// forwards mouse input that lands on it and reads Value() as its first visible line.
class VScrollBar {
public:
    enum class Part { None, UpArrow, DownArrow, PageUp, PageDown, Thumb };

    // `lines` in all, `page` of them visible at once.
    void set_range(int lines, int page);
    bool needed() const { return m_lines > m_page; }
    int Value() const { return m_value; }
    int Max() const { return m_lines > m_page ? m_lines - m_page : 0; }
    int page() const { return m_page; }
    // Clamped to 0..Max(); true when the position changed.
    bool Value(int v);
    bool scroll_by(int delta) { return Value(m_value + delta); }

    Part hit(render::Rect bar, int y) const;
    render::Rect thumb(render::Rect bar) const;
    void paint(render::Canvas& canvas, render::Rect bar) const;

    // Mouse input in the owner's pixels; true when the position changed.
    bool mouse_down(render::Rect bar, int y);
    bool mouse_move(render::Rect bar, int y);
    void mouse_up() {
        m_drag_offset = -1;
        m_pressed = Part::None;
    }
    bool dragging() const { return m_drag_offset >= 0; }

private:
    int m_lines = 0;
    int m_page = 1;
    int m_value = 0;
    int m_drag_offset = -1;  // where in the thumb it was grabbed
    Part m_pressed = Part::None;
};

}  // namespace platform::ui
