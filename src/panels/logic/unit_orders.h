// The unit command panel of the information window: the unit it shows with its order buttons,
// the free airfields a Gruppe can move to, and the rule every change of a unit's status follows.
#pragma once

#include <string>
#include <vector>

#include "core/info_window.h"

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace panels {

// The panel for unit `u`: its status word and its airfield's stored name ("None" without one);
// the seven buttons usable up to week 44 unless the unit is in Recovery (a unit returning or
// readying its aircraft counts like one at Alert, Training, Rest or Committed); the refit button
// besides locked by this week's event (kind 3 against the British player, 7 against the German)
// and for the German player's Gruppe in Recovery.
core::Unit_Orders_Display Unit_Orders_Of(const core::GameState& state, int u);

// The free airfields a Gruppe can move to: every airfield without a based unit, by trimmed
// name, in location order.
std::vector<std::string> Free_Airfields(const core::GameState& state);

// Puts unit `u` into the unit command panel and enables or disables its order buttons; a number
// outside the units does nothing.
void Unit_Stats(core::Game& game, int u);

// Refills the list of free airfields of the unit command panel.
void Update_Airfields(core::Game& game);

// After the caller has written a new Status into unit `u`: the airfield icons redrawn for a
// German player, the new status sent to the peer in a network game ("23"), and a unit assigned
// to a raid taken off it (its ready aircraft of group 1 and one unit less); a raid left with no
// unit is cleared and the British side gets its two command points back, with no flash or sound.
// Changing the status costs nothing. A unit outside 1..200 does nothing.
void Change_Alert(core::Game& game, int u);

}  // namespace panels
