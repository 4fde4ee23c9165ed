#include "platform/ui/classic_look.h"

#include "platform/files/cp1252.h"

namespace platform::ui::look {

using render::Rect;

namespace {

// Two edges of a bevel: top and left in one colour, bottom and right in another.
void edges(render::Canvas& canvas, Rect r, render::Color top_left, render::Color bottom_right) {
    if (r.empty()) return;
    canvas.fill_rect({r.x, r.y, r.w, 1}, top_left);
    canvas.fill_rect({r.x, r.y, 1, r.h}, top_left);
    canvas.fill_rect({r.x, r.bottom() - 1, r.w, 1}, bottom_right);
    canvas.fill_rect({r.right() - 1, r.y, 1, r.h}, bottom_right);
}

Rect shrink(Rect r, int by) {
    return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by};
}

}  // namespace

void sunken_border(render::Canvas& canvas, Rect r) {
    edges(canvas, r, kShadow, kHighlight);
    edges(canvas, shrink(r, 1), kDarkShadow, kLight);
}

void raised_border(render::Canvas& canvas, Rect r) {
    edges(canvas, r, kHighlight, kDarkShadow);
    edges(canvas, shrink(r, 1), kLight, kShadow);
}

void pressed_border(render::Canvas& canvas, Rect r) {
    canvas.draw_rect(r, kDarkShadow);
    canvas.draw_rect(shrink(r, 1), kShadow);
}

void button(render::Canvas& canvas, Rect r, bool pressed) {
    canvas.fill_rect(r, kFace);
    if (pressed)
        pressed_border(canvas, r);
    else
        raised_border(canvas, r);
}

void focus_rect(render::Canvas& canvas, Rect r, render::Color c) {
    if (r.empty()) return;
    for (int x = r.x; x < r.right(); x += 2) {
        canvas.pset(x, r.y, c);
        canvas.pset(x, r.bottom() - 1, c);
    }
    for (int y = r.y; y < r.bottom(); y += 2) {
        canvas.pset(r.x, y, c);
        canvas.pset(r.right() - 1, y, c);
    }
}

void arrow(render::Canvas& canvas, Rect r, bool up, render::Color c) {
    // Four rows, 7 pixels wide at the base, like the classic scroll arrows.
    int cx = r.x + r.w / 2;
    int top = r.y + (r.h - 4) / 2;
    for (int row = 0; row < 4; ++row) {
        int half = up ? row : 3 - row;
        canvas.fill_rect({cx - half, top + row, 2 * half + 1, 1}, c);
    }
}

render::TextSize text(render::Canvas& canvas, render::FontCache& fonts,
                      const render::FontSpec& font, std::string_view text1252, int x, int y,
                      render::Color c) {
    if (text1252.empty()) return {0, fonts.line_height(font)};
    return canvas.text(fonts, font, files::cp1252_to_utf8(text1252), x, y, c);
}

int text_width(render::FontCache& fonts, const render::FontSpec& font, std::string_view text1252) {
    if (text1252.empty()) return 0;
    return fonts.measure(font, files::cp1252_to_utf8(text1252)).w;
}

void disabled_text(render::Canvas& canvas, render::FontCache& fonts, const render::FontSpec& font,
                   std::string_view text1252, int x, int y) {
    text(canvas, fonts, font, text1252, x + 1, y + 1, kHighlight);
    text(canvas, fonts, font, text1252, x, y, kShadow);
}

}  // namespace platform::ui::look

namespace platform::ui::look {
std::string caption_text(std::string_view caption) {
    std::string out;
    out.reserve(caption.size());
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        out += caption[i];
    }
    return out;
}
}  // namespace platform::ui::look
