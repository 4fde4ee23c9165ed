// ComboBox: a drop-down list (Style 2) or an editable text with a drop-down list (Style 0).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/font.h"
#include "platform/ui/control.h"
#include "platform/ui/edit_line.h"

namespace platform::ui {

constexpr int kComboDropDown = 0;
constexpr int kComboDropDownList = 2;

// Click is raised when ListIndex changes: by choosing in the open list, by Up and Down on the
// closed combo and by setting ListIndex from code. Setting Text from code never raises it; in
// Style 2 it selects the row with that text. Change is raised when the text is edited (Style 0).
class ComboBox : public Control {
public:
    ComboBox(Form* form, std::string name);

    int Style() const { return m_style; }
    void Style(int style) { m_style = style == kComboDropDownList ? style : kComboDropDown; }

    void AddItem(std::string item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    const std::string& List(int index) const;
    void List(int index, std::string text);
    int ListCount() const { return int(m_rows.size()); }
    int NewIndex() const { return m_new_index; }
    int32_t ItemData(int index) const;
    void ItemData(int index, int32_t data);
    bool Sorted() const { return m_sorted; }
    void Sorted(bool sorted) { m_sorted = sorted; }
    // Rows the open list shows before it scrolls.
    int ListRows() const { return m_list_rows; }
    void ListRows(int rows) { m_list_rows = rows < 1 ? 1 : rows; }

    int ListIndex() const { return m_list_index; }
    // -1 empties Text. Raises Click when the row changes.
    void ListIndex(int index);
    const std::string& Text() const { return m_edit.text(); }
    void Text(std::string text);
    int SelStart() const { return m_edit.SelStart(); }
    void SelStart(int v) { m_edit.SelStart(v); }
    int SelLength() const { return m_edit.SelLength(); }
    void SelLength(int v) { m_edit.SelLength(v); }
    int MaxLength() const { return m_max_length; }
    void MaxLength(int v) { m_max_length = v < 0 ? 0 : v; }

    const render::FontSpec& Font() const { return m_font; }
    void Font(render::FontSpec font) { m_font = std::move(font); }
    render::Color ForeColor() const { return m_fore; }
    void ForeColor(render::Color c) { m_fore = c; }
    render::Color BackColor() const { return m_back; }
    void BackColor(render::Color c) { m_back = c; }

    std::function<void()> Change;
    // Raised just before the list opens, so a handler can fill it.
    std::function<void()> DropDown;

    // Opens the list and runs it until the player chooses or dismisses it.
    void open_list();
    // Where the open list goes on the screen: below the combo, or above it when there is no
    // room below.
    render::Rect list_rect_on_screen() const;
    render::Rect button_rect() const;

    bool is_windowed() const override { return true; }
    bool opaque() const override { return m_back.a == 255; }
    bool can_focus() const override { return true; }
    void paint(render::Canvas& canvas, PaintContext& ctx) override;
    void on_mouse_down(int button, int shift, int x, int y) override;
    void on_mouse_move(int button, int shift, int x, int y) override;
    void on_click() override {}
    void on_key_down(int& key, int shift) override;
    void on_key_press(int& ascii) override;
    std::unique_ptr<Control> clone(Form* form, std::string name) const override;

protected:
    // Raised when the row changes; drive lists report it as Change instead.
    virtual void selection_changed();
    void copy_combo_to(ComboBox& copy) const;

private:
    struct Row {
        std::string text;
        int32_t data = 0;
    };
    int find_exact(const std::string& text) const;
    render::Rect edit_rect() const;

    int m_style = kComboDropDown;
    std::vector<Row> m_rows;
    int m_list_index = -1;
    int m_new_index = -1;
    bool m_sorted = false;
    int m_list_rows = 8;
    int m_max_length = 0;
    EditLine m_edit;
    bool m_button_down = false;
    render::FontSpec m_font;
    render::Color m_fore = render::kBlack;
    render::Color m_back = render::kWhite;
};

}  // namespace platform::ui
