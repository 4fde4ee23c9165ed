// The cases of the message dispatcher: what each accepted message does to this computer's game.
// Each case checks the state it needs first and changes nothing when it cannot apply, then
// applies the message whole.
#pragma once

#include "network/message_parser.h"
#include "network/message_table.h"

namespace core {
class Game;
}

namespace network {

// A case: true when the message was applied (or, where the message says so, deliberately does
// nothing), false when it was refused (one log line says why) and nothing changed.
using MessageCase = bool (*)(core::Game& game, const ParsedMessage& message);

// The case of a row of the message table.
MessageCase Case_For(const MessageRow& row);

// The caption message 300 shows on the developer's test label.
inline constexpr const char* kTestMessageCaption = "** TEST MESSAGE **";

}  // namespace network
