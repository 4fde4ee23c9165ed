// The automatic computer-against-computer games of the test levels below 1: the next game set up
// and its night started.
#pragma once

namespace core {
class Game;
}

namespace game {

// The next automatic game: the night stopped, a fresh campaign with the computer on both sides,
// and its first night armed.
void tmrNewGame_Timer(core::Game& game);

// Starts the automatic game's night, while the computer still plays both sides.
void tmrTest_Timer(core::Game& game);

}  // namespace game
