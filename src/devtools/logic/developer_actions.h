// What the developer panel's buttons do to the game: the pulse length's cycle, the sides and the
// computer opponent, the map modes, the series of automatic campaigns, and when a pulse or a week
// may be run on demand. The panel's handlers call these and the game's flow.
#pragma once

#include <string>
#include <vector>

#include "devtools/logic/target_editing.h"

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace devtools {

// The sound of the location dump's button.
inline constexpr int kTargetEditorSound = 100;
// The speed button of the main menu, which shows its normal face when the cycle comes round.
inline constexpr int kSpeedMenuButton = 18;

// One press of "Pulse Length" at tick length `game_speed`: 1000 -> 200 -> 100 -> 1000 ms. A
// length outside the cycle is not changed (and is sent to the other computer instead).
struct Pulse_Length_Step {
    bool in_cycle = false;
    int game_speed = 0;
    std::string caption;
    bool blink = false;        // the speed button's blink timer on
    bool normal_face = false;  // the speed button shows its normal face

    bool operator==(const Pulse_Length_Step&) const = default;
};
Pulse_Length_Step Next_Pulse_Length(int game_speed);
void Pulse_Length_Click(core::Game& game);

// "Airfield Conflict: i/j" for every ordered pair of different German units in use sharing an
// airfield.
std::vector<std::string> Airfield_Conflict_Lines(const core::GameState& state);
// The side change: below test level 1 the conflict lines to the program log, then the player's
// side and the main window dressed for it. A side other than 1 or 2 is refused with a sound.
void Change_Side(core::Game& game, int side);

// "Planning": the main window laid out for the state and side of the moment, and the game
// analysis written to the log; the game state stays as it is.
void Planning_Layout(core::Game& game);

// The computer opponent: no side, or both sides. No side also stops the timers that would start
// the next night or the next automatic campaign by themselves; a computer's turn under way stops
// at its next step (the computer's planning turn).
void Computer_Plays_No_Side(core::Game& game);
void Computer_Plays_Both_Sides(core::Game& game);
// A choice of the series list: the computer plays both sides for `games` campaigns (0..6) in
// a row. Another number is refused with a sound.
void Choose_Automatic_Games(core::Game& game, int games);

// The map modes the panel sets: a location placed or edited, moved, a unit placed (with the
// airfield pointer), a mission moved.
void Start_Target_Editing(core::Game& game);
void Start_Moving_Locations(core::Game& game);
void Start_Placing_Unit(core::Game& game);
void Start_Magic_Move(core::Game& game);
// The map mode ended before the unit builder opens.
void End_Map_Mode(core::Game& game);

// Whether a pulse or a week may be run on demand: neither while a pulse is computed or the
// weekly processing runs (their waits run the player's input, so a press could land inside).
bool Pulse_On_Demand_Allowed(const core::GameState& state);
bool Week_On_Demand_Allowed(const core::GameState& state);

// "Play Logger": the map mode ended before the recorded turn is replayed (the panel's button then
// runs network::Replay_PBEM_Turn, which stands above these rules).
void Play_Logger(core::Game& game);

}  // namespace devtools
