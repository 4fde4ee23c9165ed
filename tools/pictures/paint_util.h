// Drawing helpers the pictures share: gradients, bevels, centred text, smooth reductions.
#pragma once

#include <string_view>

#include "platform/render/canvas.h"
#include "platform/render/font.h"
#include "style.h"

namespace pictures {

using platform::render::Bitmap;
using platform::render::Canvas;
using platform::render::FontCache;
using platform::render::FontSpec;
using platform::render::Point;
using platform::render::Rect;

void vertical_gradient(Canvas& c, Rect r, Color top, Color bottom);
void radial_glow(Canvas& c, Rect r, Color centre, Color edge);

// A raised (or, pressed, sunken) bevel of the given depth drawn inside r.
void bevel(Canvas& c, Rect r, Color light, Color shadow, int depth, bool sunken);

// Adds a small repeatable grain to a picture so large areas do not look flat.
void grain(Bitmap& b, Rect r, int strength, unsigned seed);

// Text centred in r; shrinks the size until it fits the width. Returns the size used.
double centred_text(Canvas& c, FontCache& fonts, FontSpec font, std::string_view text, Rect r,
                    Color ink);
// Text with a one-pixel dark shadow below and to the right, for captions on textured faces.
void shadowed_text(Canvas& c, FontCache& fonts, const FontSpec& font, std::string_view text, int x,
                   int y, Color ink, Color shadow);

// Area-averaging reduction (or enlargement) of a whole picture to the given size; used for the
// smaller maps and to smooth shapes drawn at a multiple of their size.
Bitmap resample(const Bitmap& src, int width, int height);

// Greys a picture out: desaturates, flattens the contrast, lightly dims.
void deaden(Bitmap& b);

FontSpec sans(double size, bool bold = false, bool italic = false);
FontSpec serif(double size, bool bold = false, bool italic = false);

}  // namespace pictures
