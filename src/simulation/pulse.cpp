#include "simulation/pulse.h"

namespace simulation {

void tmrGame_Timer(core::Game& /*game*/) {}

void Game_Timer_Tick(core::Game& /*game*/) {}

void Game_Pulse(core::Game& /*game*/) {}

}  // namespace simulation
