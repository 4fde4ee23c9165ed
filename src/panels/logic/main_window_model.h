// The main window's captions as pure rules over the game's state: the game title with its
// difficulty word and the clock display, and the procedure that tells the window the clock.
#pragma once

#include <string>

#include "core/views.h"

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace panels {

// The difficulty word of the game title for the player's side ("- Historical" ...).
const char* Difficulty_Word(int player_side, int british_difficulty, int german_difficulty);

// The game title: the game type's prefix and the difficulty word; empty for a game type
// without a title.
std::string Game_Title(const core::GameState& state);

// The operations panel's clock: the game time, and the week over the day.
core::Clock_Display Clock_Display_For(const core::GameState& state);

// The main window dressed for Player_Side and laid out (through its view), then the side's
// first raid slot selected.
void Select_Side(core::Game& game);

// The clock and calendar of the operations panel from the game's clock.
void Update_Clock_Display(core::Game& game);

}  // namespace panels
