// The receiving side of the game message protocol: one message from the other computer or from
// a turn file's journal read, checked against its row of the message table and handed to its
// case; the network status list and the client's journal of what it accepted.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "network/message_table.h"

namespace core {
class Game;
}

namespace network {

// The network status list keeps at most this many lines before it is emptied.
inline constexpr std::size_t kLobbyListLimit = 100;

// Reads `text`, checks it against its row (fields, then where it comes from, then whose game it
// changes: Check_Ownership, then whether it comes at its moment: Check_Moment), and hands it to
// its case, which runs as one step of the game (a
// game-rule error inside it ends the step and counts as a refusal; any other exception is caught
// and refuses the message with one log line). True when the case applied the message. A message
// refused anywhere changes nothing, is not journalled, and leaves one line in the program log
// with its reason.
bool Process_Message(core::Game& game, std::string_view text, Origin origin);

// One message from the other computer, of `kind`, from the player named `sender_name`:
// - kind 3, a line of player text: "name>text" goes on top of the network status list;
// - kinds 5 and 6, game messages: processed; an accepted one goes on top of the status list,
//   is traced ("Received: ", below test level 1) and, on the client, journalled, but for the
//   lines of a game file (File_Begin, File_Line, File_End), which go only into that file;
// - any other kind is refused.
// True when the message was taken. The caller (the session's pump) handles the session's own
// notices (players joining and leaving) apart.
bool Receive_Message(core::Game& game, int32_t kind, std::string_view text,
                     std::string_view sender_name);

// Logs the refusal of a message: " ...ERROR: Message refused: <reason>", one line, as the program
// log takes a kind of line that may come in a flood (Log::write_of_kind): the first refusals of
// each `kind` (the message's row, or what refused a message no row takes) whole, then a note now
// and then of how many more there were.
void Log_Refusal(core::Game& game, std::string_view kind, std::string_view reason);

// Puts `line` on top of the network status list, which is emptied first when it holds more than
// kLobbyListLimit lines.
void Add_Lobby_Line(core::Game& game, std::string line);

}  // namespace network
