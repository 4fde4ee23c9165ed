#include "platform/ui/shape.h"

#include <algorithm>

namespace platform::ui {

Shape::Shape(Form* form, std::string name) : Control(form, std::move(name)) {}

void Shape::paint(render::Canvas& canvas, PaintContext& ctx) {
    render::Rect r{0, 0, Width(), Height()};
    const bool square = m_shape == 1 || m_shape == 3 || m_shape == 5;
    if (square) {
        // Squares and circles take the shorter side and sit in the middle.
        int side = std::min(r.w, r.h);
        r = {(r.w - side) / 2, (r.h - side) / 2, side, side};
    }
    if (r.empty()) return;
    const bool round = m_shape == 2 || m_shape == 3;
    const bool rounded = m_shape == 4 || m_shape == 5;
    const int radius = std::min(r.w, r.h) / 6;
    auto fill = [&](render::Color c) {
        if (round)
            canvas.fill_ellipse(r, c);
        else if (rounded)
            canvas.fill_round_rect(r, radius, c);
        else
            canvas.fill_rect(r, c);
    };
    if (m_back_style == 1) fill(m_back_color);
    if (m_fill_style == 0) fill(m_fill_color);
    if (m_border_style == 0) return;
    if (round)
        canvas.draw_ellipse(r, m_border_color, m_border_width);
    else if (rounded)
        canvas.draw_round_rect(r, radius, m_border_color, m_border_width);
    else
        canvas.draw_rect(r, m_border_color, m_border_width);
}

std::unique_ptr<Control> Shape::clone(Form* form, std::string name) const {
    auto copy = std::make_unique<Shape>(form, std::move(name));
    copy_base_to(*copy);
    copy->m_shape = m_shape;
    copy->m_border_color = m_border_color;
    copy->m_border_width = m_border_width;
    copy->m_border_style = m_border_style;
    copy->m_fill_style = m_fill_style;
    copy->m_fill_color = m_fill_color;
    copy->m_back_style = m_back_style;
    copy->m_back_color = m_back_color;
    return copy;
}

}  // namespace platform::ui
