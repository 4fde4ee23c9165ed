#include "platform/ui/line.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

Line::Line(Form* form, std::string name) : Control(form, std::move(name)) {
    update_bounds();
}

void Line::update_bounds() {
    int m = margin();
    Control::Left(std::min(m_x1, m_x2) - m);
    Control::Top(std::min(m_y1, m_y2) - m);
    Control::Width(std::abs(m_x2 - m_x1) + 1 + 2 * m);
    Control::Height(std::abs(m_y2 - m_y1) + 1 + 2 * m);
}

void Line::X1(int v) {
    m_x1 = v;
    update_bounds();
}
void Line::Y1(int v) {
    m_y1 = v;
    update_bounds();
}
void Line::X2(int v) {
    m_x2 = v;
    update_bounds();
}
void Line::Y2(int v) {
    m_y2 = v;
    update_bounds();
}

void Line::set_points(int x1, int y1, int x2, int y2) {
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    update_bounds();
}

void Line::BorderWidth(int v) {
    m_width = v < 1 ? 1 : v;
    update_bounds();
}

void Line::Left(int v) {
    int dx = v - Control::Left();
    m_x1 += dx;
    m_x2 += dx;
    update_bounds();
}

void Line::Top(int v) {
    int dy = v - Control::Top();
    m_y1 += dy;
    m_y2 += dy;
    update_bounds();
}

bool Line::hit_test(int x, int y) const {
    // Distance from the point (container pixels) to the segment.
    double px = x + Control::Left(), py = y + Control::Top();
    double dx = m_x2 - m_x1, dy = m_y2 - m_y1;
    double len2 = dx * dx + dy * dy;
    double t = len2 == 0 ? 0 : std::clamp(((px - m_x1) * dx + (py - m_y1) * dy) / len2, 0.0, 1.0);
    double ex = m_x1 + t * dx - px, ey = m_y1 + t * dy - py;
    double reach = m_width / 2.0 + 1.0;
    return ex * ex + ey * ey <= reach * reach;
}

void Line::paint(render::Canvas& canvas, PaintContext& ctx) {
    if (m_style == 0) return;
    int ox = Control::Left(), oy = Control::Top();
    canvas.line(m_x1 - ox, m_y1 - oy, m_x2 - ox, m_y2 - oy, m_color, m_width);
}

std::unique_ptr<Control> Line::clone(Form* form, std::string name) const {
    auto copy = std::make_unique<Line>(form, std::move(name));
    copy_base_to(*copy);
    copy->m_color = m_color;
    copy->m_width = m_width;
    copy->m_style = m_style;
    copy->set_points(m_x1, m_y1, m_x2, m_y2);
    return copy;
}

}  // namespace platform::ui
