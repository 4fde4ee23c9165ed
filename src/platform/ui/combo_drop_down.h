// The open list of a combo box: a top-most window over the whole screen that runs until a choice.
#pragma once

#include <string>
#include <vector>

#include "platform/render/font.h"
#include "platform/ui/form.h"
#include "platform/ui/scroll_bar.h"

namespace platform::ui {

// Shown modally, as the system's own drop-down lists capture the mouse: the list lies at
// `list` on the screen and everything else is transparent. A press outside the list closes it
// without a choice (and goes no further); a release over a row, Enter or Tab chooses the
// highlighted row; Escape and a press elsewhere cancel; Up, Down, PageUp, PageDown, Home and
// End move the highlight. The form is made by the combo for one opening and unloaded after.
class ComboDropDown : public Form {
public:
    explicit ComboDropDown(Application& app);

    // Runs the list and returns the chosen row, or -1 when it was dismissed.
    int choose(std::vector<std::string> rows, int current, render::Rect list,
               const render::FontSpec& font);

    // The highlighted row, and the list's rectangle on the screen while open.
    int highlighted() const { return m_highlight; }
    render::Rect list_rect() const { return m_list; }
    int row_height() const;
    int row_at(int x, int y) const;

    void paint(render::Canvas& canvas, PaintContext& ctx) override;
    // The screen shows through everywhere but the list, so nothing under it may be skipped.
    bool opaque() const override { return false; }
    void on_mouse_down(int button, int shift, int x, int y) override;
    void on_mouse_move(int button, int shift, int x, int y) override;
    void on_mouse_up(int button, int shift, int x, int y) override;
    void on_key_down(int& key, int shift) override;
    void on_key_press(int& ascii) override {}
    bool hears_keys() const override { return true; }
    void on_click() override {}

private:
    void finish(int choice);
    void highlight(int row);
    render::Rect bar_rect() const;
    int visible_rows() const;

    std::vector<std::string> m_rows;
    render::Rect m_list;
    render::FontSpec m_font;
    int m_highlight = -1;
    int m_choice = -1;
    bool m_pressed_inside = false;  // a press in the list since it opened
    bool m_in_bar = false;
    VScrollBar m_bar;
};

}  // namespace platform::ui
