// A developer window with a brace-made colour and a colour number.
#include "platform/render/color.h"

const platform::render::Color kInk = platform::render::Color{1, 2, 3};
const platform::render::Color kMark = platform::render::Color::from_rgb_long(255);
