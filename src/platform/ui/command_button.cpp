#include "platform/ui/command_button.h"

#include "platform/ui/application.h"
#include "platform/ui/classic_look.h"
#include "platform/ui/keys.h"

namespace platform::ui {

CommandButton::CommandButton(Form* form, std::string name, std::string caption)
    : Control(form, std::move(name)), m_caption(std::move(caption)) {}

void CommandButton::on_mouse_down(int button, int shift, int x, int y) {
    if (button == kLeftButton && Enabled()) m_held = m_over = true;
    Control::on_mouse_down(button, shift, x, y);
}

void CommandButton::on_mouse_move(int button, int shift, int x, int y) {
    m_over = x >= 0 && y >= 0 && x < Width() && y < Height();
    Control::on_mouse_move(button, shift, x, y);
}

void CommandButton::on_mouse_up(int button, int shift, int x, int y) {
    if (button == kLeftButton) m_held = false;
    Control::on_mouse_up(button, shift, x, y);
}

void CommandButton::on_key_down(int& key, int shift) {
    Control::on_key_down(key, shift);
    if ((key == vk::Space || key == vk::Return) && Enabled()) on_click();
}

void CommandButton::paint(render::Canvas& canvas, PaintContext& ctx) {
    render::Rect all{0, 0, Width(), Height()};
    bool down = pressed();
    bool focused = ctx.app.focused() == this;
    canvas.fill_rect(all, m_back);
    render::Rect face = all;
    if (m_default || focused) {
        // The default button wears an extra black frame around its bevel.
        canvas.draw_rect(all, look::kDarkShadow);
        face = {1, 1, Width() - 2, Height() - 2};
    }
    if (down)
        look::pressed_border(canvas, face);
    else
        look::raised_border(canvas, face);
    std::string text = look::caption_text(m_caption);
    int tw = look::text_width(ctx.fonts, m_font, text);
    int th = ctx.fonts.line_height(m_font);
    int shift = down ? 1 : 0;
    int tx = (Width() - tw) / 2 + shift, ty = (Height() - th) / 2 + shift;
    if (Enabled())
        look::text(canvas, ctx.fonts, m_font, text, tx, ty, m_fore);
    else
        look::disabled_text(canvas, ctx.fonts, m_font, text, tx, ty);
    if (focused) look::focus_rect(canvas, {face.x + 3, face.y + 3, face.w - 6, face.h - 6}, m_fore);
}

std::unique_ptr<Control> CommandButton::clone(Form* form, std::string name) const {
    auto copy = std::make_unique<CommandButton>(form, std::move(name), m_caption);
    copy_base_to(*copy);
    copy->m_font = m_font;
    copy->m_fore = m_fore;
    copy->m_back = m_back;
    return copy;
}

}  // namespace platform::ui
