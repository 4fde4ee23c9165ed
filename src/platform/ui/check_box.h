// CheckBox: a caption with a box that is clear (0), ticked (1) or greyed (2).
#pragma once

#include <string>

#include "platform/render/font.h"
#include "platform/ui/control.h"

namespace platform::ui {

// Clicking turns 1 into 0 and anything else into 1. Click is raised whenever Value changes,
// by the player or from code, as the game's handlers expect.
class CheckBox : public Control {
public:
    CheckBox(Form* form, std::string name, std::string caption = {});

    int Value() const { return m_value; }
    void Value(int v);
    const std::string& Caption() const { return m_caption; }
    void Caption(std::string v) { m_caption = std::move(v); }

    const render::FontSpec& Font() const { return m_font; }
    void Font(render::FontSpec font) { m_font = std::move(font); }
    render::Color ForeColor() const { return m_fore; }
    void ForeColor(render::Color c) { m_fore = c; }
    // Transparent (alpha 0) leaves the container's background showing.
    render::Color BackColor() const { return m_back; }
    void BackColor(render::Color c) { m_back = c; }

    bool can_focus() const override { return true; }
    void paint(render::Canvas& canvas, PaintContext& ctx) override;
    void on_mouse_down(int button, int shift, int x, int y) override;
    void on_mouse_move(int button, int shift, int x, int y) override;
    void on_mouse_up(int button, int shift, int x, int y) override;
    void on_click() override;
    void on_key_down(int& key, int shift) override;
    std::unique_ptr<Control> clone(Form* form, std::string name) const override;

private:
    int m_value = 0;
    std::string m_caption;
    bool m_pressed = false;  // held down with the pointer over it
    render::FontSpec m_font;
    render::Color m_fore = render::kBlack;
    render::Color m_back = render::rgb(192, 192, 192);
};

}  // namespace platform::ui
