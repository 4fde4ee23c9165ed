#include "platform/backend/sdl_keys.h"

#include <utility>

#include "platform/ui/keys.h"

namespace platform::backend {
namespace {

namespace vk = ui::vk;

// Every key the game can see. Letters and digits are handled by range below the table.
constexpr std::pair<SDL_Keycode, int> kKeys[] = {
    {SDLK_BACKSPACE, vk::Back},
    {SDLK_TAB, vk::Tab},
    {SDLK_RETURN, vk::Return},
    {SDLK_RETURN2, vk::Return},
    {SDLK_KP_ENTER, vk::Return},
    {SDLK_LSHIFT, vk::Shift},
    {SDLK_RSHIFT, vk::Shift},
    {SDLK_LCTRL, vk::Control},
    {SDLK_RCTRL, vk::Control},
    {SDLK_LALT, vk::Menu},
    {SDLK_RALT, vk::Menu},
    {SDLK_PAUSE, vk::Pause},
    {SDLK_CAPSLOCK, 20},
    {SDLK_ESCAPE, vk::Escape},
    {SDLK_SPACE, vk::Space},
    {SDLK_PAGEUP, vk::PageUp},
    {SDLK_PAGEDOWN, vk::PageDown},
    {SDLK_END, vk::End},
    {SDLK_HOME, vk::Home},
    {SDLK_LEFT, vk::Left},
    {SDLK_UP, vk::Up},
    {SDLK_RIGHT, vk::Right},
    {SDLK_DOWN, vk::Down},
    {SDLK_PRINTSCREEN, 44},
    {SDLK_INSERT, vk::Insert},
    {SDLK_DELETE, vk::Delete},
    {SDLK_F1, vk::F1},
    {SDLK_F2, vk::F2},
    {SDLK_F3, vk::F3},
    {SDLK_F4, vk::F4},
    {SDLK_F5, vk::F5},
    {SDLK_F6, vk::F6},
    {SDLK_F7, vk::F7},
    {SDLK_F8, vk::F8},
    {SDLK_F9, vk::F9},
    {SDLK_F10, vk::F10},
    {SDLK_F11, vk::F11},
    {SDLK_F12, vk::F12},
    {SDLK_NUMLOCKCLEAR, 144},
    {SDLK_SCROLLLOCK, 145},
    {SDLK_KP_MULTIPLY, vk::Multiply},
    {SDLK_KP_PLUS, vk::Add},
    {SDLK_KP_MINUS, vk::Subtract},
    {SDLK_KP_DIVIDE, vk::Divide},
    {SDLK_SEMICOLON, 186},
    {SDLK_EQUALS, vk::OemPlus},
    {SDLK_PLUS, vk::OemPlus},
    {SDLK_COMMA, vk::OemComma},
    {SDLK_MINUS, vk::OemMinus},
    {SDLK_PERIOD, vk::OemPeriod},
    {SDLK_SLASH, 191},
    {SDLK_BACKQUOTE, 192},
    {SDLK_LEFTBRACKET, 219},
    {SDLK_BACKSLASH, 220},
    {SDLK_RIGHTBRACKET, 221},
    {SDLK_QUOTE, 222},
};

// Keypad keys: the code with Num Lock on, and the cursor key they act as with it off.
struct KeypadKey {
    SDL_Keycode key;
    int with_num_lock;
    int without_num_lock;
};
constexpr KeypadKey kKeypad[] = {
    {SDLK_KP_0, vk::Numpad0 + 0, vk::Insert}, {SDLK_KP_1, vk::Numpad0 + 1, vk::End},
    {SDLK_KP_2, vk::Numpad0 + 2, vk::Down},   {SDLK_KP_3, vk::Numpad0 + 3, vk::PageDown},
    {SDLK_KP_4, vk::Numpad0 + 4, vk::Left},   {SDLK_KP_5, vk::Numpad0 + 5, 12},  // Clear
    {SDLK_KP_6, vk::Numpad0 + 6, vk::Right},  {SDLK_KP_7, vk::Numpad0 + 7, vk::Home},
    {SDLK_KP_8, vk::Numpad0 + 8, vk::Up},     {SDLK_KP_9, vk::Numpad0 + 9, vk::PageUp},
    {SDLK_KP_PERIOD, 110, vk::Delete},  // Decimal
};

}  // namespace

int virtual_key(SDL_Keycode key, Uint16 modifiers) {
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    for (const KeypadKey& k : kKeypad) {
        if (k.key == key) return (modifiers & KMOD_NUM) ? k.with_num_lock : k.without_num_lock;
    }
    for (const auto& [sdl, code] : kKeys) {
        if (sdl == key) return code;
    }
    return 0;
}

int shift_mask(Uint16 modifiers) {
    int mask = 0;
    if (modifiers & KMOD_SHIFT) mask |= ui::kShiftMask;
    if (modifiers & KMOD_CTRL) mask |= ui::kCtrlMask;
    if (modifiers & KMOD_ALT) mask |= ui::kAltMask;
    return mask;
}

int mouse_button(Uint8 sdl_button) {
    switch (sdl_button) {
        case SDL_BUTTON_LEFT:
            return ui::kLeftButton;
        case SDL_BUTTON_RIGHT:
            return ui::kRightButton;
        case SDL_BUTTON_MIDDLE:
            return ui::kMiddleButton;
        default:
            return 0;
    }
}

int mouse_button_mask(Uint32 sdl_state) {
    int mask = 0;
    if (sdl_state & SDL_BUTTON_LMASK) mask |= ui::kLeftButton;
    if (sdl_state & SDL_BUTTON_RMASK) mask |= ui::kRightButton;
    if (sdl_state & SDL_BUTTON_MMASK) mask |= ui::kMiddleButton;
    return mask;
}

}  // namespace platform::backend
