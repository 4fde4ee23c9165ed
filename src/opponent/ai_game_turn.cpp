#include "opponent/ai_game_turn.h"

namespace opponent {

// LATER: research, force levels, readiness, effectiveness, airfields, transfers, flak, targets
// and raids of the computer side.
void AI_Game_Turn(core::Game& /*game*/) {}

}  // namespace opponent
