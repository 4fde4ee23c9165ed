// Stepping through the player's units on the unit panel, one at a time, backwards or forwards.
#pragma once

namespace core {
class Game;
}

namespace panels {

// The unit panel shows the player's previous unit.
void Previous_Unit(core::Game& game);
// The unit panel shows the player's next unit.
void Next_Unit(core::Game& game);

}  // namespace panels
