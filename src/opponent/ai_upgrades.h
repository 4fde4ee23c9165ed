// The computer's re-equipping of one side's units with newer aircraft types.
#pragma once

#include "panels/logic/replacement_aircraft.h"

namespace core {
class Game;
}

namespace opponent {

// Converts the units of `side` (1 British, 2 German) to newer types from the replacement pools.
void AI_Upgrade_Units(core::Game& game, int side);

// The crews of a unit of `side` converted to a new type: a British squadron's experience held to
// 65 at most, a German Gruppe's above 65 less 10; morale stays.
panels::Crew Crew_After_Conversion(int side, panels::Crew crew);

}  // namespace opponent
