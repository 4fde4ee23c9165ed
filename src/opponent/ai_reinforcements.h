// The computer's deliveries of replacement aircraft and crews to one side's units.
#pragma once

namespace core {
class Game;
}

namespace opponent {

// Fills the units of `side` (1 British, 2 German) from the side's replacement pools.
void AI_Add_Reinforcements(core::Game& game, int side);

}  // namespace opponent
