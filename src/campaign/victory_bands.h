// The victory levels' bounds in points a week, shared by the rules that score the campaign and
// the campaign chart's picture, whose bands must tell the player the same levels.
#pragma once

#include <array>

namespace campaign {

// A level holds the points a week above the bound before it, up to and including its own: a
// decisive German victory up to 22, a major German one up to 26, a minor one up to 30, a draw up
// to 32, a minor British victory up to 36, a major one up to 40, a decisive one above that.
inline constexpr std::array<double, 6> kVictoryLevelBounds = {22, 26, 30, 32, 36, 40};

// The levels' names on the chart, from 0 (a decisive German victory) to 6.
inline constexpr std::array<const char*, 7> kVictoryLevelNames = {
    "Decisive German", "Major German",  "Minor German",    "Draw",
    "Minor British",   "Major British", "Decisive British"};

}  // namespace campaign
