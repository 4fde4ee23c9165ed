// A turn file of a game by e-mail judged against what this computer keeps of its game
// (game/turn_records): the file must belong to a game this computer plays, answer the turn it
// handed over, and leave this player's side as the other side's turn could leave it.
#pragma once

#include <optional>
#include <string>

#include "core/random.h"
#include "core/state.h"
#include "game/turn_records.h"

namespace core {
class Game;
}  // namespace core

namespace game {

// What this computer keeps of the game a turn file belongs to, for its player's side.
struct RecordedGame {
    // None when this computer has no record of the game for the side.
    std::optional<TurnRecord> record;
    // The turn file the record holds, read over a copy of the game: what the file answers.
    std::optional<core::GameState> handed_over;
    std::optional<core::RandomState> handed_over_generator;
};

// The record of the game `staged` (a turn file read over a copy of `game`) for the player's side.
RecordedGame Recorded_Game(core::Game& game, const core::GameState& staged);

// The password of the player's side that a turn file is checked against: the one this computer
// handed over with the game, so that a line changed in the file cannot lock its owner out, else
// the one the file holds.
const std::string& Expected_Password(const core::Game& game, const core::GameState& staged,
                                     const RecordedGame& recorded);

// The notice that refuses turn file `staged` for the player of `game`'s side, or none when it
// answers the turn this computer handed over:
// - a game this computer has no record of, while it keeps records of other games for the side
//   (a German turn of week 1 is a new game and is taken);
// - the British player: a German night of another week than the British turn handed over;
// - the German player: a British turn it has flown already, or another week than the next;
// - the British player: British records changed beyond what the German night can change (its
//   losses and results are the German computer's word, as a network host's are; the squadrons
//   as Night_Squadrons_Difference holds them), or German research and aircraft types beyond what
//   German planning can buy (German_Planning_Difference);
// - the German player: German records, the war's record or the week's event other than the
//   British computer's turn of the week makes them from the German night handed over (worked
//   out here by turning that night's week as the British computer turns it), or British forces
//   beyond what British planning can buy with the week's points (British_Planning_Difference);
// - a British turn carrying more than one event.
std::optional<std::string> Turn_Record_Refusal(core::Game& game, const core::GameState& staged,
                                               const RecordedGame& recorded);

// The question asked before the German player's first turn of a new game is taken while another
// game is under way here (named by the week of its last night), or none.
std::optional<std::string> New_Game_Beside_Another_Question(const core::Game& game,
                                                            const core::GameState& staged,
                                                            const RecordedGame& recorded);

// The notice shown when a turn file is taken as the game's start for this player, or none: a file
// of a game this computer has no record of, but for the German player's first turn of a new game,
// which is not told (New_Game_Beside_Another_Question asks about it while another game is under
// way here).
std::optional<std::string> Taken_As_Start_Notice(const core::Game& game,
                                                 const core::GameState& staged,
                                                 const RecordedGame& recorded);

// The week's event entries ("27") a turn file's journal carries, in order.
std::vector<std::string> Carried_Week_Events(const core::GameState& state);

}  // namespace game
