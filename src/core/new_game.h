// The values a game starts with: those the start-up gives the program, and those every new
// campaign sets before and after its starting scenario is read.
#pragma once

namespace core {

class Game;

// Start-up values of the program and environment and the preference defaults: test level 2,
// "Version 1.1", the tab character, twips per pixel, every preference on but the German pause;
// empty mission slots and combat reports.
void Set_Startup_Values(Game& game);

// The fixed new-game values of the campaign variables (week 1, 1 "Aug", 09:00, planning, every
// statistic and research value 0, victory level 3 ...), empty raid results and journal. Values
// that come from the starting scenario, the mission slots among them, are not touched.
void Set_New_Game_Values(Game& game);

}  // namespace core
