// The shared look of the widgets: system colours, bevelled borders and text in a control's font.
#pragma once

#include <string>
#include <string_view>

#include "platform/render/canvas.h"
#include "platform/render/font.h"

namespace platform::ui::look {

constexpr render::Color kFace = render::rgb(192, 192, 192);
constexpr render::Color kLight = render::rgb(223, 223, 223);
constexpr render::Color kHighlight = render::rgb(255, 255, 255);
constexpr render::Color kShadow = render::rgb(128, 128, 128);
constexpr render::Color kDarkShadow = render::rgb(0, 0, 0);
constexpr render::Color kWindow = render::rgb(255, 255, 255);
constexpr render::Color kWindowText = render::rgb(0, 0, 0);
constexpr render::Color kSelection = render::rgb(0, 0, 128);
constexpr render::Color kSelectionText = render::rgb(255, 255, 255);
constexpr render::Color kGrayText = render::rgb(128, 128, 128);

// Width of the two-pixel bevels around lists, text boxes and buttons.
constexpr int kBorder = 2;
constexpr int kScrollBarWidth = 16;
// Rows or lines a notch of the mouse wheel scrolls a list or a text.
constexpr int kWheelRows = 3;

// The well of a list or text box: shadow over the top and left, light below and right.
void sunken_border(render::Canvas& canvas, render::Rect r);
// A button face at rest.
void raised_border(render::Canvas& canvas, render::Rect r);
// A button held down: a dark frame with a shadow inside.
void pressed_border(render::Canvas& canvas, render::Rect r);
// A raised button filled with the face colour, pressed or not.
void button(render::Canvas& canvas, render::Rect r, bool pressed);
// The dotted rectangle that marks the focused control.
void focus_rect(render::Canvas& canvas, render::Rect r, render::Color c);
// A small filled triangle pointing up or down, centred in r.
void arrow(render::Canvas& canvas, render::Rect r, bool up, render::Color c);

// Text given in Windows-1252, drawn and measured in UTF-8.
render::TextSize text(render::Canvas& canvas, render::FontCache& fonts,
                      const render::FontSpec& font, std::string_view text1252, int x, int y,
                      render::Color c);
int text_width(render::FontCache& fonts, const render::FontSpec& font, std::string_view text1252);
// Disabled text: embossed grey with a white shadow, as the classic look draws it.
void disabled_text(render::Canvas& canvas, render::FontCache& fonts, const render::FontSpec& font,
                   std::string_view text1252, int x, int y);

}  // namespace platform::ui::look

namespace platform::ui::look {
// A caption without its '&' access-key markers ("&&" stands for one '&').
std::string caption_text(std::string_view caption);
}  // namespace platform::ui::look
