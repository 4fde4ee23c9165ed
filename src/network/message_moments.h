// When a message from the other computer may come. One table gives, for each message bound to a
// moment of the game's week, the moments of this computer at which the other computer sends it
// and the moment its arrival moves this computer on to; what the week's turn owes this computer
// is checked beside it: the week's event once and only one the rules can draw, the directive only
// after a directive event and with the figures this computer's rules give, the night's start only
// with both, the weekly turn only after a night and never past the campaign's last week. These
// rules hold on the network's road of a network game only: a turn file of a game by e-mail goes
// through the same table and parser but is judged whole by the e-mail game's own checks of the
// turn it answers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/state/network.h"
#include "network/message_parser.h"
#include "network/message_table.h"

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace network {

// A set of moments, one bit for each.
using MomentSet = uint8_t;

constexpr MomentSet Moment_Bit(core::NetworkMoment moment) {
    return static_cast<MomentSet>(1U << static_cast<unsigned>(moment));
}

// Every moment: a message not bound to one.
inline constexpr MomentSet kAnyMoment = 0x1F;

// The moments at which the other computer sends the message of `row`.
MomentSet Moments_Of(const MessageRow& row);

// How the log names this computer's moment ("planning", "in the night or its weekly turn").
std::string Moment_Name(core::NetworkMoment moment);

// Checks that `message` comes at a moment it belongs to, before anything changes: on the
// network's road of a network game this computer's moment must be one of its row's, and what the
// week's turn owes must hold; on any other road nothing is checked here. The reason it may not
// (the row named first), none when it may.
std::optional<std::string> Check_Moment(const core::Game& game, const MessageRow& row,
                                        const ParsedMessage& message, Origin origin);

// What a message just taken from the other computer of a network game moves this computer on
// to: the game started (0/1), the night's autosave made (0/5), the night begun (5).
void Note_Moment(core::GameState& state, const MessageRow& row, Origin origin);

}  // namespace network
