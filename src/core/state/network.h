// The game-message journal is saved in block 9, its count in block 1; the planning handshake,
// the replay switch, the message being built, the network status list and the positions last
// sent are not saved.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/indexed_array.h"
#include "core/records.h"

namespace core {

struct NetworkState {
    // The journal of the turn's game messages; element 0 stays empty.
    std::vector<std::string> Replay_List = std::vector<std::string>(1);
    int32_t Replay_Count = 0;
    int16_t Planning_Done = 0;
    bool Replaying_Turn = false;
    // The outgoing game message being built.
    std::string Net_Message;
    // The message list of the network status window: what arrived, newest first, at most 101
    // lines (a list above 100 lines is emptied before the next line goes on top).
    std::vector<std::string> Lobby_Messages;
    // The last position message this computer sent of each mission slot, so that the end of a
    // pulse sends again only a flight that changed after its last one.
    IndexedArray<std::string, kMissionSlots.first, kMissionSlots.last> Positions_Sent;
};

}  // namespace core
