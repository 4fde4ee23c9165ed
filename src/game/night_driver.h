// Runs the night's timers for a game with no window: the game timer's ticks and the two timers
// that chain the automatic games, for tests and the headless campaign.
#pragma once

#include <functional>

namespace core {
class Game;
}

namespace game {

// Called before each event of the game timer that runs a pulse, to give orders at set pulses;
// the pulse about to run is Current_Pulse + 1.
using Pulse_Hook = std::function<void(core::Game&)>;

// Fires the rules' timer events while any is on, at most `max_events` of them, and returns how
// many ran. Each round takes the timers in a fixed order, each that is on firing once: the game
// timer (tmrGame_Timer), tmrTest (tmrTest_Timer), tmrNewGame (tmrNewGame_Timer). The timers the
// window alone acts on (the speed blink, the night's seconds, the status line's blink) are not
// fired. A game with no timer on ends the run.
int Run_Timers(core::Game& game, int max_events, const Pulse_Hook& before_pulse = {});

}  // namespace game
