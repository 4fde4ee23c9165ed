#include "platform/ui/check_box.h"

#include <algorithm>

#include "platform/ui/application.h"
#include "platform/ui/classic_look.h"
#include "platform/ui/keys.h"

namespace platform::ui {

namespace {
constexpr int kBox = 13;
}

CheckBox::CheckBox(Form* form, std::string name, std::string caption)
    : Control(form, std::move(name)), m_caption(std::move(caption)) {}

void CheckBox::Value(int v) {
    v = std::clamp(v, 0, 2);
    if (v == m_value) return;
    m_value = v;
    if (Click) Click();
}

void CheckBox::on_mouse_down(int button, int shift, int x, int y) {
    if (button == kLeftButton && Enabled()) m_pressed = true;
    Control::on_mouse_down(button, shift, x, y);
}

void CheckBox::on_mouse_move(int button, int shift, int x, int y) {
    if (button & kLeftButton) m_pressed = x >= 0 && y >= 0 && x < Width() && y < Height();
    Control::on_mouse_move(button, shift, x, y);
}

void CheckBox::on_mouse_up(int button, int shift, int x, int y) {
    m_pressed = false;
    Control::on_mouse_up(button, shift, x, y);
}

void CheckBox::on_click() {
    // Value raises Click itself; raising it here as well would report one click twice.
    if (Enabled()) Value(m_value == 1 ? 0 : 1);
}

void CheckBox::on_key_down(int& key, int shift) {
    Control::on_key_down(key, shift);
    if (key == vk::Space && Enabled()) on_click();
}

void CheckBox::paint(render::Canvas& canvas, PaintContext& ctx) {
    if (m_back.a != 0) canvas.fill_rect({0, 0, Width(), Height()}, m_back);
    int top = (Height() - kBox) / 2;
    render::Rect box{0, top, kBox, kBox};
    bool grey = m_value == 2 || !Enabled() || m_pressed;
    canvas.fill_rect(box, grey ? look::kFace : look::kWindow);
    look::sunken_border(canvas, box);
    if (m_value != 0) {
        // The classic tick: a 7-pixel check, three rows thick.
        render::Color ink = m_value == 2 || !Enabled() ? look::kShadow : look::kWindowText;
        static constexpr int kTick[7] = {2, 3, 4, 3, 2, 1, 0};
        for (int i = 0; i < 7; ++i)
            canvas.fill_rect({box.x + 3 + i, box.y + 3 + kTick[i], 1, 3}, ink);
    }
    std::string text = look::caption_text(m_caption);
    int th = ctx.fonts.line_height(m_font);
    int tx = kBox + 4, ty = (Height() - th) / 2;
    if (Enabled())
        look::text(canvas, ctx.fonts, m_font, text, tx, ty, m_fore);
    else
        look::disabled_text(canvas, ctx.fonts, m_font, text, tx, ty);
    if (ctx.app.focused() == this && !text.empty()) {
        int tw = look::text_width(ctx.fonts, m_font, text);
        look::focus_rect(canvas, {tx - 1, ty - 1, tw + 2, th + 2}, m_fore);
    }
}

std::unique_ptr<Control> CheckBox::clone(Form* form, std::string name) const {
    auto copy = std::make_unique<CheckBox>(form, std::move(name), m_caption);
    copy_base_to(*copy);
    copy->m_value = m_value;
    copy->m_font = m_font;
    copy->m_fore = m_fore;
    copy->m_back = m_back;
    return copy;
}

}  // namespace platform::ui
