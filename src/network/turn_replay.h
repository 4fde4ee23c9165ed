// The play-back of a recorded turn: the journal of a play-by-e-mail turn file (the other
// player's night) fed entry by entry through the message dispatcher, then the weekly turn.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace network {

// How often a paused replay looks whether the game runs again, in milliseconds.
inline constexpr int kReplayPauseCheckMs = 50;

// The first journal entry (1-based) that a turn file may not carry: one that does not parse,
// breaks its row of the message table or is not one of the messages a turn file carries. None
// when every entry may be replayed.
std::optional<int32_t> First_Invalid_Entry(const core::GameState& state);

// The notice shown when a turn file cannot be played back, naming its first bad entry.
std::string Replay_Refused_Text(int32_t entry);

// Replays the journal: the game analysis first; nothing more when it is empty. Every entry is
// checked before any is applied; a journal with a bad entry is not replayed (the notice, then
// back to the set-up menu with a fresh game). Otherwise: state 21, the night ambience, and for
// each entry in order (a fixed count, each entry copied first) a wait while the game is paused,
// the entry applied through the dispatcher and, at test level 0, echoed to the network status
// list; then the weekly turn. An entry refused while it is applied ends the replay as a bad
// journal does; a game replaced inside a wait (the player quit) ends it at once. Replaying_Turn
// is true only while entries are applied, and the journal is not changed by the replay.
void Replay_PBEM_Turn(core::Game& game);

}  // namespace network
