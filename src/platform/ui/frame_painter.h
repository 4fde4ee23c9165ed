// Borders the light controls and picture boxes draw around themselves.
#pragma once

#include "platform/render/canvas.h"

namespace platform::ui {

// The width of the sunken edge of a bordered picture box or label.
constexpr int kSunkenEdge = 2;

// A two-pixel sunken edge just inside r, as bordered boxes have.
void draw_sunken_edge(render::Canvas& canvas, render::Rect r);

}  // namespace platform::ui
