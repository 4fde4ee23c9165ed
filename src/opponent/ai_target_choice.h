// The second half of the computer's target selection: the city list and the British target list.
#pragma once

namespace core {
class Game;
}

namespace opponent {

// Builds and orders the city list and, on a British turn, fills the AI target list.
void AI_Choose_Targets(core::Game& game);

}  // namespace opponent
