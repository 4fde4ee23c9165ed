// Borders and backgrounds the light controls, picture boxes and forms draw for themselves.
#pragma once

#include "platform/render/canvas.h"

namespace platform::ui {

// The width of the sunken edge of a bordered picture box or label.
constexpr int kSunkenEdge = 2;

// A two-pixel sunken edge just inside r, as bordered boxes have.
void draw_sunken_edge(render::Canvas& canvas, render::Rect r);

// Whether every pixel of a picture is opaque; worked out once a picture (PictureData keeps the
// answer), so that a background under an opaque picture is not filled in vain every frame.
bool fully_opaque(const render::Bitmap& picture);

}  // namespace platform::ui
