// The end of a network game on this computer: by the player's "Quit This Game", by the other
// player leaving or quitting, or by the link to the other computer being lost.
#pragma once

namespace core {
class Game;
}

namespace network {

// The notices of a lost link, on the host and on the client.
inline constexpr const char* kClientLost = "The connection to the other player was lost!";
inline constexpr const char* kHostLost = "The connection to the host was lost!";
// The notices of the other player closing the program.
inline constexpr const char* kClientQuit = "The other player has quit the game!";
inline constexpr const char* kHostQuit = "The host has quit the game!";
// The notices of the other player leaving the game for the set-up menu ("Quit This Game", or the
// close box of the host or join window).
inline constexpr const char* kClientLeft = "The other player has left the game!";
inline constexpr const char* kHostLeft = "The host has left the game!";

// Leaves the network game: the night's timers and sounds stop, planning state, the other
// computer told ("0¦12¦", kind 6) when `tell_peer`, the raid planner closed without its question,
// the network's windows unloaded, the network closed, and the set-up menu in front with a fresh
// game. Outside a network game it does nothing.
void Leave_Network_Game(core::Game& game, bool tell_peer);

// The other computer has gone, by closing its program (`quit`) or by the link dropping: the
// notice for this computer's side of the game, then the game left without telling anyone. After
// the game has been left already (a leave or quit came first) it adds nothing.
void Peer_Gone(core::Game& game, bool quit);

// The other player has left the game: the notice for this computer's side, then the game left
// without telling anyone (the other's network is closed already). Outside a network game it does
// nothing.
void Peer_Left(core::Game& game);

}  // namespace network
