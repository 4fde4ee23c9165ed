#include "platform/ui/picture_box.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/files/cp1252.h"
#include "platform/ui/application.h"
#include "platform/ui/frame_painter.h"

namespace platform::ui {

namespace {

int round_px(double v) {
    return int(std::lround(v));
}

// Far enough off any layer to stand for "off it", small enough for an int.
constexpr double kFarOff = 1 << 24;

}  // namespace

PictureBox::PictureBox(Form* form, std::string name) : Control(form, std::move(name)) {}

render::Point PictureBox::client_origin() const {
    return m_border_style == 0 ? render::Point{0, 0} : render::Point{kSunkenEdge, kSunkenEdge};
}

render::Canvas PictureBox::layer_canvas() {
    render::Rect inner = client_rect();
    return m_layer.canvas(inner.w, inner.h);
}

void PictureBox::touched(double left, double top, double right, double bottom) {
    // Bounds far off the layer are cut down before they become ints.
    auto cut = [](double v) { return std::clamp(v, -kFarOff, kFarOff); };
    const int pad = m_draw_width + 1;
    const int l = int(std::floor(cut(left))) - pad, t = int(std::floor(cut(top))) - pad;
    const int r = int(std::ceil(cut(right))) + pad, b = int(std::ceil(cut(bottom))) + pad;
    m_layer.touched({l, t, r - l + 1, b - t + 1});
}

void PictureBox::Line(double x1, double y1, double x2, double y2, std::string_view box) {
    Line(x1, y1, x2, y2, m_fore_color, box);
}

void PictureBox::Line(double x1, double y1, double x2, double y2, render::Color color,
                      std::string_view box) {
    render::Canvas canvas = layer_canvas();
    if (box.empty()) {
        canvas.line(x1, y1, x2, y2, color, m_draw_width);
    } else {
        int l = round_px(std::min(x1, x2)), t = round_px(std::min(y1, y2));
        int r = round_px(std::max(x1, x2)), b = round_px(std::max(y1, y2));
        render::Rect rect{l, t, r - l + 1, b - t + 1};
        if (box == "BF" || box == "bf") {
            canvas.fill_rect(rect, color);
        } else {
            if (m_fill_style == 0) canvas.fill_rect(rect, m_fill_color);
            canvas.draw_rect(rect, color, m_draw_width);
        }
    }
    // Scanned after drawing: the tiles are checked for what is now in them.
    touched(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
    m_current_x = x2;
    m_current_y = y2;
}

void PictureBox::LineTo(double x2, double y2, render::Color color) {
    Line(m_current_x, m_current_y, x2, y2, color);
}

void PictureBox::Circle(double x, double y, double radius) {
    Circle(x, y, radius, m_fore_color);
}

void PictureBox::Circle(double x, double y, double radius, render::Color color) {
    render::Canvas canvas = layer_canvas();
    if (m_fill_style == 0) canvas.fill_circle(x, y, radius, m_fill_color);
    canvas.circle(x, y, radius, color, m_draw_width);
    touched(x - radius, y - radius, x + radius, y + radius);
    m_current_x = x;
    m_current_y = y;
}

void PictureBox::Circle(double x, double y, double radius, render::Color color, double start,
                        double end) {
    layer_canvas().arc(x, y, radius, start, end, color, m_draw_width);
    // The arc's bounds: its end points and the extreme points of the circle it passes.
    constexpr double kTwoPi = 2 * std::numbers::pi;
    auto norm = [&](double a) {
        a = std::fmod(a, kTwoPi);
        return a < 0 ? a + kTwoPi : a;
    };
    const double s = norm(start), e = norm(end);
    auto passes = [&](double a) { return s <= e ? a >= s && a <= e : a >= s || a <= e; };
    double l = 0, t = 0, r = 0, b = 0;
    bool first = true;
    auto take = [&](double a) {
        const double px = x + radius * std::cos(a), py = y - radius * std::sin(a);
        l = first ? px : std::min(l, px);
        r = first ? px : std::max(r, px);
        t = first ? py : std::min(t, py);
        b = first ? py : std::max(b, py);
        first = false;
    };
    take(s);
    take(e);
    for (int quarter = 0; quarter < 4; ++quarter)
        if (passes(quarter * kTwoPi / 4)) take(quarter * kTwoPi / 4);
    touched(l, t, r, b);
    m_current_x = x;
    m_current_y = y;
}

void PictureBox::PSet(double x, double y) {
    PSet(x, y, m_fore_color);
}

void PictureBox::PSet(double x, double y, render::Color color) {
    render::Canvas canvas = layer_canvas();
    if (m_draw_width <= 1)
        canvas.pset(round_px(x), round_px(y), color);
    else
        canvas.fill_circle(x, y, m_draw_width / 2.0, color);
    touched(x, y, x, y);
    m_current_x = x;
    m_current_y = y;
}

void PictureBox::Print(std::string_view text, bool new_line) {
    render::FontCache& fonts = form()->app().fonts();
    std::string utf8 = files::cp1252_to_utf8(text);
    render::TextSize size{};
    if (!utf8.empty()) {
        size = layer_canvas().text(fonts, m_font, utf8, round_px(m_current_x),
                                   round_px(m_current_y), m_fore_color);
        touched(m_current_x, m_current_y, m_current_x + size.w, m_current_y + size.h);
    }
    if (new_line) {
        m_current_x = 0;
        m_current_y += fonts.line_height(m_font);
    } else {
        m_current_x += size.w;
    }
}

int PictureBox::TextWidth(std::string_view text) {
    return form()->app().fonts().measure(m_font, files::cp1252_to_utf8(text)).w;
}

int PictureBox::TextHeight(std::string_view text) {
    return form()->app().fonts().line_height(m_font);
}

void PictureBox::Cls() {
    m_layer.clear();
    m_current_x = 0;
    m_current_y = 0;
}

void PictureBox::begin_drag() {
    form()->app().begin_window_drag(*this);
}

void PictureBox::set_picture(Picture p) {
    m_picture = std::move(p);
}

void PictureBox::paint(render::Canvas& canvas, PaintContext& ctx) {
    const render::Rect area = client_rect();
    const bool hidden_by_picture = m_border_style == 0 && m_picture &&
                                   m_picture->width() >= area.w && m_picture->height() >= area.h &&
                                   m_picture->fully_opaque();
    if (!hidden_by_picture) canvas.fill_rect({0, 0, Width(), Height()}, m_back_color);
    if (m_border_style != 0) draw_sunken_edge(canvas, {0, 0, Width(), Height()});
    if (!m_picture && m_layer.empty()) return;
    render::Canvas inner = m_border_style == 0 ? canvas : canvas.sub(client_rect());
    if (m_picture) inner.blit(m_picture->pixels(), 0, 0);
    if (!m_layer.empty()) m_layer.blit_to(inner);
}

std::unique_ptr<Control> PictureBox::clone(Form* form, std::string name) const {
    auto copy = std::make_unique<PictureBox>(form, std::move(name));
    copy_base_to(*copy);
    copy->m_picture = m_picture;
    copy->m_back_color = m_back_color;
    copy->m_border_style = m_border_style;
    copy->m_fore_color = m_fore_color;
    copy->m_fill_color = m_fill_color;
    copy->m_fill_style = m_fill_style;
    copy->m_draw_width = m_draw_width;
    copy->m_font = m_font;
    return copy;
}

}  // namespace platform::ui
