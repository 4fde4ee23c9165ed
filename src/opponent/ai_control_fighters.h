// The computer's command of the German night fighters in every pulse of the night.
#pragma once

namespace core {
class Game;
}

namespace opponent {

// The computer commands the German night fighters in a pulse of the night.
void AI_Control_Fighters(core::Game& game);

}  // namespace opponent
