// ListBox: rows of text with optional multi-selection, row ids, tab-stop columns and scrolling.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/font.h"
#include "platform/ui/control.h"
#include "platform/ui/scroll_bar.h"

namespace platform::ui {

// Rows are Windows-1252 text. Click is raised whenever the selection changes, whether by the
// mouse, by keys or by setting ListIndex or Selected from code, as the game's handlers expect;
// it is not raised again by the release of the mouse button.
class ListBox : public Control {
public:
    ListBox(Form* form, std::string name);

    // Rows. Without an index a row goes to the end, or into its place when Sorted.
    void AddItem(std::string item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    // An index outside the list gives an empty text.
    const std::string& List(int index) const;
    void List(int index, std::string text);
    int ListCount() const { return int(m_rows.size()); }
    // The row added last.
    int NewIndex() const { return m_new_index; }

    // The current row (the one with the focus in a multi-select list); -1 for none.
    int ListIndex() const { return m_list_index; }
    void ListIndex(int index);
    bool Selected(int index) const;
    void Selected(int index, bool selected);
    int SelCount() const;

    // 0 one row at a time, 1 each click toggles a row, 2 ctrl toggles and shift extends.
    int MultiSelect() const { return m_multi_select; }
    void MultiSelect(int mode);
    // Sorted lists keep their rows in case-insensitive order as they are added.
    bool Sorted() const { return m_sorted; }
    void Sorted(bool sorted);

    // A 32-bit id carried by each row through sorting and removal.
    int32_t ItemData(int index) const;
    void ItemData(int index, int32_t data);

    // The first row on view.
    int TopIndex() const { return m_bar.Value(); }
    void TopIndex(int index);
    // Rows that fit in the list's height.
    int visible_rows() const;

    // Columns: a tab in a row moves on to the next stop, in pixels from the row's left edge.
    void set_tab_stops(std::vector<int> pixels) { m_tab_stops = std::move(pixels); }
    const std::vector<int>& tab_stops() const { return m_tab_stops; }

    const render::FontSpec& Font() const { return m_font; }
    void Font(render::FontSpec font) { m_font = std::move(font); }
    render::Color ForeColor() const { return m_fore; }
    void ForeColor(render::Color c) { m_fore = c; }
    render::Color BackColor() const { return m_back; }
    void BackColor(render::Color c) { m_back = c; }

    // The row under a point in the list's pixels, -1 for none.
    int row_at(int x, int y) const;
    int row_height() const;
    bool scroll_bar_shown() const;

    bool is_windowed() const override { return true; }
    bool opaque() const override { return m_back.a == 255; }
    bool can_focus() const override { return true; }
    void paint(render::Canvas& canvas, PaintContext& ctx) override;
    void on_mouse_down(int button, int shift, int x, int y) override;
    void on_mouse_move(int button, int shift, int x, int y) override;
    void on_mouse_up(int button, int shift, int x, int y) override;
    void on_click() override {}
    void on_key_down(int& key, int shift) override;
    // Three rows a notch, the selection left as it is.
    bool on_mouse_wheel(int notches) override;
    std::unique_ptr<Control> clone(Form* form, std::string name) const override;

protected:
    // Draws one row's text; derived lists add icons and indentation.
    virtual void paint_row(render::Canvas& canvas, PaintContext& ctx, int index, render::Rect row,
                           render::Color ink);
    // Raised after every change of the selection.
    virtual void selection_changed();
    // Makes a row the only selected and current one without raising Click: for rows a derived
    // list sets up itself, which are not the player's choice.
    void select_quietly(int index);
    // Copies the list's own properties and rows into a copy made by clone().
    void copy_list_to(ListBox& copy) const;
    // Draws text with its tab-separated columns at the tab stops.
    void paint_columns(render::Canvas& canvas, PaintContext& ctx, const std::string& text, int x,
                       int y, render::Color ink) const;
    render::Rect inner() const;

private:
    struct Row {
        std::string text;
        int32_t data = 0;
        bool selected = false;
    };

    void update_scroll_range();
    void ensure_visible(int index);
    // Moves the current row by keys or mouse; `shift` is the shift mask of the input.
    void move_to(int index, int shift, bool from_mouse);
    bool select_only(int index);
    bool select_range(int from, int to, bool keep_others);
    render::Rect bar_rect() const;

    std::vector<Row> m_rows;
    int m_list_index = -1;
    int m_anchor = -1;  // where a shift-extended selection starts
    int m_new_index = -1;
    int m_multi_select = 0;
    bool m_sorted = false;
    std::vector<int> m_tab_stops;
    VScrollBar m_bar;
    bool m_in_bar = false;    // the press went to the scroll bar
    bool m_dragging = false;  // the press is moving the selection
    render::FontSpec m_font;
    render::Color m_fore = render::kBlack;
    render::Color m_back = render::kWhite;
};

// Case-insensitive order of Windows-1252 texts, as sorted lists and combos use it.
bool list_text_less(const std::string& a, const std::string& b);

}  // namespace platform::ui
