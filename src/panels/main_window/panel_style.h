// The look the main window's panels share: their colours and the styles of their labels, headers
// and panel backgrounds.
#pragma once

#include <optional>
#include <string>

#include "frontend/palette.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"

namespace panels::style {

inline constexpr platform::render::Color kPanelBack = palette::kMainPanelBack;
inline constexpr platform::render::Color kHeaderBack = palette::kOlive;
inline constexpr platform::render::Color kInk = palette::kMainInk;
inline constexpr platform::render::Color kDimInk = palette::kMainInkDim;

// A transparent label in the panel's ink.
inline void label_style(platform::ui::Label& label, platform::render::Color ink = kInk,
                        double size = 8.25, bool bold = false) {
    label.BackStyle(0);
    label.ForeColor(ink);
    label.FontSize(size);
    label.FontBold(bold);
    label.UseMnemonic(false);
}

// A panel's header: the full width, bold and centred on the header colour.
inline void header_style(platform::ui::Label& label, int width, const char* caption) {
    label.Move(0, 0, width, 17);
    label.BackStyle(1);
    label.BackColor(kHeaderBack);
    label.ForeColor(kInk);
    label.FontBold(true);
    label.Alignment(2);
    label.UseMnemonic(false);
    label.Caption(caption);
}

inline void panel_style(platform::ui::PictureBox& panel, int width, int height) {
    panel.Width(width);
    panel.Height(height);
    panel.BackColor(kPanelBack);
}

// A control shown in front of the others.
inline void show_in_front(platform::ui::Control& control) {
    control.Visible(true);
    control.ZOrder(0);
}

// A label's caption, set when a text is given and left as it is otherwise.
inline void set_caption(platform::ui::Label& label, const std::optional<std::string>& text) {
    if (text) label.Caption(*text);
}

}  // namespace panels::style
