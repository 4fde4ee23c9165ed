// The computer's British routes, laid from a table by target location, and the flight figures
// every location carries for the computer's target choice and raid timing.
#pragma once

namespace core {
class Game;
}

namespace map {

// Lays waypoints 1..6 of raid `slot` from the route table row of location `target` through
// Set_Route_Point (so only while Game_State is 13): waypoints 6 and 5 lie 21 map units right of
// 1 and 2. Locations 3, 17, 20, 25, 31, 34 and 38 roll a d6 first (it picks the route of 3 and
// of 31, 34, 38); 22, 23 and 35 keep the route they have; a location outside the table takes its
// last row. The opponent's log names the raid and the location first.
void AI_Route_Planning(core::Game& game, int slot, int target);

// Sets Outbound_Pulses and Route_Group of locations 1..100 from their table by number (22, 23
// and 35 untouched), leaving Target_Index at 101.
void Init_Target_Flight_Data(core::Game& game);

}  // namespace map
