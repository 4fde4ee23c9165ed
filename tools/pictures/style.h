// The pictures' style: the game's one palette (British olive, tan and copper; German black and
// grey-blue) and the themes of the button faces drawn in it.
#pragma once

#include <string_view>

#include "frontend/palette.h"
#include "platform/render/color.h"

namespace pictures {

using platform::render::Color;
using platform::render::rgb;

// The game's palette, shared with the windows.
using palette::kCopper;
using palette::kCopperDark;
using palette::kCopperLight;
using palette::kCrossBlack;
using palette::kDeadFace;
using palette::kDeadInk;
using palette::kGreyBlue;
using palette::kGreyBlueDark;
using palette::kGreyBlueLight;
using palette::kNearBlack;
using palette::kOlive;
using palette::kOliveDark;
using palette::kOliveDeep;
using palette::kRoundelBlue;
using palette::kRoundelRed;
using palette::kRoundelYellow;
using palette::kSlate;
using palette::kTan;
using palette::kTanLight;
using palette::kWhiteSoft;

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
