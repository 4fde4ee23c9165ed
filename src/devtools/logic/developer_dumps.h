// The developer's dumps of the location and unit tables to the program log: the lines as pure
// functions of the game's state, and their writers, which write only below test level 1.
#pragma once

#include <string>
#include <vector>

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace devtools {

// The location dump as of `date_time_group`: a header, then for every location with a kind its
// number and name, an airfield's status and based unit, a city's size, damage and flak, and
// every location's pulses to target. A Based_Unit outside the unit table names no unit.
std::vector<std::string> Location_Dump(const core::GameState& state,
                                       const std::string& date_time_group);

// The unit dump as of `date_time_group`: every unit in use with its morale, experience and
// aircraft groups (a British squadron its first group only, a German Gruppe also its other
// groups that hold aircraft), then the ready aircraft by family, once as they stand and once
// with each family's replacements added. A group whose type is outside the aircraft table shows
// its number alone and counts in no family; so does a family outside 1..15.
std::vector<std::string> Unit_Dump(const core::GameState& state,
                                   const std::string& date_time_group);

// The dumps written to the program log as of now; nothing at test level 1 or above. The loop
// counter Target_Index is left as it was.
void Write_Location_Dump(core::Game& game);
void Write_Unit_Dump(core::Game& game);

}  // namespace devtools
