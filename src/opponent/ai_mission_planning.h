// The British computer's raids of the night: their mix, slots, targets, timing, routes and
// squadrons.
#pragma once

namespace core {
class Game;
}

namespace opponent {

// Turns the turn's raid points and the target list into raids (British turns only).
void AI_Mission_Planning(core::Game& game);

}  // namespace opponent
