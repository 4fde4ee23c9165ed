// TextView: read-only text in a sunken well, word-wrapped, scrolled by bar, wheel and page keys.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/font.h"
#include "platform/ui/control.h"
#include "platform/ui/scroll_bar.h"

namespace platform::ui {

// Shows the war diary and the assistant's notes. Text is Windows-1252; line breaks may be
// "\r\n", "\n" or "\r". Lines wrap at word boundaries to the width left beside the scroll bar.
class TextView : public Control {
public:
    TextView(Form* form, std::string name);

    const std::string& Text() const { return m_text; }
    // Replaces the text and scrolls back to the top.
    void Text(std::string text);
    // Reads a file; a rich-text document shows its text, UTF-8 text (with or without its
    // byte-order mark) is converted, anything else is taken as Windows-1252. False, with the view
    // unchanged, when it cannot be read.
    bool LoadFile(const std::filesystem::path& path);

    // Wrapped lines, and scrolling by lines.
    int LineCount();
    const std::string& line(int index);
    int TopLine() const { return m_bar.Value(); }
    void TopLine(int line);
    void scroll_lines(int delta);
    void scroll_to_end();
    // Lines that fit in the view's height.
    int page_lines() const;

    const render::FontSpec& Font() const { return m_font; }
    void Font(render::FontSpec font);
    render::Color ForeColor() const { return m_fore; }
    void ForeColor(render::Color c) { m_fore = c; }
    render::Color BackColor() const { return m_back; }
    void BackColor(render::Color c) { m_back = c; }

    bool is_windowed() const override { return true; }
    bool opaque() const override { return m_back.a == 255; }
    bool can_focus() const override { return true; }
    void paint(render::Canvas& canvas, PaintContext& ctx) override;
    void on_mouse_down(int button, int shift, int x, int y) override;
    void on_mouse_move(int button, int shift, int x, int y) override;
    void on_mouse_up(int button, int shift, int x, int y) override;
    void on_key_down(int& key, int shift) override;
    // Three lines a notch.
    bool on_mouse_wheel(int notches) override;
    std::unique_ptr<Control> clone(Form* form, std::string name) const override;

private:
    // Wraps the text again when it, the font or the size changed since the last time.
    void layout(render::FontCache& fonts);
    void layout();
    std::vector<std::string> wrap(render::FontCache& fonts, int width) const;
    render::Rect inner() const;
    render::Rect bar_rect() const;

    std::string m_text;
    std::vector<std::string> m_lines;
    bool m_dirty = true;
    int m_laid_w = -1, m_laid_h = -1;  // the size the lines were wrapped for
    int m_line_height = 13;
    VScrollBar m_bar;
    bool m_in_bar = false;
    render::FontSpec m_font;
    render::Color m_fore = render::kBlack;
    render::Color m_back = render::kWhite;
};

}  // namespace platform::ui
