// The movement of the night's flights, one pulse at a time: British raids along their routes to
// the target and home, German sorties to their points, after their raids and home. A sortie
// that has lost its raid is given a new order as a player's would be, so the movement sits with
// the game's flow, above the orders.
#pragma once

namespace core {
class Game;
}  // namespace core

namespace game {

// Moves mission `slot` one pulse: a British raid along its route (reaching the target, landing at
// the end), a German sortie toward its destination (chasing its raid, giving up in British
// airspace, landing two pulses after reaching its airfield). Places it on the maps.
void Move_Raid(core::Game& game, int slot);

}  // namespace game
