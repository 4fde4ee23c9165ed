// The computer's re-equipping of one side's units with newer aircraft types.
#pragma once

namespace core {
class Game;
}

namespace opponent {

// Converts the units of `side` (1 British, 2 German) to newer types from the replacement pools.
void AI_Upgrade_Units(core::Game& game, int side);

}  // namespace opponent
