// Drawing helpers of the films: repeatable noise, soft glows, rotated pictures and the layer
// makers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "paint_util.h"
#include "scene.h"

namespace films {

using pictures::mix;
using pictures::with_alpha;
using platform::render::Point;
using platform::render::Rect;
using platform::render::rgb;

// A repeatable value in 0..1 from a seed and an index: the same every build and every machine.
double hash01(std::uint32_t seed, std::uint32_t i);

// A soft round glow: the colour at `alpha` in the middle fading to nothing at radius r.
void glow(Canvas& c, double x, double y, double r, Color colour, double alpha);

// Draws src turned by `degrees` (counter-clockwise on screen) about its centre, which lands on
// (cx, cy); bilinear sampling, blended over what is there. Mirrored left to right first when asked.
void blit_rotated(Canvas& c, const Bitmap& src, double cx, double cy, double degrees,
                  bool mirror = false, double alpha = 1.0);

// Each file of painters offers the layers it knows; null when the word is not one of them.
std::unique_ptr<Layer> make_world_layer(const std::string& kind, LayerParams& p);
std::unique_ptr<Layer> make_air_layer(const std::string& kind, LayerParams& p);
std::unique_ptr<Layer> make_instrument_layer(const std::string& kind, LayerParams& p);
std::unique_ptr<Layer> make_ground_layer(const std::string& kind, LayerParams& p);

}  // namespace films
