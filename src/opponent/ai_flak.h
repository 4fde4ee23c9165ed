// The German computer's flak: points withdrawn from ruined cities, the reserve given out to
// fixed locations and then to the largest standing cities.
#pragma once

namespace core {
class Game;
}

namespace opponent {

// Lists the cities (Target_List_Ids, AI_Location_Count). Smallest first, a city more than 90 %
// destroyed gives one point into transit while transit is below its limit and the city keeps at
// least half its assigned level. Then, while the reserve lasts, locations 5, 17, 25, 28 and 29
// each get a point on their d6; then, largest first, every city under 75 % damage and 10 points
// gets one on a 1 or 2 of a die by its size (d10 up to 1000 acres, d8, d6, d4 up to 20000; a
// city outside these bands reuses the last Dieroll). Each point added raises the assigned level
// too.
void AI_Assign_Flak(core::Game& game);

}  // namespace opponent
