// What the unit panel shows, as rules: the pure computations the main window applies, and the
// procedures that show a unit and order a Gruppe from the raid panel (the raid panel itself is
// shown by map/logic/raid_display.h).
#pragma once

#include <string>

#include "core/unit_panel_displays.h"

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace panels {

// The tab of a Gruppe's sortie by its activity: 0 on the ground, 1 ordered or flying out, 2
// returning, landing or refuelling.
int Unit_Tab(int activity);

// A Gruppe whose status sorts it into a tab: Alert, Committed, Returning or Readying.
bool Has_Tab_Status(int status);

// The loss rate of the unit panel: per cent with one decimal, cut ("33.3%", "0.3%", "0%").
std::string Loss_Rate_Text(float total_losses, int total_sorties);

// What the unit panel shows of `unit` for the player's side in the present state; the sortie's
// mission type is taken as Get_Unit sets it.
core::Unit_Panel_Display Unit_Panel_Of(const core::GameState& state, int unit);

// Shows `unit` in the unit panel: a Gruppe's sortie type, fuel, range ring, markers, tab and
// map view follow it. A unit outside 1..200 or of the other side is refused with sound 101;
// `mode` is not read (callers pass 1).
void Get_Unit(core::Game& game, int unit, int mode);

// The unit panel shows Current_Unit again as it now stands (after its status changed), with the
// Gruppen's tab counts; nothing else of Get_Unit (no map view, markers or fuel check) is redone.
// Nothing for a unit outside 1..200 or of the other side.
void Refresh_Unit_Panel(core::Game& game);

// The tab filter of the unit stepping: Alert_Tab set and the tab strip showing it.
void lblAlert_Click(core::Game& game, int Index);

// The one-line, tab-separated description of `unit` the unit list shows.
std::string Get_UnitString(const core::GameState& state, int unit);

// The German player's click on the raid panel's icon in intercept mode: the current Gruppe is
// sent against the shown raid, or re-tasked when airborne ("51"). A click refused (no raid, a
// raid not plotted or still forming up, no Gruppe picked) is heard and said in words: in the raid
// panel when the raid is the reason, on the status line when only the Gruppe is, so that the
// lines of a raid that can be attacked stay in view.
void imgRaid_Click(core::Game& game);
// Why that click on raid slot `raid` sends nothing from unit `unit`, in the player's words; empty
// when it may send.
std::string Raid_Intercept_Refusal(const core::GameState& state, int raid, int unit);

// Whether a Gruppe may be sent against raid slot `raid` as it stands: a raid plotted and on its
// way. A refusal of such a raid concerns the Gruppe, not the raid.
bool Raid_Can_Be_Attacked(const core::GameState& state, int raid);

// How a raid stood for the intercept order when the raid panel's word of refusal was said of it:
// the word holds while the panel shows that raid standing so, and goes once it is plotted, sets
// off or another raid is shown.
struct Raid_Word_Stance {
    int slot = 0;
    bool plotted = false;
    bool forming_up = false;

    bool operator==(const Raid_Word_Stance&) const = default;
};
Raid_Word_Stance Raid_Word_Stance_Of(const core::GameState& state, int slot);

}  // namespace panels
