// The picture drawn where a numbered or named picture is missing, so the gap is plain to see.
#pragma once

#include <string_view>

#include "platform/render/bitmap.h"
#include "platform/render/font.h"

namespace platform::resources {

constexpr int kPlaceholderSize = 32;
constexpr render::Color kPlaceholderInk = render::rgb(255, 0, 255);

// A magenta and black checker of 8-pixel squares with a magenta border, `label` printed in white
// on a black band across the middle when `fonts` has a real font. Sizes below 1 become 32.
render::Bitmap make_placeholder(int width, int height, std::string_view label,
                                render::FontCache* fonts);

}  // namespace platform::resources
