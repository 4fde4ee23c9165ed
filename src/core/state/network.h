// The game-message journal is saved in block 9, its count in block 1; what its entries take in a
// save, the planning handshake, the replay switch, where this computer stands in the network
// game's week, what it awaits of the other computer's week turn, the message being built, the
// network status list and the positions last sent are not saved.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/indexed_array.h"
#include "core/records.h"

namespace core {

// Where this computer of a network game stands in the game's week, as the other computer's
// messages find it: which of them it takes depends on it (network/message_moments).
enum class NetworkMoment : uint8_t {
    // The session is open and the host has not started the game: the game and the sides are
    // being chosen.
    Setting_Up,
    // This computer's player plans the week.
    Planning,
    // This computer's player has left planning; the night has not begun here.
    Planned,
    // The night's autosave is made here (client); the night begins next.
    Night_Saved,
    // The night, and the weekly turn that closes it.
    Night,
};

struct NetworkState {
    // The journal of the turn's game messages; element 0 stays empty.
    std::vector<std::string> Replay_List = std::vector<std::string>(1);
    int32_t Replay_Count = 0;
    // The bytes the journal's entries take in a saved game (Journal_Entry_Bytes each): kept by
    // Add_Replay_Message and Clear_Replay_List, counted again by a load.
    std::size_t Replay_Bytes = 0;
    // A message found the journal full and was left out (the log said so once) since the
    // journal was last emptied.
    bool Replay_Full = false;
    int16_t Planning_Done = 0;
    bool Replaying_Turn = false;
    NetworkMoment Network_Moment = NetworkMoment::Setting_Up;
    // On the computer that plays the German side of a network game, from its weekly turn until
    // the British player's computer has sent the week's event: the events that computer can draw
    // this week, bit n for event n (none while no event is awaited).
    uint32_t Week_Events_Awaited = 0;
    // The week's event was the directive: the directive the British player's computer drew is
    // awaited.
    bool Directive_Awaited = false;
    // On the computer that plays the German side, in the weeks a British player loses a squadron:
    // from its weekly turn until the British player's computer, whose own turn draws the
    // squadron before the event, has sent the withdrawal or the week's event.
    bool Withdrawal_Awaited = false;
    // On the host that plays the German side: both players have finished planning, and the
    // night starts once the week's event (and its directive) has come from the client.
    bool Night_Awaits_Week_Event = false;
    // On a network client: the illumination standing when the host counted the week (its
    // follow-up morale roll tells that moment). The next week's weather arrives before the
    // weekly turn that counts the week here, so a week without raids records this one, as the
    // host does.
    std::optional<int16_t> Night_Illumination;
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
