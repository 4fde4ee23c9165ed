// The night, tick by tick and pulse by pulse: the game timer's tick, eight of which make a pulse
// of ten game minutes, and the pulse that opens the night, fast-forwards to the first take-off,
// runs the flight steps, ends the night when everything has landed and lands what is still up
// at its last pulse.
#pragma once

namespace core {
class Game;
}

namespace simulation {

// The game timer's event: while paused it only shows and sends the pause; else the speed
// button's face and one tick.
void tmrGame_Timer(core::Game& game);

// One tick: Pulse_Tick 1..8, the tick sent to the other computer, the sweep hand, and on tick 1
// the pulse on the computer that runs the night.
void Game_Timer_Tick(core::Game& game);

// One pulse of the night.
void Game_Pulse(core::Game& game);

}  // namespace simulation
