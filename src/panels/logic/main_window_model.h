// The main window's captions as pure rules over the game's state: the game title with its
// difficulty word; and the main window's part of Select_Side.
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

// The main window dressed for Player_Side and laid out (through its view), the cities drawn as
// planning shows them to that side (Show_Cities); for the German player the first Gruppe at Alert
// or Committed shown in the unit panels (none: Current_Unit 31); then raid slot 31 current and,
// when it holds a raid, shown in the raid panel.
void Select_Side(core::Game& game);

}  // namespace panels
