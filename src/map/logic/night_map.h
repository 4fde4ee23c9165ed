// What the maps and the unit panel's tabs show as a night runs: the German Gruppen counted by
// what they are doing, the city icons and the flights on the overview map.
#pragma once

namespace core {
class Game;
}

namespace map {

// Counts the German Gruppen available, committed and unavailable for the unit panel's tabs.
void Count_Fighter_Units(core::Game& game);

// Sets the icons of every city on both maps: mode 0 the normal map, mode 1 the damage in four
// steps (the raid planner offering cities as targets); any other mode changes nothing.
void Show_Cities(core::Game& game, int mode);

// Redraws every flight in the air as a small box on the overview map.
void Draw_SUnits(core::Game& game);

}  // namespace map
