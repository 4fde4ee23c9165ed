// The plain look the developer windows share: a caption label on the window face.
#pragma once

#include <string>

#include "platform/ui/classic_look.h"
#include "platform/ui/label.h"

namespace devtools {

// A transparent, one-line label in the window text colour at (left, top), `width` wide; an
// ampersand in the caption stays as it is.
inline void dress_label(platform::ui::Label& label, int left, int top, int width,
                        const std::string& caption) {
    label.Move(left, top, width, 17);
    label.BackStyle(0);
    label.ForeColor(platform::ui::look::kWindowText);
    label.UseMnemonic(false);
    label.Caption(caption);
}

}  // namespace devtools
