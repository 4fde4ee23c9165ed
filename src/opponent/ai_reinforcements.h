// The computer's deliveries of replacement aircraft and crews to one side's units.
#pragma once

#include "panels/logic/replacement_aircraft.h"

namespace core {
class Game;
}

namespace opponent {

// Fills the units of `side` (1 British, 2 German) from the side's replacement pools.
void AI_Add_Reinforcements(core::Game& game, int side);

// The crews of a unit that `count` delivered aircraft join: experience `count` points toward 70,
// morale below 70 `count` points up.
panels::Crew Crew_After_Delivery(panels::Crew crew, int count);

}  // namespace opponent
