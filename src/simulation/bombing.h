// The bombing of a raid over its target: tonnage, the damage to the location, the tallies and
// the reports.
#pragma once

#include <array>
#include <cstdint>

namespace core {
class Game;
struct GameState;
struct Mission;
}  // namespace core

namespace simulation {

// The locations whose acres count toward the directive tallies: location 3, location 31 while it
// is the directive's city, and the further directive cities of AcresF.
inline constexpr int kTarget3 = 3;
inline constexpr int kTarget31 = 31;
inline constexpr std::array<int, 7> kTallyFLocations = {7, 11, 24, 28, 29, 32, 33};

// Tonnage of raid `raid`. Mode 1 counts the serviceable aircraft (the planning figure), mode 2
// the aircraft still flying weighted by experience and morale (the delivered figure); any other
// mode gives 0. The load per aircraft falls linearly from the full load at Full_Load_Range to the
// minimum at Max_Range and is never below 0; type 5 always carries 1 ton.
int16_t Raid_Bomb_Load(const core::Game& game, int raid, int mode);

// City acres destroyed by `tons` on a die of `roll` (1..6); above 9999 tons the last row holds.
int City_Bomb_Damage(int tons, int roll);
// Airfield percent destroyed by `tons` on a (cloud-modified) die of `roll` (1..6).
int Airfield_Bomb_Damage(int tons, int roll);

// Raid `raid` bombs its target: the tonnage delivered, a die turned into acres or airfield
// percent destroyed, morale, the campaign tallies, a possible firestorm, and the reports.
void Bombing_Results(core::Game& game, int raid);

// `damage` acres destroyed in city `location` by a raid of kind `mission_type`, counted in the
// campaign's totals: the area destroyed and, for the Main Force, the tallies of location 3, of
// location 31 while it is the directive's city, and of the further tallied cities (AcresF).
void Count_City_Acres(core::GameState& state, int mission_type, int location, int damage);

// Raid `m`'s record after it has bombed `damage` into location `location`: the damage, bombed,
// identified, and what the German side now knows of its target and kind.
void Mark_Bombed(core::Mission& m, int location, int damage);

// The bombed picture on location `location`'s icons on both maps, a city's or an airfield's by
// its kind.
void Show_Bombed_Location(core::Game& game, int location);

}  // namespace simulation
