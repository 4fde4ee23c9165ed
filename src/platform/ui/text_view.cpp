#include "platform/ui/text_view.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/files/cp1252.h"
#include "platform/ui/application.h"
#include "platform/ui/classic_look.h"
#include "platform/ui/keys.h"
#include "platform/ui/rtf_text.h"

namespace platform::ui {

using render::Rect;

namespace {

constexpr int kPad = 2;

// True when the bytes hold at least one multi-byte UTF-8 sequence and no malformed one:
// such a file was written as UTF-8, not in the game's single-byte text.
bool looks_like_utf8(std::string_view bytes) {
    bool multi = false;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t start = pos;
        if (files::next_utf8(bytes, pos) < 0) return false;
        multi |= pos - start > 1;
    }
    return multi;
}

}  // namespace

TextView::TextView(Form* form, std::string name) : Control(form, std::move(name)) {}

void TextView::Text(std::string text) {
    m_text = std::move(text);
    m_dirty = true;
    m_bar.Value(0);
    layout();
    m_bar.Value(0);
}

bool TextView::LoadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    std::string_view view(bytes);
    bool bom = view.substr(0, 3) == "\xEF\xBB\xBF";
    if (bom) view.remove_prefix(3);
    if (is_rtf(view))
        Text(rtf_to_text(view));
    else if (bom || looks_like_utf8(view))
        Text(files::utf8_to_cp1252(view));
    else
        Text(std::string(view));
    return true;
}

void TextView::Font(render::FontSpec font) {
    m_font = std::move(font);
    m_dirty = true;
}

Rect TextView::inner() const {
    return {look::kBorder, look::kBorder, Width() - 2 * look::kBorder,
            Height() - 2 * look::kBorder};
}

Rect TextView::bar_rect() const {
    Rect in = inner();
    return {in.right() - look::kScrollBarWidth, in.y, look::kScrollBarWidth, in.h};
}

int TextView::page_lines() const {
    return std::max(1, inner().h / std::max(1, m_line_height));
}

std::vector<std::string> TextView::wrap(render::FontCache& fonts, int width) const {
    std::vector<std::string> out;
    auto fits = [&](std::string_view s) { return look::text_width(fonts, m_font, s) <= width; };
    size_t start = 0;
    while (start <= m_text.size()) {
        size_t end = m_text.find_first_of("\r\n", start);
        std::string para =
            m_text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Tabs show as runs of blanks; the view has no tab stops.
        for (size_t t; (t = para.find('\t')) != std::string::npos;) para.replace(t, 1, "    ");
        std::string line;
        size_t i = 0;
        if (para.empty()) out.emplace_back();
        while (i < para.size()) {
            // The next word with the blanks before it.
            size_t word_end = para.find(' ', para.find_first_not_of(' ', i));
            if (word_end == std::string::npos) word_end = para.size();
            std::string candidate = line + para.substr(i, word_end - i);
            if (fits(candidate) || line.empty()) {
                if (!fits(candidate)) {
                    // One word wider than the view: cut it where it stops fitting.
                    size_t cut = i + 1;
                    while (cut < word_end && fits(para.substr(i, cut + 1 - i))) ++cut;
                    out.push_back(para.substr(i, cut - i));
                    i = cut;
                    continue;
                }
                line = std::move(candidate);
                i = word_end;
            } else {
                out.push_back(line);
                line.clear();
                i = para.find_first_not_of(' ', i);
                if (i == std::string::npos) i = para.size();
            }
        }
        if (!line.empty()) out.push_back(line);
        if (end == std::string::npos) break;
        start = end + (m_text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    // A final line break leaves no empty line after it.
    if (!out.empty() && out.back().empty() && !m_text.empty() &&
        (m_text.back() == '\n' || m_text.back() == '\r'))
        out.pop_back();
    return out;
}

void TextView::layout(render::FontCache& fonts) {
    if (!m_dirty && m_laid_w == Width() && m_laid_h == Height()) return;
    m_dirty = false;
    m_laid_w = Width();
    m_laid_h = Height();
    m_line_height = std::max(1, fonts.line_height(m_font));
    int full = inner().w - 2 * kPad;
    m_lines = wrap(fonts, full);
    if (int(m_lines.size()) > page_lines()) m_lines = wrap(fonts, full - look::kScrollBarWidth);
    m_bar.set_range(int(m_lines.size()), page_lines());
}

void TextView::layout() {
    if (form()) layout(form()->app().fonts());
}

int TextView::LineCount() {
    layout();
    return int(m_lines.size());
}

const std::string& TextView::line(int index) {
    static const std::string kNone;
    layout();
    return index >= 0 && index < int(m_lines.size()) ? m_lines[size_t(index)] : kNone;
}

void TextView::TopLine(int line) {
    layout();
    m_bar.Value(line);
}

void TextView::scroll_lines(int delta) {
    TopLine(TopLine() + delta);
}

bool TextView::on_mouse_wheel(int notches) {
    scroll_lines(-notches * look::kWheelRows);
    return true;
}

void TextView::scroll_to_end() {
    TopLine(LineCount());
}

void TextView::on_mouse_down(int button, int shift, int x, int y) {
    Control::on_mouse_down(button, shift, x, y);
    layout();
    if (button == kLeftButton && m_bar.needed() && bar_rect().contains(x, y)) {
        m_in_bar = true;
        m_bar.mouse_down(bar_rect(), y);
    }
}

void TextView::on_mouse_move(int button, int shift, int x, int y) {
    if (m_in_bar && (button & kLeftButton)) m_bar.mouse_move(bar_rect(), y);
    Control::on_mouse_move(button, shift, x, y);
}

void TextView::on_mouse_up(int button, int shift, int x, int y) {
    m_in_bar = false;
    m_bar.mouse_up();
    Control::on_mouse_up(button, shift, x, y);
}

void TextView::on_key_down(int& key, int shift) {
    Control::on_key_down(key, shift);
    int page = std::max(1, page_lines() - 1);
    switch (key) {
        case vk::Up:
            scroll_lines(-1);
            break;
        case vk::Down:
            scroll_lines(1);
            break;
        case vk::PageUp:
            scroll_lines(-page);
            break;
        case vk::PageDown:
            scroll_lines(page);
            break;
        case vk::Home:
            TopLine(0);
            break;
        case vk::End:
            scroll_to_end();
            break;
        default:
            break;
    }
}

void TextView::paint(render::Canvas& canvas, PaintContext& ctx) {
    layout(ctx.fonts);
    Rect in = inner();
    canvas.fill_rect(in, m_back);
    look::sunken_border(canvas, {0, 0, Width(), Height()});
    bool bar = m_bar.needed();
    render::Canvas area = canvas.sub({in.x, in.y, in.w - (bar ? look::kScrollBarWidth : 0), in.h});
    render::Color ink = Enabled() ? m_fore : look::kGrayText;
    // Whole lines only: a line cut in half at the bottom reads as a drawing fault.
    for (int i = TopLine(), y = 0; i < int(m_lines.size()) && y + m_line_height <= in.h;
         ++i, y += m_line_height)
        look::text(area, ctx.fonts, m_font, m_lines[size_t(i)], kPad, y, ink);
    if (bar) m_bar.paint(canvas, bar_rect());
}

std::unique_ptr<Control> TextView::clone(Form* form, std::string name) const {
    auto copy = std::make_unique<TextView>(form, std::move(name));
    copy_base_to(*copy);
    copy->m_text = m_text;
    copy->m_font = m_font;
    copy->m_fore = m_fore;
    copy->m_back = m_back;
    return copy;
}

}  // namespace platform::ui
