// The game analysis: brings the British loss rate up to date and, below test level 1, writes a
// block describing the campaign, the raids, the aircraft and the units to the program log.
#pragma once

namespace core {

class Game;

// Every caller passes mode 0.
void Game_Analysis(Game& game, int mode);

}  // namespace core
