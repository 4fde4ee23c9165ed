// The computer's help for the player's side, asked for by the unit list's "Computer Assisted"
// buttons: reinforcements from the pools or new aircraft types.
#pragma once

namespace core {
class Game;
}  // namespace core

namespace opponent {

// Unit command button `index`: 5 fills the player's units from the pools, 6 re-equips them with
// newer types for the player's command points (the points flash and their label follows); the
// unit list is built again and the busy pointer shows for a second.
void Computer_Assistance(core::Game& game, int index);

}  // namespace opponent
