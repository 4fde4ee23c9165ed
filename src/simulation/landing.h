// Landing: a flight back on the ground at the end of its sortie, with its landing accidents.
#pragma once

namespace core {
class Game;
struct GameState;
struct Mission;
}  // namespace core

namespace simulation {

// The chance per mille of a landing accident for each aircraft of German unit `unit`: the
// landing weather, the single-seater Gruppen's 24..30 handicap, the state of the home airfield
// (none leaves it out) and the crews' experience, held within 1..1000.
int German_Landing_Chance(const core::GameState& state, int unit);
// The same for British squadron `unit`: the landing weather and the crews' experience, at least 1.
int British_Landing_Chance(const core::GameState& state, int unit);

// Lands mission `slot` (1..30 a German sortie, 31..45 a British raid): the sound of the landing
// and every aircraft's accident risk, booked as landing losses. A British raid's squadrons are
// ready for new attacks and its damaged aircraft are counted again into British_Damaged_Total.
// What becomes of the flight afterwards is the caller's.
void Land_Raid(core::Game& game, int slot);
// Whether a flight Land_Raid has just put down lost its last aircraft to the accidents: it has
// then been reported destroyed, with its raid report, and stands landed with none, which is its
// end for the night; it does not land a second time.
bool Lost_In_Landing(const core::Mission& mission);

}  // namespace simulation
