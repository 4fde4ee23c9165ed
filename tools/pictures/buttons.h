// Button faces in three states, normal (raised), pressed (sunken) and disabled (flat and grey).
#pragma once

#include <functional>
#include <string_view>

#include "paint_util.h"

namespace pictures {

enum class FaceState { Normal, Pressed, Disabled };
FaceState face_state(std::string_view state);

// Draws content (a caption, a symbol) into the inner rectangle in the ink it is given.
using FaceContent = std::function<void(Canvas&, Rect inner, Color ink)>;

// One bevelled face of a button of the given theme; the pressed face is sunken, darker and
// its content shifted one pixel down and right, the disabled one flat grey with engraved content.
Bitmap button_face(const Theme& theme, FaceState state, int w, int h, const FaceContent& content);

Bitmap text_button(FontCache& fonts, const Theme& theme, FaceState state, int w, int h,
                   std::string_view caption);

// The 11 x 11 boxes in panel corners (close, enlarge, reduce, help).
Bitmap small_box(FaceState state, int w, int h, std::string_view symbol);

}  // namespace pictures
