#include "platform/ui/combo_box.h"

#include <algorithm>

#include "platform/ui/application.h"
#include "platform/ui/classic_look.h"
#include "platform/ui/combo_drop_down.h"
#include "platform/ui/keys.h"
#include "platform/ui/list_box.h"

namespace platform::ui {

using render::Rect;

namespace {
bool same_text(const std::string& a, const std::string& b) {
    return !list_text_less(a, b) && !list_text_less(b, a);
}
}  // namespace

ComboBox::ComboBox(Form* form, std::string name) : Control(form, std::move(name)) {}

void ComboBox::AddItem(std::string item, int index) {
    int at = index;
    if (at < 0 || at > ListCount()) {
        if (m_sorted) {
            auto it = std::upper_bound(
                m_rows.begin(), m_rows.end(), item,
                [](const std::string& t, const Row& r) { return list_text_less(t, r.text); });
            at = int(it - m_rows.begin());
        } else {
            at = ListCount();
        }
    }
    m_rows.insert(m_rows.begin() + at, Row{std::move(item), 0});
    if (m_list_index >= at) ++m_list_index;
    m_new_index = at;
}

void ComboBox::RemoveItem(int index) {
    if (index < 0 || index >= ListCount()) return;
    m_rows.erase(m_rows.begin() + index);
    if (m_list_index == index) {
        m_list_index = -1;
        if (m_style == kComboDropDownList) m_edit.set_text({});
    } else if (m_list_index > index) {
        --m_list_index;
    }
    if (m_new_index >= ListCount()) m_new_index = -1;
}

void ComboBox::Clear() {
    m_rows.clear();
    m_list_index = m_new_index = -1;
    m_edit.set_text({});
}

const std::string& ComboBox::List(int index) const {
    static const std::string kNone;
    return index >= 0 && index < ListCount() ? m_rows[size_t(index)].text : kNone;
}

void ComboBox::List(int index, std::string text) {
    if (index < 0 || index >= ListCount()) return;
    m_rows[size_t(index)].text = std::move(text);
    if (index == m_list_index && m_style == kComboDropDownList) m_edit.set_text(List(index));
}

int32_t ComboBox::ItemData(int index) const {
    return index >= 0 && index < ListCount() ? m_rows[size_t(index)].data : 0;
}

void ComboBox::ItemData(int index, int32_t data) {
    if (index >= 0 && index < ListCount()) m_rows[size_t(index)].data = data;
}

int ComboBox::find_exact(const std::string& text) const {
    for (int i = 0; i < ListCount(); ++i)
        if (same_text(m_rows[size_t(i)].text, text)) return i;
    return -1;
}

void ComboBox::ListIndex(int index) {
    if (index < -1 || index >= ListCount()) return;
    bool changed = index != m_list_index;
    m_list_index = index;
    m_edit.set_text(index >= 0 ? m_rows[size_t(index)].text : std::string());
    if (m_style == kComboDropDown) m_edit.select_all();
    if (changed) selection_changed();
}

void ComboBox::Text(std::string text) {
    if (m_style == kComboDropDownList) {
        // Only a text of the list can be shown; the row changes quietly.
        int row = find_exact(text);
        if (row < 0) return;
        m_list_index = row;
        m_edit.set_text(m_rows[size_t(row)].text);
        return;
    }
    bool changed = text != m_edit.text();
    m_list_index = find_exact(text);
    m_edit.set_text(std::move(text));
    if (changed && Change) Change();
}

void ComboBox::selection_changed() {
    if (Click) Click();
}

Rect ComboBox::button_rect() const {
    int b = look::kBorder;
    int w = std::min(look::kScrollBarWidth, std::max(0, Width() - 2 * b));
    return {Width() - b - w, b, w, Height() - 2 * b};
}

Rect ComboBox::edit_rect() const {
    int b = look::kBorder;
    return {b + 1, b, button_rect().x - b - 2, Height() - 2 * b};
}

Rect ComboBox::list_rect_on_screen() const {
    render::Point o = screen_origin();
    int rh = form() ? std::max(1, form()->app().fonts().line_height(m_font)) : 13;
    int rows = std::clamp(ListCount(), 1, m_list_rows);
    int h = rows * rh + 2;
    Rect r{o.x, o.y + Height(), Width(), h};
    if (r.bottom() > kScreenHeight && o.y - h >= 0) r.y = o.y - h;
    return r;
}

void ComboBox::open_list() {
    if (!form() || !Enabled()) return;
    if (DropDown) DropDown();
    Application& app = form()->app();
    std::vector<std::string> rows;
    rows.reserve(m_rows.size());
    for (const Row& r : m_rows) rows.push_back(r.text);
    m_button_down = true;
    ComboDropDown& list = app.load<ComboDropDown>();
    int choice = list.choose(std::move(rows), m_list_index, list_rect_on_screen(), m_font);
    list.Unload();
    m_button_down = false;
    if (choice < 0 || choice >= ListCount()) return;
    // A choice from the list is reported even when it is the row already shown.
    bool same = choice == m_list_index;
    ListIndex(choice);
    if (same) selection_changed();
}

void ComboBox::on_mouse_down(int button, int shift, int x, int y) {
    Control::on_mouse_down(button, shift, x, y);
    if (button != kLeftButton || !Enabled()) return;
    if (m_style == kComboDropDownList || button_rect().contains(x, y)) {
        open_list();
        return;
    }
    if (form()) {
        Rect e = edit_rect();
        m_edit.move_to(m_edit.position_at(form()->app().fonts(), m_font, x - e.x, 0),
                       (shift & kShiftMask) != 0);
    }
}

void ComboBox::on_mouse_move(int button, int shift, int x, int y) {
    if ((button & kLeftButton) && m_style == kComboDropDown && form()) {
        Rect e = edit_rect();
        m_edit.move_to(m_edit.position_at(form()->app().fonts(), m_font, x - e.x, 0), true);
    }
    Control::on_mouse_move(button, shift, x, y);
}

void ComboBox::on_key_down(int& key, int shift) {
    Control::on_key_down(key, shift);
    if (key == 0 || !Enabled()) return;
    if (key == vk::F4 || ((shift & kAltMask) && (key == vk::Down || key == vk::Up))) {
        open_list();
        return;
    }
    switch (key) {
        case vk::Up:
            if (m_list_index > 0) ListIndex(m_list_index - 1);
            return;
        case vk::Down:
            if (m_list_index + 1 < ListCount()) ListIndex(m_list_index + 1);
            return;
        case vk::PageUp:
            if (ListCount() > 0) ListIndex(std::max(0, m_list_index - m_list_rows + 1));
            return;
        case vk::PageDown:
            if (ListCount() > 0)
                ListIndex(std::min(ListCount() - 1, m_list_index + m_list_rows - 1));
            return;
        default:
            break;
    }
    if (m_style == kComboDropDownList) {
        if (ListCount() == 0) return;
        if (key == vk::Home) ListIndex(0);
        if (key == vk::End) ListIndex(ListCount() - 1);
        return;
    }
    if (m_edit.key_down(key, shift)) {
        m_list_index = find_exact(m_edit.text());
        if (Change) Change();
    }
}

void ComboBox::on_key_press(int& ascii) {
    Control::on_key_press(ascii);
    if (ascii == 0 || !Enabled()) return;
    if (m_style == kComboDropDownList) {
        // A letter jumps to the next row starting with it, going round the list.
        if (ascii < 32 || ListCount() == 0) return;
        std::string key(1, char(ascii));
        for (int step = 1; step <= ListCount(); ++step) {
            int row = (std::max(m_list_index, -1) + step) % ListCount();
            const std::string& t = m_rows[size_t(row)].text;
            if (!t.empty() && same_text(t.substr(0, 1), key)) {
                ListIndex(row);
                return;
            }
        }
        return;
    }
    if (m_edit.key_press(ascii, m_max_length)) {
        m_list_index = find_exact(m_edit.text());
        if (Change) Change();
    }
}

void ComboBox::paint(render::Canvas& canvas, PaintContext& ctx) {
    Rect all{0, 0, Width(), Height()};
    canvas.fill_rect(all, m_back);
    look::sunken_border(canvas, all);
    Rect b = button_rect();
    look::button(canvas, b, m_button_down);
    int shift = m_button_down ? 1 : 0;
    look::arrow(canvas, b.offset(shift, shift), false,
                Enabled() ? look::kWindowText : look::kShadow);
    Rect e = edit_rect();
    bool focused = Enabled() && ctx.app.focused() == this;
    render::Color ink = Enabled() ? m_fore : look::kGrayText;
    if (m_style == kComboDropDown) {
        m_edit.paint(canvas, ctx.fonts, m_font, e, ink, focused, 0);
        return;
    }
    int h = ctx.fonts.line_height(m_font);
    int y = e.y + (e.h - h) / 2;
    render::Canvas text = canvas.sub(e);
    if (focused) {
        // A focused drop-down list shows its text selected, with the focus dots around it.
        Rect sel{0, 1, e.w, e.h - 2};
        text.fill_rect(sel, look::kSelection);
        look::focus_rect(text, sel, look::kHighlight);
        ink = look::kSelectionText;
    }
    look::text(text, ctx.fonts, m_font, m_edit.text(), 2, y - e.y, ink);
}

void ComboBox::copy_combo_to(ComboBox& copy) const {
    copy.m_style = m_style;
    copy.m_rows = m_rows;
    copy.m_sorted = m_sorted;
    copy.m_list_rows = m_list_rows;
    copy.m_max_length = m_max_length;
    copy.m_font = m_font;
    copy.m_fore = m_fore;
    copy.m_back = m_back;
}

std::unique_ptr<Control> ComboBox::clone(Form* form, std::string name) const {
    auto copy = std::make_unique<ComboBox>(form, std::move(name));
    copy_base_to(*copy);
    copy_combo_to(*copy);
    return copy;
}

}  // namespace platform::ui
