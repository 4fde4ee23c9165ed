// The information window's three lists as rules: which records they hold, their headers and
// fixed-column lines, their sort columns and the header ranges that pick them, and the row a
// list selects.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/info_window.h"

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace panels {

// The column headers (lblHeader) of the three lists.
inline constexpr std::string_view kAirfieldHeader =
    " Airfield               Status (%)             Occupied";
inline constexpr std::string_view kCityHeader =
    " City                    Size (acres)       Damage (%)"
    "             Flak Pts";
inline constexpr std::string_view kUnitHeader =
    "  Unit Name   Effectiveness  F/NF     A/C Type"
    "               Morale          Experience # Aces"
    "      Airfield                  Status";

// The sort columns (Info_Sort_Column) that keep a list in record order: unit number, the
// header's blank right end of the unit list, location number for cities and for airfields.
inline constexpr int kSortUnitName = 0, kSortUnitNumber = 100;
inline constexpr int kSortCityName = 10, kSortAirfieldName = 14;
// The German player's Airfield column of the unit list.
inline constexpr int kSortUnitAirfield = 7;

// Where the header click of a list's column puts the sort, in the header's twips.
struct Sort_Column {
    int Code;
    int Kind;  // the list: core::kInfoAirfields, kInfoCities or kInfoUnits
    const char* Mask_Caption;
    int Mask_Left;
    int From_Twips, To_Twips;  // both ends included
};

// The column of `code`, or nothing for a code without a column (100 among them).
std::optional<Sort_Column> Sort_Column_Of(int code);

// What a click at `x_twips` on the header of list `kind` does: the sort column it picks and
// where the mask goes (nothing: both stay as they are), and whether the click sounds.
struct Header_Click {
    int Column = 0;
    std::optional<core::Info_Mask> Mask;
    bool Sound = false;
};
// `current` is the column the list is sorted by now; `side` the player's.
Header_Click Header_Click_Of(int kind, int side, int current, double x_twips);

// Build the window's row tables (Info_Unit_Ids for the player's units First_Side_Unit ..
// Last_Side_Unit in service now, Info_Target_Ids for the cities or the airfields) with their
// counts, and order them by Info_Sort_Column with the exchange sort.
void Sort_Units(core::Game& game);
void Sort_Targets(core::Game& game);
void Sort_Airfields(core::Game& game);

// The fixed-column lines: the name's first 18 characters, then the tab-separated columns.
std::string Airfield_Line(const core::GameState& state, int location);
std::string City_Line(const core::GameState& state, int location);

// The row a list of `count` rows selects when it wants `wanted`: that row when it is listed,
// else the last; 0 (nothing) for an empty list.
int Selected_Row(int wanted, int count);

// The first row of the location table that shows `location`, 0 when none does.
int Target_Row_Of(const core::GameState& state, int location);

// The flak panel's labels for city `location`.
core::Flak_Labels Flak_Labels_Of(const core::GameState& state, int location);

}  // namespace panels
