// What the message cases share: the refusal with its one log line, the checks of the records a
// message names, and the families of cases the dispatcher chooses from.
#pragma once

#include <cstdint>
#include <string>

#include "core/game_messages.h"
#include "network/message_cases.h"
#include "network/message_parser.h"

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace network {

// Refuses `message`: one log line naming it and the reason; nothing has changed. Always false,
// so that a case can `return Refuse(...)`.
bool Refuse(core::Game& game, const ParsedMessage& message, const std::string& reason);

// A value held in 16 bits.
bool Fits_16(int64_t value);

// Unit `unit` exists in this game (In_Use above 0); its number is checked by the table.
bool Unit_In_Use(const core::GameState& state, int unit);

// Location `location` is of `kind` (an airfield, a city).
bool Location_Is(const core::GameState& state, int location, int kind);

// A network game: host or client.
bool Network_Game(const core::GameState& state);

// The families of cases; each gives none for a row that is not its own.
MessageCase Session_Case(const MessageRow& row);
MessageCase Planning_Order_Case(core::MessageType type);
MessageCase Night_Case(core::MessageType type);
MessageCase Results_Case(core::MessageType type);
MessageCase Transfer_Case(core::MessageType type);

}  // namespace network
