// Translation of SDL's keys, modifiers and mouse buttons into the Windows codes the game expects.
#pragma once

#include <SDL.h>

namespace platform::backend {

// The Windows virtual-key code for an SDL key; 0 for a key the game never sees. Keypad keys
// follow Num Lock as on Windows: digits when it is on, the cursor keys when it is off.
int virtual_key(SDL_Keycode key, Uint16 modifiers);

// The shift mask (1 shift, 2 ctrl, 4 alt) of SDL's modifier state.
int shift_mask(Uint16 modifiers);

// 1 left, 2 right, 4 middle; 0 for other buttons.
int mouse_button(Uint8 sdl_button);
// The held buttons of SDL's button state as the same bits.
int mouse_button_mask(Uint32 sdl_state);

}  // namespace platform::backend
