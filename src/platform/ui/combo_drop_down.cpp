#include "platform/ui/combo_drop_down.h"

#include <algorithm>

#include "platform/ui/application.h"
#include "platform/ui/classic_look.h"
#include "platform/ui/keys.h"

namespace platform::ui {

using render::Rect;

ComboDropDown::ComboDropDown(Application& app) : Form(app, "ComboDropDown") {
    TopMost(true);
    BorderStyle(0);
    // Clear, so the frame is drawn under this window as well.
    BackColor(render::kTransparent);
    Move(0, 0, kScreenWidth * kTwipsPerPixel, kScreenHeight * kTwipsPerPixel);
}

int ComboDropDown::row_height() const {
    return std::max(1, app().fonts().line_height(m_font));
}

int ComboDropDown::visible_rows() const {
    return std::max(1, (m_list.h - 2) / row_height());
}

Rect ComboDropDown::bar_rect() const {
    return {m_list.right() - 1 - look::kScrollBarWidth, m_list.y + 1, look::kScrollBarWidth,
            m_list.h - 2};
}

int ComboDropDown::choose(std::vector<std::string> rows, int current, Rect list,
                          const render::FontSpec& font) {
    m_rows = std::move(rows);
    m_list = list;
    m_font = font;
    m_choice = -1;
    m_pressed_inside = false;
    m_bar.set_range(int(m_rows.size()), visible_rows());
    m_highlight = -1;
    highlight(current);
    // The press that opened the list belongs to the combo; this window takes what follows.
    app().release_capture();
    Show(1);
    return m_choice;
}

void ComboDropDown::finish(int choice) {
    m_choice = choice;
    Hide();
}

void ComboDropDown::highlight(int row) {
    if (m_rows.empty()) return;
    m_highlight = std::clamp(row, 0, int(m_rows.size()) - 1);
    if (m_highlight < m_bar.Value())
        m_bar.Value(m_highlight);
    else if (m_highlight >= m_bar.Value() + visible_rows())
        m_bar.Value(m_highlight - visible_rows() + 1);
}

int ComboDropDown::row_at(int x, int y) const {
    Rect inside{m_list.x + 1, m_list.y + 1, m_list.w - 2, m_list.h - 2};
    if (!inside.contains(x, y)) return -1;
    if (m_bar.needed() && x >= bar_rect().x) return -1;
    int row = m_bar.Value() + (y - inside.y) / row_height();
    return row < int(m_rows.size()) ? row : -1;
}

void ComboDropDown::on_mouse_down(int button, int shift, int x, int y) {
    if (!m_list.contains(x, y)) {
        finish(-1);
        return;
    }
    m_pressed_inside = true;
    if (m_bar.needed() && bar_rect().contains(x, y)) {
        m_in_bar = true;
        m_bar.mouse_down(bar_rect(), y);
        return;
    }
    if (int row = row_at(x, y); row >= 0) highlight(row);
}

void ComboDropDown::on_mouse_move(int button, int shift, int x, int y) {
    if (m_in_bar) {
        m_bar.mouse_move(bar_rect(), y);
        return;
    }
    if (int row = row_at(x, y); row >= 0) {
        highlight(row);
        // Dragging from the combo into the list counts as a press in it, so the release chooses.
        if (button & kLeftButton) m_pressed_inside = true;
    }
}

void ComboDropDown::on_mouse_up(int button, int shift, int x, int y) {
    if (m_in_bar) {
        m_in_bar = false;
        m_bar.mouse_up();
        return;
    }
    if (!m_pressed_inside) return;  // the release of the press that opened the list
    if (int row = row_at(x, y); row >= 0) finish(row);
}

void ComboDropDown::on_key_down(int& key, int shift) {
    int page = std::max(1, visible_rows() - 1);
    switch (key) {
        case vk::Up:
            highlight(m_highlight - 1);
            break;
        case vk::Down:
            highlight(m_highlight + 1);
            break;
        case vk::PageUp:
            highlight(m_highlight - page);
            break;
        case vk::PageDown:
            highlight(m_highlight + page);
            break;
        case vk::Home:
            highlight(0);
            break;
        case vk::End:
            highlight(int(m_rows.size()) - 1);
            break;
        case vk::Return:
        case vk::Tab:
            finish(m_highlight);
            break;
        case vk::Escape:
            finish(-1);
            break;
        case vk::F4:
            finish(-1);
            break;
        default:
            break;
    }
}

void ComboDropDown::paint(render::Canvas& canvas, PaintContext& ctx) {
    // Only the list is drawn; the rest of the screen shows through.
    canvas.fill_rect(m_list, look::kWindow);
    canvas.draw_rect(m_list, look::kDarkShadow);
    bool bar = m_bar.needed();
    Rect text{m_list.x + 1, m_list.y + 1, m_list.w - 2 - (bar ? look::kScrollBarWidth : 0),
              m_list.h - 2};
    render::Canvas area = canvas.sub(text);
    int rh = row_height();
    for (int i = m_bar.Value(), y = 0; i < int(m_rows.size()) && y < text.h; ++i, y += rh) {
        render::Color ink = look::kWindowText;
        if (i == m_highlight) {
            area.fill_rect({0, y, text.w, rh}, look::kSelection);
            ink = look::kSelectionText;
        }
        look::text(area, ctx.fonts, m_font, m_rows[size_t(i)], 2, y, ink);
    }
    if (bar) m_bar.paint(canvas, bar_rect());
}

}  // namespace platform::ui
