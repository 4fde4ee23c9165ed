// The computer opponent's planning turn and its night-fighter control in every pulse.
#pragma once

namespace core {
class Game;
}

namespace opponent {

// The computer side (AI_Side) plans its turn as the player leaves planning.
void AI_Game_Turn(core::Game& game);

// The computer commands the German night fighters in a pulse of the night.
void AI_Control_Fighters(core::Game& game);

}  // namespace opponent
