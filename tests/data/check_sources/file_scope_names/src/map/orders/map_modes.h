// The map's order modes, for every source of the rules.
#pragma once

namespace map {

inline constexpr int kModePatrol = 16;
// Another namespace's name: core/limits.cpp's constant of the same name is no clash.
inline constexpr int kLimit = 3;

}  // namespace map
