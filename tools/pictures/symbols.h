// Small drawn symbols (roundel, cross, magnifier, stopwatch ...) for buttons, icons and emblems.
#pragma once

#include <string_view>

#include "paint_util.h"

namespace pictures {

// Draws the named symbol centred in r, in the given ink, smoothed by drawing at four times the
// size and reducing. Returns false for an unknown name (the caller reports it).
bool draw_symbol(Canvas& c, std::string_view name, Rect r, Color ink);

// The national markings, smoothed, centred in r and as large as r's smaller side allows.
void draw_roundel(Canvas& c, Rect r, bool yellow_ring);
void draw_cross(Canvas& c, Rect r);

// A top view of an aircraft (four engines, two or one) pointing up, in ink, centred in r.
void draw_plane_top(Canvas& c, Rect r, int engines, Color ink);

}  // namespace pictures
