// A map line's colour as the game's colour number.
#pragma once

inline constexpr int kLineColour = 0x00C000;
