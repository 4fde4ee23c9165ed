// The one palette all pictures share: British olive, tan and copper; German black and grey-blue.
#pragma once

#include <string_view>

#include "platform/render/color.h"

namespace pictures {

using platform::render::Color;
using platform::render::rgb;

inline constexpr Color kOlive = rgb(107, 99, 74);
inline constexpr Color kOliveDark = rgb(64, 59, 43);
inline constexpr Color kOliveDeep = rgb(38, 35, 26);
inline constexpr Color kTan = rgb(201, 182, 140);
inline constexpr Color kTanLight = rgb(232, 218, 184);
inline constexpr Color kCopper = rgb(184, 115, 51);
inline constexpr Color kCopperLight = rgb(222, 160, 98);
inline constexpr Color kCopperDark = rgb(112, 64, 28);
inline constexpr Color kGreyBlue = rgb(155, 176, 180);
inline constexpr Color kGreyBlueLight = rgb(196, 212, 215);
inline constexpr Color kGreyBlueDark = rgb(86, 102, 108);
inline constexpr Color kSlate = rgb(44, 50, 54);
inline constexpr Color kNearBlack = rgb(18, 19, 20);
inline constexpr Color kRoundelRed = rgb(178, 34, 34);
inline constexpr Color kRoundelBlue = rgb(30, 48, 120);
inline constexpr Color kRoundelYellow = rgb(236, 196, 52);
inline constexpr Color kCrossBlack = rgb(12, 12, 12);
inline constexpr Color kWhiteSoft = rgb(240, 238, 230);
inline constexpr Color kDeadFace = rgb(120, 120, 116);
inline constexpr Color kDeadInk = rgb(88, 88, 86);

// The colours of one kind of button face.
struct Theme {
    Color face;      // the face's main colour
    Color face_low;  // the foot of its gradient
    Color light;     // the raised edge
    Color shadow;    // the lowered edge
    Color border;    // the outer line
    Color ink;       // caption and symbol
};

// "brit" olive and copper, "germ" black and grey-blue, "neutral" (shared dialogs) slate with
// copper; an unknown name gets the neutral one.
Theme theme(std::string_view name);

// Straight interpolation between two colours, t in 0..1.
Color mix(Color a, Color b, double t);
Color with_alpha(Color c, int alpha);

}  // namespace pictures
