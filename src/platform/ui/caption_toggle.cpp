#include "platform/ui/caption_toggle.h"

#include "platform/ui/application.h"
#include "platform/ui/classic_look.h"
#include "platform/ui/keys.h"

namespace platform::ui {

CaptionToggle::CaptionToggle(Form* form, std::string name, std::string caption)
    : Control(form, std::move(name)), m_caption(std::move(caption)) {}

void CaptionToggle::on_mouse_down(int button, int shift, int x, int y) {
    if (button == kLeftButton && Enabled()) m_pressed = true;
    Control::on_mouse_down(button, shift, x, y);
}

void CaptionToggle::on_mouse_move(int button, int shift, int x, int y) {
    if (button & kLeftButton) m_pressed = x >= 0 && y >= 0 && x < Width() && y < Height();
    Control::on_mouse_move(button, shift, x, y);
}

void CaptionToggle::on_mouse_up(int button, int shift, int x, int y) {
    m_pressed = false;
    Control::on_mouse_up(button, shift, x, y);
}

void CaptionToggle::on_key_down(int& key, int shift) {
    Control::on_key_down(key, shift);
    if (key == vk::Space && Enabled()) on_click();
}

void CaptionToggle::paint_background(render::Canvas& canvas) const {
    if (m_back.a != 0) canvas.fill_rect({0, 0, Width(), Height()}, m_back);
}

void CaptionToggle::paint_caption(render::Canvas& canvas, PaintContext& ctx, int text_left) const {
    const std::string text = look::caption_text(m_caption);
    const int th = ctx.fonts.line_height(m_font);
    const int ty = (Height() - th) / 2;
    if (Enabled())
        look::text(canvas, ctx.fonts, m_font, text, text_left, ty, m_fore);
    else
        look::disabled_text(canvas, ctx.fonts, m_font, text, text_left, ty);
    if (ctx.app.focused() == this && !text.empty()) {
        const int tw = look::text_width(ctx.fonts, m_font, text);
        look::focus_rect(canvas, {text_left - 1, ty - 1, tw + 2, th + 2}, m_fore);
    }
}

void CaptionToggle::copy_toggle_to(CaptionToggle& copy) const {
    copy_base_to(copy);
    copy.m_font = m_font;
    copy.m_fore = m_fore;
    copy.m_back = m_back;
}

}  // namespace platform::ui
