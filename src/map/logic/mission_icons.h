// The pictures of the flights' and airfields' icons on the maps, as rules.
#pragma once

#include <string>

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace map {

// The icon file (a game path below the install folder) that mission `slot` shows on both maps,
// by its side, type, selection, identification, attackers and activity; empty when its icons
// keep the picture they have (a slot outside 1..45, a type with no icon of its own).
std::string Raid_Icon_File(const core::GameState& state, int slot);

// The icon picture of mission `slot` (1..45) on both maps by Raid_Icon_File, the range ring when
// the slot is the selected Gruppe's sortie, and the slot's Mission_Icon message to the other
// computer (never from the network client, and in a network game only in the night and its
// weekly turn: core::Flights_Relayed). Any other slot does nothing.
void Raid_Icon(core::Game& game, int slot);

// The icons of every airfield on both maps, by the unit based there (Airfield_Icon_File); the
// selection markers parked off the maps while any airfield is empty.
void Refresh_Airfield_Icons(core::Game& game);

}  // namespace map
