// The checks of the British plan as planning ends: the week's bombing directive and, every fourth
// week from week 2, the morale check; and the week tests the computer opponent plans by.
#pragma once

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace campaign {

// The aircraft of the planned Main Force raids; with `target` above 0 only those against it.
int Main_Force_Aircraft(const core::GameState& state, int target);

// Half the ready strength of the British units in service now (AC_Ready of group 1 over units
// 31..200 available to the British side), rounded down: what a directive requires.
int Directive_Strength(const core::Game& game);

// The bombing-directive check. With a directive this week, the Main Force raids against the
// directed city must together carry at least Required_Bombers; otherwise the British player is
// warned ("WARNING: You are not sending enough planes to " city " tonight!") and Directive_Failed
// becomes 1, else 0. The computer's British raids never fail. With no directive nothing at all
// happens. Nothing is sent: in a network game the host judges again when the night begins.
void IsPemberwick_Happy(core::Game& game);

// The morale check: rolls a d4 into Dieroll, sets Required_Bombers to the directive strength of
// this moment and returns 1 (failed) when the Main Force raids against any target carry fewer
// than that, it is above 300 and the roll is 1..3, all while the British side stands at a draw
// or better; else 0. The caller stores and sends the result.
int Check_MoralFibre(core::Game& game);

// True in weeks 2, 6, 10, ..., 42: the weeks of the morale check.
bool Is_Second_Week(const core::GameState& state);
// True in weeks 4, 8, 12, ..., 44.
bool Is_Fourth_Week(const core::GameState& state);

// What "Exit Planning Phase" runs before its confirmation: the directive check, then
// Check_British_Morale, unless the computer plays the British side: its plan is judged after its
// planning turn instead.
void Check_British_Plan(core::Game& game);
// In the morale-check weeks the morale check, its result stored in Morale_Check_Result; in other
// weeks nothing. Nothing is sent: in a network game the host judges again when the night begins.
void Check_British_Morale(core::Game& game);

// The host of a network game judges the British plan as the night begins, when both players
// have finished planning: the directive check (without the warning, which the British player had
// on leaving planning) and, in the morale-check weeks, the morale check, each result sent to the
// client (151, 150), which takes them only from the computer that runs the night. Elsewhere
// nothing.
void Judge_British_Plan(core::Game& game);

}  // namespace campaign
