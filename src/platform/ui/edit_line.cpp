#include "platform/ui/edit_line.h"

#include <algorithm>

#include "platform/ui/classic_look.h"
#include "platform/ui/keys.h"

namespace platform::ui {

void EditLine::set_text(std::string text) {
    m_text = std::move(text);
    m_caret = m_anchor = 0;
}

void EditLine::SelStart(int v) {
    m_caret = m_anchor = std::clamp(v, 0, int(m_text.size()));
}

void EditLine::SelLength(int v) {
    int start = SelStart();
    m_anchor = start;
    m_caret = std::clamp(start + std::max(v, 0), 0, int(m_text.size()));
}

void EditLine::select_all() {
    m_anchor = 0;
    m_caret = int(m_text.size());
}

bool EditLine::erase_selection() {
    if (SelLength() == 0) return false;
    int start = SelStart();
    m_text.erase(size_t(start), size_t(SelLength()));
    m_caret = m_anchor = start;
    return true;
}

bool EditLine::insert(char c, int max_length) {
    // A full field refuses the character but keeps the selection it would have replaced.
    if (max_length > 0 && int(m_text.size()) - SelLength() >= max_length) return false;
    erase_selection();
    m_text.insert(m_text.begin() + m_caret, c);
    m_anchor = ++m_caret;
    return true;
}

bool EditLine::backspace() {
    if (erase_selection()) return true;
    if (m_caret == 0) return false;
    m_text.erase(size_t(m_caret - 1), 1);
    m_anchor = --m_caret;
    return true;
}

bool EditLine::erase_forward() {
    if (erase_selection()) return true;
    if (m_caret >= int(m_text.size())) return false;
    m_text.erase(size_t(m_caret), 1);
    return true;
}

void EditLine::move_to(int position, bool extend) {
    m_caret = std::clamp(position, 0, int(m_text.size()));
    if (!extend) m_anchor = m_caret;
}

bool EditLine::key_down(int key, int shift) {
    bool extend = (shift & kShiftMask) != 0;
    switch (key) {
        case vk::Left:
            left(extend);
            return false;
        case vk::Right:
            right(extend);
            return false;
        case vk::Home:
            home(extend);
            return false;
        case vk::End:
            end(extend);
            return false;
        case vk::Delete:
            return erase_forward();
        default:
            return false;
    }
}

bool EditLine::key_press(int ascii, int max_length) {
    if (ascii == vk::Back) return backspace();
    // Control characters (Enter, Escape, Tab, ctrl combinations) are not text.
    if (ascii < 32 || ascii == 127 || ascii > 255) return false;
    return insert(char(ascii), max_length);
}

std::string EditLine::shown(char password_char) const {
    return password_char != 0 ? std::string(m_text.size(), password_char) : m_text;
}

void EditLine::paint(render::Canvas& canvas, render::FontCache& fonts, const render::FontSpec& font,
                     render::Rect area, render::Color ink, bool focused, char password_char) {
    std::string text = shown(password_char);
    auto width_to = [&](int pos) {
        return look::text_width(fonts, font, std::string_view(text).substr(0, size_t(pos)));
    };
    int caret_x = width_to(m_caret);
    if (caret_x - m_scroll > area.w - 1) m_scroll = caret_x - area.w + 1;
    if (caret_x < m_scroll) m_scroll = std::max(0, caret_x - area.w / 3);
    int total = look::text_width(fonts, font, text);
    if (total - m_scroll < area.w - 1) m_scroll = std::max(0, total - area.w + 1);

    render::Canvas c = canvas.sub(area);
    int h = fonts.line_height(font);
    int y = (area.h - h) / 2;
    look::text(c, fonts, font, text, -m_scroll, y, ink);
    if (!focused) return;
    if (SelLength() > 0) {
        // The selected characters again, white on blue, over the plain run.
        int x0 = width_to(SelStart()), x1 = width_to(SelStart() + SelLength());
        c.fill_rect({x0 - m_scroll, y, x1 - x0, h}, look::kSelection);
        look::text(c, fonts, font,
                   std::string_view(text).substr(size_t(SelStart()), size_t(SelLength())),
                   x0 - m_scroll, y, look::kSelectionText);
    }
    c.fill_rect({caret_x - m_scroll, y, 1, h}, ink);
}

int EditLine::position_at(render::FontCache& fonts, const render::FontSpec& font, int x,
                          char password_char) const {
    std::string text = shown(password_char);
    int target = x + m_scroll;
    int prev = 0;
    for (size_t i = 1; i <= text.size(); ++i) {
        int w = look::text_width(fonts, font, std::string_view(text).substr(0, i));
        if (target < (prev + w) / 2) return int(i) - 1;
        prev = w;
    }
    return int(text.size());
}

}  // namespace platform::ui
