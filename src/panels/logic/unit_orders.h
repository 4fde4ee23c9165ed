// The unit command panel of the information window: the unit it shows with its order buttons,
// the free airfields a Gruppe can move to, and the rule every change of a unit's status follows.
#pragma once

namespace core {
class Game;
}

namespace panels {

// Puts unit `u` into the unit command panel and enables or disables its order buttons.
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
