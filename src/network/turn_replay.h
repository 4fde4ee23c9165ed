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

// The night of a recorded turn begun as the recording computer began it: state 21 with
// Replaying_Turn, and the night's clock (Show_Recorded_Night_Clock).
void Start_Replayed_Night(core::Game& game);

// The clock at the start of the recorded night, 16:00 on the date of the game's week, shown.
// (The German turn file is saved on the morning after its night, its clock at the hand-over's
// 15:50.) The set-up menu shows it before the play-back too.
void Show_Recorded_Night_Clock(core::Game& game);

// The German player of a game by e-mail starts the week of the British turn file loaded: the
// German points the base (campaign::Begin_Email_German_Week), then the week's event the file
// carries taken through the dispatcher, as the network's German computer takes the one the
// British computer sends ("27"), with its German points, effects and report. A file of week 1,
// or one saved before turn files carried the event, starts the week as such files always did
// (campaign::Start_Email_German_Week).
void Start_Email_German_Week(core::Game& game);

// Whether the journal of `state` can be played back whole on `game`'s computer: none when it
// can, else the notice that refuses it (Replay_Refused_Text) after one line in `game`'s program
// log with the reason. Every entry must be one a turn file may carry (First_Invalid_Entry), and
// every entry must be taken by its case when the whole journal is applied, in order, to a copy
// of `state` in a game of its own: no windows, no event loop, no data folder and no other
// computer, so nothing is shown, sent or written, and `game` is not changed. An entry that ends
// the game is refused too.
std::optional<std::string> Journal_Refusal(core::Game& game, const core::GameState& state);

// The notice the British player answers before the play-back: "Press OK when you are ready to
// play-back PBEM file.", and for a night the German player's computer began more than once (a
// night broken off and flown again), on a line of its own how many times.
std::string Play_Back_Notice(const core::GameState& state);

// Replays the journal: the game analysis first; nothing more when it is empty. The whole journal
// is checked first (Journal_Refusal); one that cannot be played back is refused whole before any
// entry is applied (the notice, then back to the set-up menu with a fresh game). Otherwise: the
// night begun as it was recorded (Start_Replayed_Night), the night ambience, and for each entry in
// order (a fixed count, each entry copied first) a wait while the game is paused, the entry
// applied through the dispatcher and, at test level 0, echoed to the network status list; then
// the weekly turn, drawing from the random generator as it stood when the play-back began (the
// one the loaded turn file carries). An entry refused while it is applied ends the replay as a
// bad journal does; a game replaced inside a wait (the player quit) ends it at once.
// Replaying_Turn is true only while entries are applied, and the journal is not changed by the
// replay.
void Replay_PBEM_Turn(core::Game& game);

}  // namespace network
