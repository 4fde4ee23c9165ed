// Sending a game message: the journal (Replay_List) rules by game type and state, and the hand-over
// to the peer transport.
#pragma once

#include <cstdint>
#include <string>

namespace core {

class Game;

// Message kinds: 3 a line of player text, 5 a game message not journalled, 6 one journalled.
inline constexpr int32_t kKindPlayerText = 3;
inline constexpr int32_t kKindMessage = 5;
inline constexpr int32_t kKindJournalled = 6;

// Sends `text` with `kind`. In a network game (host or client) kinds 3, 5 and 6 go to the peer
// through the peer link view, other kinds are dropped. Kind 6 is journalled in games against the
// computer, by e-mail and on the host, never while a recorded turn is replayed (Game_State 21,
// or Replaying_Turn); the client journals nothing it sends. Below test level 1 the log gets
// "Sent Msg: " + text.
void Send_Message(Game& game, int32_t kind, const std::string& text);

// Appends a copy of `text` to Replay_List and counts it, while a saved game can hold the journal
// whole (kMaxJournalEntries entries, kJournalRoomBytes in all). A message that would pass that,
// and every one after it until the journal is emptied, is left out, false; the first one writes
// one line to the log.
bool Add_Replay_Message(Game& game, const std::string& text);

// Empties the journal: Replay_Count 0 and the list reduced to its element 0.
void Clear_Replay_List(Game& game);

}  // namespace core
