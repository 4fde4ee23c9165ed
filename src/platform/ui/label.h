// A label: a caption in a font and colours, aligned, wrapped to its width or sized to its text.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/font.h"
#include "platform/ui/control.h"

namespace platform::ui {

// The caption is game text (Windows-1252); it is converted to UTF-8 and broken into lines only
// when it, the font or the width changes, so drawing a label every frame costs a few blits.
// Without AutoSize the caption wraps at word boundaries to the label's width; with AutoSize the
// label grows to fit (in height only when WordWrap is set, else in width). A single '&' marks a
// mnemonic and is not shown ("&&" shows one '&') unless UseMnemonic is off.
class Label : public Control {
public:
    Label(Form* form, std::string name);

    const std::string& Caption() const { return m_caption; }
    void Caption(std::string v);
    render::Color ForeColor() const { return m_fore_color; }
    void ForeColor(render::Color c) { m_fore_color = c; }
    render::Color BackColor() const { return m_back_color; }
    void BackColor(render::Color c) { m_back_color = c; }
    int BackStyle() const { return m_back_style; }  // 0 transparent, 1 opaque
    void BackStyle(int v) { m_back_style = v; }
    int Alignment() const { return m_alignment; }  // 0 left, 1 right, 2 centre
    void Alignment(int v) { m_alignment = v; }
    int BorderStyle() const { return m_border_style; }  // 0 none, 1 sunken edge
    void BorderStyle(int v);
    bool WordWrap() const { return m_word_wrap; }
    void WordWrap(bool v);
    bool AutoSize() const { return m_auto_size; }
    void AutoSize(bool v);
    bool UseMnemonic() const { return m_use_mnemonic; }
    void UseMnemonic(bool v);

    const render::FontSpec& Font() const { return m_font; }
    void Font(render::FontSpec f);
    const std::string& FontName() const { return m_font.name; }
    void FontName(std::string v);
    double FontSize() const { return m_font.size; }
    void FontSize(double v);
    bool FontBold() const { return m_font.bold; }
    void FontBold(bool v);

    using Control::Width;
    void Width(int v) override;

    // The caption as drawn: UTF-8 lines after wrapping (laid out on demand).
    const std::vector<std::string>& lines();

    void paint(render::Canvas& canvas, PaintContext& ctx) override;
    std::unique_ptr<Control> clone(Form* form, std::string name) const override;

private:
    void changed();
    void layout(render::FontCache& fonts);

    std::string m_caption;
    render::Color m_fore_color = render::kBlack;
    render::Color m_back_color = render::rgb(192, 192, 192);
    int m_back_style = 1;
    int m_alignment = 0;
    int m_border_style = 0;
    bool m_word_wrap = false;
    bool m_auto_size = false;
    bool m_use_mnemonic = true;
    render::FontSpec m_font;

    bool m_dirty = true;
    int m_line_height = 0;
    std::vector<std::string> m_lines;
    std::vector<int> m_line_widths;
};

}  // namespace platform::ui
