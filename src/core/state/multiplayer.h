// Not saved: who this computer is in a network session and what the session holds, as the
// network status window shows it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace core {

struct MultiplayerState {
    // This player's name in the session and on the radio; the computer's name until changed.
    std::string Player_Nick;
    // This player's id in the session, the sender of every message; 0 without a session.
    int32_t Player_ID = 0;
    // A session was created or joined; Exit_Network ends it.
    bool Session_Open = false;
    // The host's address typed in the join window; empty to search this machine and the
    // local network.
    std::string Host_IP;
    // Players found by the last listing, and their nicks in the order they joined.
    int16_t Player_Count = 0;
    std::vector<std::string> Lobby_Players;
};

}  // namespace core
