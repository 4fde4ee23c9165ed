// The unit command panel of the information window: the unit it shows with its order buttons
// and their orders, the free airfields a Gruppe can move to, the readiness of the selected units,
// and the rule every change of a unit's status follows.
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
// German player, the new status sent to the peer in a network game ("23"), and the unit taken
// off its raid by Leave_Raid. Changing the status costs nothing. A unit outside 1..200 does
// nothing.
void Change_Alert(core::Game& game, int u);

// Unit `u` taken off the raid it is assigned to: a British raid (slots 31..45) loses its ready
// aircraft of group 1 and one unit; a raid left with no unit is cleared and the British side gets
// its two command points back, with no flash or sound. A Gruppe's own sortie slot is only
// forgotten. A unit outside 1..200 or on no raid does nothing.
void Leave_Raid(core::Game& game, int u);

// The unit command buttons.
inline constexpr int kRefitButton = 0, kTransferButton = 1, kStatusButton = 2;
inline constexpr int kReinforceButton = 5, kUpgradeButton = 6;

// Whether unit command button `index` is refused for want of command points: the refit (0) and
// the type change (4) need a point of the player's side, and so does a transfer (1) except in
// week 1 or under the Player-Directed German set-up.
bool Unit_Order_Refused(const core::GameState& state, int index);

// What a unit command button leaves to its caller: nothing, or the computer's help for the
// player's side (opponent::Computer_Assistance), which the rules of the panels do not reach.
enum class Unit_Order_Follow_Up { None, Computer_Help };

// A click on unit command button `index` (0..6) for Current_Unit: the click sound, the order
// panel's state reset, the command-point gate (a refusal flashes the points, plays the refusal
// and hides the replacement controls), then the order: 0 refit for a point of the unit's side
// ("22" to the peer), 1 the airfield list and the map waiting for an airfield, 2 the status
// list, 3 and 4 the replacement panel; 5 and 6 return Computer_Help, and the caller then runs the
// computer's reinforcements or upgrades for the player's side.
Unit_Order_Follow_Up imgUnitS_Click(core::Game& game, int index);

// The unit list built and sorted again by name with the current unit's first group picked, as
// the list shows after the computer's orders.
void Refresh_Unit_List(core::Game& game);

// Readiness `status` (0 Alert, 1 Training, 2 Rest) for the units of the unit list's selected
// rows (1-based), in list order, each made current and carried through Change_Alert; a unit in
// Recovery keeps its status. The unit panel then shows the last changed unit as it now stands.
// Gives the last changed row, 0 when none changed.
int Set_Selected_Readiness(core::Game& game, const std::vector<int>& rows, int status);

// The status `status` (0 Alert, 1 Training, 2 Rest; another does nothing) chosen for the units of
// `selected_rows` (rows of the unit list counted from 1): each unit not in Recovery takes it
// through Change_Alert and becomes Current_Unit, the list is shown again with the last changed
// row selected (the first when none changed), and Info_List_Row is that row.
void cboUStatus_Click(core::Game& game, int status, const std::vector<int>& selected_rows);

// The airfield picked at `list_index` of the airfield list, with its text `picked`: Current_Unit
// moves to the first airfield of that name, leaving its old one; the list is hidden, the unit
// list shown again, a German point spent (none in week 1 under the Player-Directed set-up), the
// peer told ("24"), and the airfield names hidden. No row picked (-1) does nothing.
void cboAirfield_Click(core::Game& game, int list_index, const std::string& picked);

}  // namespace panels
