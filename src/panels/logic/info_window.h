// The information window's rules: opening it for Info_List_Kind, filling its airfield, city and
// unit lists from the window's own row tables, a click on a row or on the header, and the rule
// that keeps the German unit list open.
#pragma once

#include <vector>

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace panels {

// The British player's squadrons the unit list covers.
inline constexpr int kFirstBritishListed = 31, kLastBritishListed = 112;

// Opens the window on Info_List_Kind: the weather and the command-points report through the
// window's briefings, the airfield and city lists in location order, the unit list in unit
// order with the side's units' effectiveness worked out afresh and the first unit of the side
// current.
void View_Info(core::Game& game);

// Fill the lists from the row tables (Unit_Info builds and sorts the unit table first when
// Unit_List_Resort asks for it) and select a row: the selected location's or the current unit's,
// else the last. The airfield and city lists show the selected location in the target panel and
// on the map; the unit list shows the current unit in the unit panels. An empty list selects no
// row and leaves the panels as they are.
void Airfield_Info(core::Game& game);
void City_Info(core::Game& game);
void Unit_Info(core::Game& game);

// A click on row `list_index` (counted from 0, -1 none) of the shown list: the unit or the
// location of that row by the window's row table, never by its text.
void lstInfo_MouseUp(core::Game& game, int list_index);

// A click on the header of the shown list at `x_twips`: the column picked, the mask moved over
// its title, the list sorted and shown again.
void lblHeader_MouseDown(core::Game& game, double x_twips);

// The German Gruppen that fly against raid slot `raid`, in slot order: the rows of the raid
// panel's interceptor list.
std::vector<int> Interceptor_Units(const core::GameState& state, int raid);
// A click on the interceptor list's line of `unit`: it becomes the current unit, shown in the
// unit panel. Anything but a unit number does nothing.
void lstInterceptors_Click(core::Game& game, int unit);

// Whether the unit list may close: the German player must leave a Gruppe on Alert while any
// listed Gruppe could be (Alert, Training or Rest); with all of them committed, recovering,
// returning or readying the list closes.
bool Unit_List_Closable(const core::GameState& state);

// What closing the information window does after its panels are gone: after the command-points
// report the week's new aircraft announced and, after week 1, the game saved as AutoSave2.btl;
// then the window shows nothing (Info_List_Kind 0).
void Info_Window_Closed(core::Game& game);

}  // namespace panels
