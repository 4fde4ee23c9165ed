// Whose game a message from the other computer changes. Each player orders his own side: a
// message may change only what belongs to the side the other computer plays (its Gruppen and
// flak, or its raids and squadrons, its research), besides the night and the week's results that
// the host, the computer that runs the night, sends. A few messages are never taken from the
// other computer at all.
#pragma once

#include <optional>
#include <string>

#include "network/message_parser.h"
#include "network/message_table.h"

namespace core {
struct GameState;
}

namespace network {

// The side the other computer of a network game plays: the one this computer does not play;
// 0 while this computer plays neither.
int Other_Side(const core::GameState& state);

// Whether the airfield assignment `message` places a German Gruppe without an airfield on a free
// airfield, as the host's own rules place the Gruppen that arrive at the weekly turn and those a
// first week left without a field when the night begins, whichever side the host plays.
bool Places_Unbased_Gruppe(const core::GameState& state, const ParsedMessage& message);

// Checks that the other computer may send `message` to this game: the reason it may not (the
// row named first), none when it may. The network's road is checked in a network game (host or
// client); a turn file's journal in a game by e-mail, the German player's
// computer standing in the host's place (it runs the night) and the British one in the client's:
// a message only the other place sends is refused too.
std::optional<std::string> Check_Ownership(const core::GameState& state, const MessageRow& row,
                                           const ParsedMessage& message, Origin origin);

}  // namespace network
