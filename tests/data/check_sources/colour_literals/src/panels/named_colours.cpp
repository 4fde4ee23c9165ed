// Colours by name and numbers that are no colours.
#include <cstdint>

#include "frontend/palette.h"

const platform::render::Color kNamedBack = kOlive;
const platform::render::Color kLine = platform::render::Color::from_rgb_long(int32_t{kNamedBack.r});
constexpr unsigned char kSeparator = 0xA6;
constexpr int kMask = 0xFFFF;
const platform::render::Color kEdge = platform::render::kBlack;
