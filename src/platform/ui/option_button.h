// OptionButton: one choice of a group; the group is every option button of the same container.
#pragma once

#include <string>

#include "platform/render/font.h"
#include "platform/ui/control.h"

namespace platform::ui {

// Setting Value to true, by a click or from code, clears the other options of the container
// and raises Click on this one (only when it was not already chosen).
class OptionButton : public Control {
public:
    OptionButton(Form* form, std::string name, std::string caption = {});

    bool Value() const { return m_value; }
    void Value(bool v);
    const std::string& Caption() const { return m_caption; }
    void Caption(std::string v) { m_caption = std::move(v); }

    const render::FontSpec& Font() const { return m_font; }
    void Font(render::FontSpec font) { m_font = std::move(font); }
    render::Color ForeColor() const { return m_fore; }
    void ForeColor(render::Color c) { m_fore = c; }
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
    bool m_value = false;
    std::string m_caption;
    bool m_pressed = false;
    render::FontSpec m_font;
    render::Color m_fore = render::kBlack;
    render::Color m_back = render::rgb(192, 192, 192);
};

}  // namespace platform::ui
