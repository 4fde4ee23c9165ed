#include "platform/ui/label.h"

#include <algorithm>
#include <string_view>

#include "platform/files/cp1252.h"
#include "platform/ui/application.h"
#include "platform/ui/frame_painter.h"

namespace platform::ui {

namespace {

// '&' marks the next character as a mnemonic; "&&" stands for '&' itself.
std::string strip_mnemonics(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The character after '&' is shown as itself, so "&&" leaves one '&'.
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

// Breaks one paragraph at blanks so that each line fits `avail` pixels; a word too long for a
// line gets a line of its own.
void wrap_caption(render::FontCache& fonts, const render::FontSpec& font, std::string_view text,
                  int avail, std::vector<std::string>& lines) {
    size_t start = 0;
    while (true) {
        std::string_view rest = text.substr(start);
        if (rest.empty() || fonts.measure(font, rest).w <= avail) {
            lines.emplace_back(rest);
            return;
        }
        size_t fit = std::string_view::npos;
        for (size_t k = text.find(' ', start + 1); k != std::string_view::npos;
             k = text.find(' ', k + 1)) {
            if (fonts.measure(font, text.substr(start, k - start)).w > avail) break;
            fit = k;
        }
        if (fit == std::string_view::npos) fit = text.find(' ', start + 1);
        if (fit == std::string_view::npos) {
            lines.emplace_back(rest);
            return;
        }
        std::string_view line = text.substr(start, fit - start);
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
        lines.emplace_back(line);
        start = fit;
        while (start < text.size() && text[start] == ' ') ++start;
        if (start >= text.size()) return;
    }
}

}  // namespace

Label::Label(Form* form, std::string name) : Control(form, std::move(name)) {}

void Label::changed() {
    m_dirty = true;
    // An auto-sized label must know its size at once: the game reads it back to place things.
    if (m_auto_size) layout(form()->app().fonts());
}

void Label::Caption(std::string v) {
    if (v == m_caption) return;
    m_caption = std::move(v);
    changed();
}

void Label::BorderStyle(int v) {
    m_border_style = v;
    changed();
}
void Label::WordWrap(bool v) {
    m_word_wrap = v;
    changed();
}
void Label::AutoSize(bool v) {
    m_auto_size = v;
    changed();
}
void Label::UseMnemonic(bool v) {
    m_use_mnemonic = v;
    changed();
}
void Label::Font(render::FontSpec f) {
    m_font = std::move(f);
    changed();
}
void Label::FontName(std::string v) {
    m_font.name = std::move(v);
    changed();
}
void Label::FontSize(double v) {
    m_font.size = v;
    changed();
}
void Label::FontBold(bool v) {
    m_font.bold = v;
    changed();
}

void Label::Width(int v) {
    if (v == Control::Width()) return;
    Control::Width(v);
    changed();
}

const std::vector<std::string>& Label::lines() {
    if (m_dirty) layout(form()->app().fonts());
    return m_lines;
}

void Label::layout(render::FontCache& fonts) {
    m_dirty = false;
    m_lines.clear();
    m_line_widths.clear();
    m_line_height = fonts.line_height(m_font);
    const int border = m_border_style ? kSunkenEdge : 0;
    std::string text =
        files::cp1252_to_utf8(m_use_mnemonic ? strip_mnemonics(m_caption) : m_caption);
    const bool grow_wide = m_auto_size && !m_word_wrap;
    const int avail = grow_wide ? INT32_MAX : std::max(Control::Width() - 2 * border, 1);
    // Paragraphs end at CR LF, LF or CR.
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        std::string_view para = std::string_view(text).substr(
            start, end == std::string::npos ? std::string::npos : end - start);
        wrap_caption(fonts, m_font, para, avail, m_lines);
        if (end == std::string::npos) break;
        start =
            end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    int widest = 0;
    for (const std::string& line : m_lines) {
        int w = line.empty() ? 0 : fonts.measure(m_font, line).w;
        m_line_widths.push_back(w);
        widest = std::max(widest, w);
    }
    if (m_auto_size) {
        if (grow_wide) Control::Width(widest + 2 * border);
        Control::Height(int(m_lines.size()) * m_line_height + 2 * border);
    }
}

void Label::paint(render::Canvas& canvas, PaintContext& ctx) {
    if (m_dirty) layout(ctx.fonts);
    const int w = Control::Width(), h = Height();
    if (m_back_style == 1) canvas.fill_rect({0, 0, w, h}, m_back_color);
    int border = 0;
    if (m_border_style != 0) {
        draw_sunken_edge(canvas, {0, 0, w, h});
        border = kSunkenEdge;
    }
    int y = border;
    for (size_t i = 0; i < m_lines.size() && y < h; ++i, y += m_line_height) {
        if (m_lines[i].empty()) continue;
        int lw = m_line_widths[i];
        int x = m_alignment == 1 ? w - border - lw : m_alignment == 2 ? (w - lw) / 2 : border;
        canvas.text(ctx.fonts, m_font, m_lines[i], x, y, m_fore_color);
    }
}

std::unique_ptr<Control> Label::clone(Form* form, std::string name) const {
    auto copy = std::make_unique<Label>(form, std::move(name));
    copy_base_to(*copy);
    copy->m_caption = m_caption;
    copy->m_fore_color = m_fore_color;
    copy->m_back_color = m_back_color;
    copy->m_back_style = m_back_style;
    copy->m_alignment = m_alignment;
    copy->m_border_style = m_border_style;
    copy->m_word_wrap = m_word_wrap;
    copy->m_auto_size = m_auto_size;
    copy->m_use_mnemonic = m_use_mnemonic;
    copy->m_font = m_font;
    return copy;
}

}  // namespace platform::ui
