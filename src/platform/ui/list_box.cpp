#include "platform/ui/list_box.h"

#include <algorithm>

#include "platform/ui/application.h"
#include "platform/ui/classic_look.h"
#include "platform/ui/keys.h"

namespace platform::ui {

using render::Rect;

namespace {

constexpr int kTextPad = 2;
// Tabs without stops fall every 32 dialog units, eight average characters of the list's font,
// as the game's column headers (spaced with blanks to match) expect.
int default_tab(render::FontCache& fonts, const render::FontSpec& font) {
    int letters = fonts.measure(font, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz").w;
    int average = (letters / 26 + 1) / 2;
    return std::max(8, 8 * average);
}

int fold_list_char(unsigned char c) {
    // ASCII and the Latin-1 capitals of Windows-1252 fold to lower case; the multiplication
    // sign (0xD7) sits among the capitals and has no lower-case form.
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    return c;
}

}  // namespace

bool list_text_less(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return fold_list_char((unsigned char)x) < fold_list_char((unsigned char)y);
    });
}

ListBox::ListBox(Form* form, std::string name) : Control(form, std::move(name)) {}

void ListBox::AddItem(std::string item, int index) {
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
    m_rows.insert(m_rows.begin() + at, Row{std::move(item), 0, false});
    if (m_list_index >= at) ++m_list_index;
    if (m_anchor >= at) ++m_anchor;
    m_new_index = at;
    update_scroll_range();
}

void ListBox::RemoveItem(int index) {
    if (index < 0 || index >= ListCount()) return;
    m_rows.erase(m_rows.begin() + index);
    if (m_list_index == index)
        m_list_index = -1;
    else if (m_list_index > index)
        --m_list_index;
    if (m_anchor == index)
        m_anchor = -1;
    else if (m_anchor > index)
        --m_anchor;
    if (m_new_index >= ListCount()) m_new_index = -1;
    update_scroll_range();
}

void ListBox::Clear() {
    m_rows.clear();
    m_list_index = m_anchor = m_new_index = -1;
    update_scroll_range();
}

const std::string& ListBox::List(int index) const {
    static const std::string kNone;
    return index >= 0 && index < ListCount() ? m_rows[size_t(index)].text : kNone;
}

void ListBox::List(int index, std::string text) {
    if (index >= 0 && index < ListCount()) m_rows[size_t(index)].text = std::move(text);
}

void ListBox::ListIndex(int index) {
    if (index < -1 || index >= ListCount()) return;
    bool changed = index != m_list_index;
    if (index < 0) {
        for (Row& r : m_rows) {
            changed |= r.selected;
            r.selected = false;
        }
        m_list_index = m_anchor = -1;
    } else if (m_multi_select == 0) {
        changed |= select_only(index);
    } else {
        changed |= !m_rows[size_t(index)].selected;
        m_rows[size_t(index)].selected = true;
        m_list_index = m_anchor = index;
    }
    if (index >= 0) ensure_visible(index);
    if (changed) selection_changed();
}

void ListBox::select_quietly(int index) {
    if (index < -1 || index >= ListCount()) return;
    select_only(index);
    ensure_visible(index);
}

bool ListBox::Selected(int index) const {
    return index >= 0 && index < ListCount() && m_rows[size_t(index)].selected;
}

void ListBox::Selected(int index, bool selected) {
    if (index < 0 || index >= ListCount()) return;
    if (m_multi_select == 0) {
        if (selected) {
            ListIndex(index);
        } else if (m_rows[size_t(index)].selected) {
            m_rows[size_t(index)].selected = false;
            m_list_index = -1;
            selection_changed();
        }
        return;
    }
    if (m_rows[size_t(index)].selected == selected) return;
    m_rows[size_t(index)].selected = selected;
    m_list_index = index;
    selection_changed();
}

int ListBox::SelCount() const {
    return int(
        std::count_if(m_rows.begin(), m_rows.end(), [](const Row& r) { return r.selected; }));
}

void ListBox::MultiSelect(int mode) {
    m_multi_select = std::clamp(mode, 0, 2);
    if (m_multi_select == 0) {
        for (size_t i = 0; i < m_rows.size(); ++i) m_rows[i].selected = int(i) == m_list_index;
    }
}

void ListBox::Sorted(bool sorted) {
    m_sorted = sorted;
    if (!sorted) return;
    // Keep the current row and the anchor pointing at the same rows after the sort.
    int32_t current = m_list_index, anchor = m_anchor;
    std::vector<size_t> order(m_rows.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return list_text_less(m_rows[a].text, m_rows[b].text);
    });
    std::vector<Row> sorted_rows;
    sorted_rows.reserve(m_rows.size());
    for (size_t i = 0; i < order.size(); ++i) {
        sorted_rows.push_back(std::move(m_rows[order[i]]));
        if (int(order[i]) == current) m_list_index = int(i);
        if (int(order[i]) == anchor) m_anchor = int(i);
    }
    m_rows = std::move(sorted_rows);
}

int32_t ListBox::ItemData(int index) const {
    return index >= 0 && index < ListCount() ? m_rows[size_t(index)].data : 0;
}

void ListBox::ItemData(int index, int32_t data) {
    if (index >= 0 && index < ListCount()) m_rows[size_t(index)].data = data;
}

void ListBox::TopIndex(int index) {
    update_scroll_range();
    m_bar.Value(index);
}

bool ListBox::on_mouse_wheel(int notches) {
    TopIndex(TopIndex() - notches * look::kWheelRows);
    return true;
}

Rect ListBox::inner() const {
    return {look::kBorder, look::kBorder, Width() - 2 * look::kBorder,
            Height() - 2 * look::kBorder};
}

int ListBox::row_height() const {
    return form() ? std::max(1, form()->app().fonts().line_height(m_font)) : 13;
}

int ListBox::visible_rows() const {
    return std::max(1, inner().h / row_height());
}

bool ListBox::scroll_bar_shown() const {
    return ListCount() > visible_rows();
}

Rect ListBox::bar_rect() const {
    Rect in = inner();
    return {in.right() - look::kScrollBarWidth, in.y, look::kScrollBarWidth, in.h};
}

int ListBox::row_at(int x, int y) const {
    Rect in = inner();
    if (!in.contains(x, y)) return -1;
    if (scroll_bar_shown() && x >= bar_rect().x) return -1;
    int row = TopIndex() + (y - in.y) / row_height();
    return row < ListCount() ? row : -1;
}

void ListBox::update_scroll_range() {
    m_bar.set_range(ListCount(), visible_rows());
}

void ListBox::ensure_visible(int index) {
    update_scroll_range();
    if (index < 0) return;
    if (index < TopIndex())
        m_bar.Value(index);
    else if (index >= TopIndex() + visible_rows())
        m_bar.Value(index - visible_rows() + 1);
}

bool ListBox::select_only(int index) {
    bool changed = m_list_index != index;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        bool want = int(i) == index;
        changed |= m_rows[i].selected != want;
        m_rows[i].selected = want;
    }
    m_list_index = m_anchor = index;
    return changed;
}

bool ListBox::select_range(int from, int to, bool keep_others) {
    if (from < 0) from = to;
    int lo = std::min(from, to), hi = std::max(from, to);
    bool changed = m_list_index != to;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        int n = int(i);
        bool want = (n >= lo && n <= hi) || (keep_others && m_rows[i].selected);
        changed |= m_rows[i].selected != want;
        m_rows[i].selected = want;
    }
    m_list_index = to;
    m_anchor = from;
    return changed;
}

void ListBox::move_to(int index, int shift, bool from_mouse) {
    if (ListCount() == 0) return;
    index = std::clamp(index, 0, ListCount() - 1);
    bool changed = false;
    bool ctrl = (shift & kCtrlMask) != 0, extend = (shift & kShiftMask) != 0;
    if (m_multi_select == 0) {
        changed = select_only(index);
    } else if (m_multi_select == 1) {
        // Simple multi-select: a click toggles its row; keys only move the focus.
        if (from_mouse) {
            m_rows[size_t(index)].selected = !m_rows[size_t(index)].selected;
            changed = true;
        } else {
            changed = m_list_index != index;
        }
        m_list_index = m_anchor = index;
    } else if (extend) {
        changed = select_range(m_anchor, index, ctrl);
    } else if (ctrl) {
        if (from_mouse) {
            m_rows[size_t(index)].selected = !m_rows[size_t(index)].selected;
            changed = true;
        } else {
            changed = m_list_index != index;
        }
        m_list_index = m_anchor = index;
    } else {
        changed = select_only(index);
    }
    ensure_visible(index);
    if (changed) selection_changed();
}

void ListBox::selection_changed() {
    if (Click) Click();
}

void ListBox::on_mouse_down(int button, int shift, int x, int y) {
    Control::on_mouse_down(button, shift, x, y);
    if (button != kLeftButton || !Enabled()) return;
    update_scroll_range();
    if (scroll_bar_shown() && bar_rect().contains(x, y)) {
        m_in_bar = true;
        m_bar.mouse_down(bar_rect(), y);
        return;
    }
    int row = row_at(x, y);
    if (row < 0) return;
    // Dragging moves a single selection, and stretches an extended one from where it began.
    m_dragging = m_multi_select != 1;
    move_to(row, shift, true);
}

void ListBox::on_mouse_move(int button, int shift, int x, int y) {
    Control::on_mouse_move(button, shift, x, y);
    if ((button & kLeftButton) == 0) return;
    if (m_in_bar) {
        m_bar.mouse_move(bar_rect(), y);
        return;
    }
    if (!m_dragging || ListCount() == 0) return;
    // Dragging past the top or bottom edge scrolls the list one row a move.
    Rect in = inner();
    int row = y < in.y           ? TopIndex() - 1
              : y >= in.bottom() ? TopIndex() + visible_rows()
                                 : TopIndex() + (y - in.y) / row_height();
    row = std::clamp(row, 0, ListCount() - 1);
    if (row == m_list_index) return;
    move_to(row, m_multi_select == 2 ? kShiftMask | (shift & kCtrlMask) : 0, true);
}

void ListBox::on_mouse_up(int button, int shift, int x, int y) {
    m_in_bar = false;
    m_dragging = false;
    m_bar.mouse_up();
    Control::on_mouse_up(button, shift, x, y);
}

void ListBox::on_key_down(int& key, int shift) {
    Control::on_key_down(key, shift);
    if (key == 0 || ListCount() == 0 || !Enabled()) return;
    int page = std::max(1, visible_rows() - 1);
    int at = m_list_index;
    switch (key) {
        case vk::Up:
            move_to(at < 0 ? 0 : at - 1, shift, false);
            break;
        case vk::Down:
            move_to(at + 1, shift, false);
            break;
        case vk::Home:
            move_to(0, shift, false);
            break;
        case vk::End:
            move_to(ListCount() - 1, shift, false);
            break;
        case vk::PageUp:
            move_to(at - page, shift, false);
            break;
        case vk::PageDown:
            move_to(at < 0 ? page : at + page, shift, false);
            break;
        case vk::Space:
            if (m_multi_select != 0 && at >= 0) Selected(at, !Selected(at));
            break;
        default:
            break;
    }
}

void ListBox::paint_columns(render::Canvas& canvas, PaintContext& ctx, const std::string& text,
                            int x, int y, render::Color ink) const {
    size_t start = 0;
    int pos = 0;  // pixels from x where the next column begins
    for (;;) {
        size_t tab = text.find('\t', start);
        std::string_view cell(text.data() + start,
                              (tab == std::string::npos ? text.size() : tab) - start);
        int end = pos + look::text(canvas, ctx.fonts, m_font, cell, x + pos, y, ink).w;
        if (tab == std::string::npos) break;
        // The next stop beyond the text drawn so far, as tabs in a text line behave.
        int next = -1;
        for (int stop : m_tab_stops) {
            if (stop > end) {
                next = stop;
                break;
            }
        }
        if (next < 0) {
            int base = m_tab_stops.empty() ? 0 : m_tab_stops.back();
            int step = default_tab(ctx.fonts, m_font);
            next = base + ((std::max(end - base, 0) / step) + 1) * step;
        }
        pos = next;
        start = tab + 1;
    }
}

void ListBox::paint_row(render::Canvas& canvas, PaintContext& ctx, int index, Rect row,
                        render::Color ink) {
    paint_columns(canvas, ctx, m_rows[size_t(index)].text, row.x + kTextPad, row.y, ink);
}

void ListBox::paint(render::Canvas& canvas, PaintContext& ctx) {
    Rect in = inner();
    canvas.fill_rect(in, m_back);
    look::sunken_border(canvas, {0, 0, Width(), Height()});
    update_scroll_range();
    bool bar = scroll_bar_shown();
    int text_w = in.w - (bar ? look::kScrollBarWidth : 0);
    render::Canvas area = canvas.sub({in.x, in.y, text_w, in.h});
    int rh = row_height();
    bool focused = ctx.app.focused() == this;
    // Whole rows only, as lists of an integral height show them.
    for (int i = TopIndex(), y = 0; i < ListCount() && y + rh <= in.h; ++i, y += rh) {
        Rect row{0, y, text_w, rh};
        render::Color ink = Enabled() ? m_fore : look::kGrayText;
        if (m_rows[size_t(i)].selected) {
            area.fill_rect(row, look::kSelection);
            ink = look::kSelectionText;
        }
        paint_row(area, ctx, i, row, ink);
        if (focused && i == m_list_index)
            look::focus_rect(area, row, m_rows[size_t(i)].selected ? look::kHighlight : m_fore);
    }
    if (bar) m_bar.paint(canvas, bar_rect());
}

void ListBox::copy_list_to(ListBox& copy) const {
    copy.m_rows = m_rows;
    for (Row& r : copy.m_rows) r.selected = false;
    copy.m_multi_select = m_multi_select;
    copy.m_sorted = m_sorted;
    copy.m_tab_stops = m_tab_stops;
    copy.m_font = m_font;
    copy.m_fore = m_fore;
    copy.m_back = m_back;
}

std::unique_ptr<Control> ListBox::clone(Form* form, std::string name) const {
    auto copy = std::make_unique<ListBox>(form, std::move(name));
    copy_base_to(*copy);
    copy_list_to(*copy);
    return copy;
}

}  // namespace platform::ui
