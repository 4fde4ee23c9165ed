// The unit command panel's replacement orders: the panel opened by its buttons 3 (add aircraft)
// and 4 (change type), the list of types to re-equip with, and one aircraft issued per click of
// imgRAc (and per tick while it is held).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "panels/logic/replacement_aircraft.h"

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace panels {

// The unit command buttons that open the replacement panel.
inline constexpr int kAddReplacements = 3, kChangeAircraftType = 4;

// The aircraft group the panel works on: Current_Staffel, or group 1 when none is picked.
int Replacement_Group(const core::GameState& state);

// The types unit `unit` may re-equip with, as cboReplaceA lists them: the six British types, or
// this week's German models (the Bf 109 and Fw 190 for a single-engine Gruppe, else the Do 217,
// Bf 110, Ju 88 and He 219) by trimmed name.
std::vector<std::string> Replacement_Type_Names(const core::GameState& state, int unit);

// The type code list position `position` gives unit `unit` in Current_Week; none for a
// position the list lacks.
std::optional<int> Replacement_Type_Code(const core::GameState& state, int unit, int position);

// Opens the replacement panel for button 3 or 4 on Current_Unit's group: the group's type and
// pool taken and shown. Button 3 closes the type list and, for a group without a type, tells the
// player to change its type instead; button 4 lists the types and chooses the first, shows the
// unit list again and the chosen type beside the group's in the airplane data panel.
void Open_Replacement_Panel(core::Game& game, int button);

// A type chosen at `position` of the type list: Replacement_Type (a position the list lacks
// leaves it), the airplane data panel comparing it with the group's type, and its pool shown.
void cboReplaceA_Click(core::Game& game, int position);

// The crews of a unit of `side` after one aircraft of the replacement order: the first aircraft
// of a type change retrains them first (a British squadron above 64 comes down to 65, a German
// Gruppe above 64 or below 0 loses 10); each aircraft then pulls experience one point toward 70
// and lifts morale below 70 by one.
Crew Crew_After_Replacement(int side, Crew crew, bool type_change);

// One aircraft for the group from the pool shown. A full group (British above 23, German above
// 11) gets the notice and nothing else, except for a type change's first aircraft; an empty pool
// plays the refusal. The first aircraft of a type change to another type needs a command point of
// the player's side (else the refusal and no change): it spends it, returns the old aircraft to
// their pool, empties the group and retrains its crews. Every issued aircraft pulls experience
// one point toward 70 and lifts morale below 70, and is sent to the peer in a network game.
// Nothing happens while no replacement order is open.
void imgRAc_Click(core::Game& game);

}  // namespace panels
