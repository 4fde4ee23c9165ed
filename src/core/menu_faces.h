// The main menu's speed button as the rules set it: its place in the menu strip and the picture
// numbers of its faces, so that the night's rules name them without the window's headers.
#pragma once

namespace core::menu_faces {

// imgMMenu element of the game-speed button.
inline constexpr int kSpeedButton = 18;
// Normal speed while the button cannot be pressed, normal speed, and fast speed.
inline constexpr int kSpeedGreyedFace = 609;
inline constexpr int kSpeedNormalFace = 610;
inline constexpr int kSpeedFastFace = 612;

}  // namespace core::menu_faces
