// The game's one palette, by role, shared by the windows and the picture generators: British dark
// olive, tan and copper; German black and grey-blue; the dark panels every dialog is drawn on.
#pragma once

#include "platform/render/color.h"

namespace palette {

using platform::render::Color;
using platform::render::rgb;

// ---- the British side: dark olive, tan and copper
inline constexpr Color kOlive = rgb(107, 99, 74);
inline constexpr Color kOliveDark = rgb(64, 59, 43);
inline constexpr Color kOliveDeep = rgb(38, 35, 26);
inline constexpr Color kTan = rgb(201, 182, 140);
inline constexpr Color kTanLight = rgb(232, 218, 184);
inline constexpr Color kCopper = rgb(184, 115, 51);
inline constexpr Color kCopperLight = rgb(222, 160, 98);
inline constexpr Color kCopperDark = rgb(112, 64, 28);

// ---- the German side: black and grey-blue
inline constexpr Color kGreyBlue = rgb(155, 176, 180);
inline constexpr Color kGreyBlueLight = rgb(196, 212, 215);
inline constexpr Color kGreyBlueDark = rgb(86, 102, 108);
inline constexpr Color kSlate = rgb(44, 50, 54);
inline constexpr Color kNearBlack = rgb(18, 19, 20);

// ---- the sides' markings
inline constexpr Color kRoundelRed = rgb(178, 34, 34);
inline constexpr Color kRoundelBlue = rgb(30, 48, 120);
inline constexpr Color kRoundelYellow = rgb(236, 196, 52);
inline constexpr Color kCrossBlack = rgb(12, 12, 12);

// ---- shared by both sides
inline constexpr Color kWhiteSoft = rgb(240, 238, 230);
// A button that cannot be used: its face and its ink.
inline constexpr Color kDeadFace = rgb(120, 120, 116);
inline constexpr Color kDeadInk = rgb(88, 88, 86);
// The network status line's light yellow.
inline constexpr Color kPaleYellow = rgb(255, 255, 128);

// ---- the windows' roles
// Title strips: a side's own colours, or grey-blue for what belongs to neither side.
inline constexpr Color kBritishTitleBack = kOlive;
inline constexpr Color kGermanTitleBack = platform::render::kBlack;
inline constexpr Color kNeutralTitleBack = kGreyBlue;
// The dark panel every dialog and the set-up menu's steps are drawn on, the text on it and a
// list set into it.
inline constexpr Color kPanelBack = rgb(30, 32, 34);
inline constexpr Color kPanelInk = rgb(236, 232, 220);
inline constexpr Color kPanelInkDim = rgb(170, 166, 150);
inline constexpr Color kListBack = rgb(22, 24, 26);
// The double frame of a dialog: the outer edge and the inner line.
inline constexpr Color kFrameOuter = rgb(10, 10, 10);
inline constexpr Color kFrameInner = rgb(120, 124, 118);
// Version captions, the file dialog's extension and other touches of the British colours on a
// dark panel.
inline constexpr Color kAccentInk = kTan;
inline constexpr Color kAccentFrame = kCopper;
// Notes printed on paper, as the assistant's.
inline constexpr Color kPaper = rgb(236, 230, 212);
inline constexpr Color kPaperInk = rgb(34, 30, 24);
// The main window: its olive-black panels with their ink, the game-title strip, the clock face
// and the small clock's sweep hand, the sea under the maps and the world map, the planned routes,
// the map's place names and the grey of a range ring.
inline constexpr Color kMainPanelBack = rgb(34, 33, 27);
inline constexpr Color kMainInk = rgb(236, 226, 200);
inline constexpr Color kMainInkDim = rgb(190, 176, 140);
inline constexpr Color kGameTitleBack = rgb(20, 19, 15);
inline constexpr Color kClockFace = rgb(18, 18, 14);
inline constexpr Color kClockSweep = rgb(200, 60, 40);
inline constexpr Color kSea = rgb(24, 38, 52);
inline constexpr Color kWorldSea = rgb(26, 40, 52);
inline constexpr Color kRouteInk = rgb(214, 190, 140);
inline constexpr Color kMapLabelInk = rgb(52, 40, 26);
inline constexpr Color kRangeRingGrey = rgb(115, 115, 115);
// The command-points line while it flashes: white on orange.
inline constexpr Color kFlashBack = rgb(255, 128, 0);
// Yellow for what the player should see first: a result that succeeded, the weather's light bar,
// the mask over a list's header.
inline constexpr Color kSignalYellow = rgb(255, 255, 0);
// A research result that failed.
inline constexpr Color kFailedInk = rgb(255, 128, 128);
// The information window's lists: the British buff paper and the German field grey.
inline constexpr Color kBritishListBack = rgb(255, 239, 214);
inline constexpr Color kGermanListBack = rgb(212, 208, 200);
// A step of the raid planner not yet open.
inline constexpr Color kStepGreyInk = rgb(128, 128, 128);
// The computer's posture markers on the half-scale map: careful, moderate, aggressive.
inline constexpr Color kPostureCareful = rgb(255, 0, 0);
inline constexpr Color kPostureModerate = rgb(255, 255, 0);
inline constexpr Color kPostureAggressive = rgb(0, 192, 0);
// A planned route's legs: green out to the target, dark green home, so the player tells one way
// from the other.
inline constexpr Color kRouteOutboundInk = rgb(0, 192, 0);
inline constexpr Color kRouteHomewardInk = rgb(0, 64, 0);

// The network radio: the typed line's dark red, the list's green ink on the menu grey, the
// window white its list flashes to when a line arrives.
inline constexpr Color kRadioTypedInk = rgb(192, 0, 0);
inline constexpr Color kRadioListInk = rgb(0, 128, 0);
inline constexpr Color kRadioListBack = rgb(212, 208, 200);
inline constexpr Color kRadioListFlash = rgb(255, 255, 255);

// The host and join windows: a step's captions while it is open and once it is closed, and the
// drawn panel of the later steps.
inline constexpr Color kStepOpenInk = rgb(0, 255, 0);
inline constexpr Color kStepClosedInk = rgb(255, 0, 0);
inline constexpr Color kNetworkPanelBack = rgb(38, 44, 48);
inline constexpr Color kNetworkPanelInk = rgb(214, 222, 224);

}  // namespace palette
