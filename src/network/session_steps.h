// The steps of a network session as the game names them: making the session, its address,
// hosting and joining, listing the players, and leaving. Each writes its trace line (below test
// level 1); every failure comes back with its reason and a line in the program log.
#pragma once

#include <cstdint>

#include "platform/net/address.h"
#include "platform/net/failure.h"

namespace core {
class Game;
}

namespace network {

// Makes the session on a fresh transport (released first when there is one).
void Initialize_DirectPlay(core::Game& game);
// The address of the host from Host_IP ("address" or "address:port"): none, to search this
// machine and the local network, when Host_IP is empty.
platform::net::Outcome Initialize_Address(core::Game& game);
// Makes what a join needs and is still missing: the session, then the address.
platform::net::Outcome Join_Session(core::Game& game);
// Releases the session: its transport closes once what was sent has gone.
void Clean_Up_DirectPlay(core::Game& game);

// Opens a session named by Player_Nick on `port` (0 for any free one) and listens for the
// other player. From here the game is being set up (Network_Moment).
platform::net::Outcome Host_Session(core::Game& game,
                                    std::uint16_t port = platform::net::kDefaultPort);
// Asks the host at `address` to let this player in; the answer arrives through the pump. From
// here the game is being set up.
platform::net::Outcome Join_Host(core::Game& game, const platform::net::Endpoint& address);

// Refreshes the player list (Lobby_Players, Player_Count) from the session's players; nothing
// else changes.
void List_Players(core::Game& game);

// Leaves the network game: Session_Open false, the busy pointer while the session is released,
// then the normal one.
void Exit_Network(core::Game& game);

}  // namespace network
