#include "platform/ui/text_box.h"

#include "platform/ui/application.h"
#include "platform/ui/classic_look.h"
#include "platform/ui/keys.h"

namespace platform::ui {

TextBox::TextBox(Form* form, std::string name) : Control(form, std::move(name)) {}

void TextBox::Text(std::string v) {
    if (v == m_edit.text()) return;
    m_edit.set_text(std::move(v));
    changed();
}

render::Rect TextBox::text_area() const {
    int b = m_border_style != 0 ? look::kBorder + 1 : 1;
    return {b, b - 1, Width() - 2 * b, Height() - 2 * (b - 1)};
}

void TextBox::on_mouse_down(int button, int shift, int x, int y) {
    if (button == kLeftButton && form()) {
        render::Rect a = text_area();
        int pos = m_edit.position_at(form()->app().fonts(), m_font, x - a.x, m_password_char);
        m_edit.move_to(pos, (shift & kShiftMask) != 0);
    }
    Control::on_mouse_down(button, shift, x, y);
}

void TextBox::on_mouse_move(int button, int shift, int x, int y) {
    if ((button & kLeftButton) && form()) {
        render::Rect a = text_area();
        m_edit.move_to(m_edit.position_at(form()->app().fonts(), m_font, x - a.x, m_password_char),
                       true);
    }
    Control::on_mouse_move(button, shift, x, y);
}

void TextBox::on_key_down(int& key, int shift) {
    Control::on_key_down(key, shift);
    if (key == 0) return;
    // A locked box still moves its caret but does not delete.
    if (m_locked && key == vk::Delete) return;
    if (m_edit.key_down(key, shift)) changed();
}

void TextBox::on_key_press(int& ascii) {
    Control::on_key_press(ascii);
    if (ascii == 0 || m_locked || !Enabled()) return;
    if (m_edit.key_press(ascii, m_max_length)) changed();
}

void TextBox::paint(render::Canvas& canvas, PaintContext& ctx) {
    render::Rect all{0, 0, Width(), Height()};
    canvas.fill_rect(all, m_back);
    if (m_border_style != 0) look::sunken_border(canvas, all);
    render::Color ink = Enabled() ? m_fore : look::kGrayText;
    // A box disabled while it had the focus keeps it, but shows no caret: it takes no typing.
    m_edit.paint(canvas, ctx.fonts, m_font, text_area(), ink,
                 Enabled() && ctx.app.focused() == this, m_password_char);
}

std::unique_ptr<Control> TextBox::clone(Form* form, std::string name) const {
    auto copy = std::make_unique<TextBox>(form, std::move(name));
    copy_base_to(*copy);
    copy->m_edit.set_text(m_edit.text());
    copy->m_max_length = m_max_length;
    copy->m_password_char = m_password_char;
    copy->m_locked = m_locked;
    copy->m_border_style = m_border_style;
    copy->m_font = m_font;
    copy->m_fore = m_fore;
    copy->m_back = m_back;
    return copy;
}

}  // namespace platform::ui
