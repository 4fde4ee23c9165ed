// The three procedures that initialise a record: Zero_Unit, Zero_Raid and Reset_Mission.
#pragma once

namespace core {

class Game;

// Clears unit `unit` (0..200): blank texts, every number 0.
void Zero_Unit(Game& game, int unit);
// Frees mission slot `slot` (1..45): unlinks the units assigned to it, clears the record
// (Time_Over_Target becomes "0") and parks its map markers off the map.
void Zero_Raid(Game& game, int slot);
// Turns slot `slot` into a fresh British raid at the home point; other fields are kept.
void Reset_Mission(Game& game, int slot);

// The picture of a British raid's map icon, relative to the install folder.
inline constexpr const char* kRaidIconPath = "\\icons\\rafraid1.ico";

}  // namespace core
