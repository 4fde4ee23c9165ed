// Key codes and mouse constants the game's handlers compare against (Windows virtual-key numbers).
#pragma once

namespace platform::ui {

// Mouse buttons as the events report them.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 4;

// Shift mask.
constexpr int kShiftMask = 1;
constexpr int kCtrlMask = 2;
constexpr int kAltMask = 4;

// Virtual-key codes. Letters and digits are their upper-case ASCII codes ('A' = 65, '0' = 48).
namespace vk {
constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Pause = 19;
constexpr int Escape = 27, Space = 32, PageUp = 33, PageDown = 34, End = 35, Home = 36;
constexpr int Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46;
constexpr int F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117, F7 = 118, F8 = 119,
              F9 = 120, F10 = 121, F11 = 122, F12 = 123;
constexpr int Add = 107, Subtract = 109, Multiply = 106, Divide = 111;
constexpr int Numpad0 = 96;  // through Numpad9 = 105
constexpr int OemPlus = 187, OemComma = 188, OemMinus = 189, OemPeriod = 190;
}  // namespace vk

// The program-wide mouse pointer.
enum class MousePointer {
    Default = 0,
    Arrow = 1,
    Cross = 2,
    IBeam = 3,
    Hourglass = 11,
    Custom = 99
};

}  // namespace platform::ui
