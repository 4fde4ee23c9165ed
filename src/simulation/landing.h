// Landing: a flight back on the ground at the end of its sortie.
#pragma once

namespace core {
class Game;
}

namespace simulation {

// Lands mission `slot`: the sound of the landing.
void Land_Raid(core::Game& game, int slot);

}  // namespace simulation
