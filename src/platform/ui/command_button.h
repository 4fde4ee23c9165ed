// CommandButton: a raised button with a caption that looks pressed while held and raises Click.
#pragma once

#include <string>

#include "platform/render/font.h"
#include "platform/ui/control.h"

namespace platform::ui {

class CommandButton : public Control {
public:
    CommandButton(Form* form, std::string name, std::string caption = {});

    const std::string& Caption() const { return m_caption; }
    void Caption(std::string v) { m_caption = std::move(v); }
    // The button Enter presses (drawn with a dark frame) and the one Escape presses; the
    // form's key handling decides when, these only mark the buttons.
    bool Default() const { return m_default; }
    void Default(bool v) { m_default = v; }
    bool Cancel() const { return m_cancel; }
    void Cancel(bool v) { m_cancel = v; }

    const render::FontSpec& Font() const { return m_font; }
    void Font(render::FontSpec font) { m_font = std::move(font); }
    render::Color ForeColor() const { return m_fore; }
    void ForeColor(render::Color c) { m_fore = c; }
    render::Color BackColor() const { return m_back; }
    void BackColor(render::Color c) { m_back = c; }

    // Whether it is drawn pushed in now.
    bool pressed() const { return m_held && m_over; }

    bool is_windowed() const override { return true; }
    bool opaque() const override { return m_back.a == 255; }
    bool can_focus() const override { return true; }
    void paint(render::Canvas& canvas, PaintContext& ctx) override;
    void on_mouse_down(int button, int shift, int x, int y) override;
    void on_mouse_move(int button, int shift, int x, int y) override;
    void on_mouse_up(int button, int shift, int x, int y) override;
    void on_key_down(int& key, int shift) override;
    std::unique_ptr<Control> clone(Form* form, std::string name) const override;

private:
    std::string m_caption;
    bool m_default = false;
    bool m_cancel = false;
    bool m_held = false;
    bool m_over = false;
    render::FontSpec m_font;
    render::Color m_fore = render::kBlack;
    render::Color m_back = render::rgb(192, 192, 192);
};

}  // namespace platform::ui
