#include "simulation/auto_games.h"

namespace simulation {

void tmrNewGame_Timer(core::Game& /*game*/) {}

void tmrTest_Timer(core::Game& /*game*/) {}

}  // namespace simulation
