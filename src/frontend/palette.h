// The game's colours: British dark olive, tan and copper; German black and grey-blue.
#pragma once

#include "platform/render/color.h"

namespace palette {

inline constexpr platform::render::Color kOlive = platform::render::rgb(107, 99, 74);
inline constexpr platform::render::Color kGreyBlue = platform::render::rgb(155, 176, 180);
inline constexpr platform::render::Color kCopper = platform::render::rgb(181, 115, 66);
inline constexpr platform::render::Color kTan = platform::render::rgb(184, 157, 110);
// The network status line's light yellow.
inline constexpr platform::render::Color kPaleYellow = platform::render::rgb(255, 255, 128);

}  // namespace palette
