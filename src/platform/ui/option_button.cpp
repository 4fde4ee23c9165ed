#include "platform/ui/option_button.h"

#include <numbers>

#include "platform/ui/application.h"
#include "platform/ui/classic_look.h"
#include "platform/ui/keys.h"

namespace platform::ui {

namespace {
constexpr int kDot = 12;
}

OptionButton::OptionButton(Form* form, std::string name, std::string caption)
    : Control(form, std::move(name)), m_caption(std::move(caption)) {}

void OptionButton::Value(bool v) {
    if (v == m_value) return;
    m_value = v;
    if (!v) return;
    if (Control* group = Container()) {
        for (Control* sibling : group->children()) {
            if (sibling == this) continue;
            if (auto* other = dynamic_cast<OptionButton*>(sibling)) other->m_value = false;
        }
    }
    if (Click) Click();
}

void OptionButton::on_mouse_down(int button, int shift, int x, int y) {
    if (button == kLeftButton && Enabled()) m_pressed = true;
    Control::on_mouse_down(button, shift, x, y);
}

void OptionButton::on_mouse_move(int button, int shift, int x, int y) {
    if (button & kLeftButton) m_pressed = x >= 0 && y >= 0 && x < Width() && y < Height();
    Control::on_mouse_move(button, shift, x, y);
}

void OptionButton::on_mouse_up(int button, int shift, int x, int y) {
    m_pressed = false;
    Control::on_mouse_up(button, shift, x, y);
}

void OptionButton::on_click() {
    if (Enabled()) Value(true);
}

void OptionButton::on_key_down(int& key, int shift) {
    Control::on_key_down(key, shift);
    if (key == vk::Space && Enabled()) Value(true);
}

void OptionButton::paint(render::Canvas& canvas, PaintContext& ctx) {
    using std::numbers::pi;
    if (m_back.a != 0) canvas.fill_rect({0, 0, Width(), Height()}, m_back);
    double r = kDot / 2.0;
    double cx = r - 0.5, cy = Height() / 2.0 - 0.5;
    bool grey = !Enabled() || m_pressed;
    canvas.fill_circle(cx, cy, r - 1, grey ? look::kFace : look::kWindow);
    // Shadow on the upper left half, light on the lower right: a sunken ring.
    canvas.arc(cx, cy, r - 0.5, pi / 4, 5 * pi / 4, look::kShadow);
    canvas.arc(cx, cy, r - 1.5, pi / 4, 5 * pi / 4, look::kDarkShadow);
    canvas.arc(cx, cy, r - 0.5, 5 * pi / 4, pi / 4, look::kHighlight);
    canvas.arc(cx, cy, r - 1.5, 5 * pi / 4, pi / 4, look::kLight);
    if (m_value) canvas.fill_circle(cx, cy, 2.0, Enabled() ? look::kWindowText : look::kShadow);
    std::string text = look::caption_text(m_caption);
    int th = ctx.fonts.line_height(m_font);
    int tx = kDot + 5, ty = (Height() - th) / 2;
    if (Enabled())
        look::text(canvas, ctx.fonts, m_font, text, tx, ty, m_fore);
    else
        look::disabled_text(canvas, ctx.fonts, m_font, text, tx, ty);
    if (ctx.app.focused() == this && !text.empty()) {
        int tw = look::text_width(ctx.fonts, m_font, text);
        look::focus_rect(canvas, {tx - 1, ty - 1, tw + 2, th + 2}, m_fore);
    }
}

std::unique_ptr<Control> OptionButton::clone(Form* form, std::string name) const {
    auto copy = std::make_unique<OptionButton>(form, std::move(name), m_caption);
    copy_base_to(*copy);
    // A new element starts unchosen so that a group never has two chosen options.
    copy->m_font = m_font;
    copy->m_fore = m_fore;
    copy->m_back = m_back;
    return copy;
}

}  // namespace platform::ui
