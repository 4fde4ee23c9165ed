// The computer opponent's planning turn.
#pragma once

namespace core {
class Game;
}

namespace opponent {

// The computer side (AI_Side) plans its turn as the player leaves planning.
void AI_Game_Turn(core::Game& game);

}  // namespace opponent
