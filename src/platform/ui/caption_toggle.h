// The part check boxes and option buttons share: a caption beside a mark that the pointer or
// the space bar toggles, drawn in the classic look.
#pragma once

#include <string>

#include "platform/render/font.h"
#include "platform/ui/control.h"

namespace platform::ui {

class CaptionToggle : public Control {
public:
    CaptionToggle(Form* form, std::string name, std::string caption);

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
    void on_mouse_down(int button, int shift, int x, int y) override;
    void on_mouse_move(int button, int shift, int x, int y) override;
    void on_mouse_up(int button, int shift, int x, int y) override;
    // The space bar acts as a click.
    void on_key_down(int& key, int shift) override;

protected:
    // Held down with the pointer over it: the mark is drawn greyed.
    bool pressed() const { return m_pressed; }
    // The background, then the caption starting at `text_left`, with the focus frame around it.
    void paint_background(render::Canvas& canvas) const;
    void paint_caption(render::Canvas& canvas, PaintContext& ctx, int text_left) const;
    // Copies the base control's properties, the font and the colours into a new element.
    void copy_toggle_to(CaptionToggle& copy) const;

private:
    std::string m_caption;
    bool m_pressed = false;
    render::FontSpec m_font;
    render::Color m_fore = render::kBlack;
    render::Color m_back = render::rgb(192, 192, 192);
};

}  // namespace platform::ui
