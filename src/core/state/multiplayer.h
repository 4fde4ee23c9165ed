// Not saved: who this computer is in a network session and what the session holds, as the
// network status window shows it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/indexed_array.h"

namespace core {

// The radio's history: entries 1..30, entry 1 the newest.
inline constexpr IndexRange kRadioEntries{1, 30};

// One message of the network radio.
struct Radio_Entry {
    // 1 when the entry holds a message, 0 for an empty one.
    int16_t Used = 0;
    std::string From;
    std::string Text;

    friend bool operator==(const Radio_Entry&, const Radio_Entry&) = default;
};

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

    // The network radio: its history, kept for the whole run (a new game keeps it), the length
    // of the text being typed, and the countdown of the list's flash after a message arrived.
    IndexedArray<Radio_Entry, kRadioEntries.first, kRadioEntries.last> Radio_History;
    int16_t Radio_Char_Count = 0;
    int16_t Radio_Flash = 0;
};

}  // namespace core
