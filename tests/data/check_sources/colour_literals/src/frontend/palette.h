// The palette, where colours are named.
#pragma once

#include "platform/render/color.h"

inline constexpr platform::render::Color kOlive = platform::render::rgb(107, 99, 74);
