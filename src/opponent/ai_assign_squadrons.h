// The computer's choice of units: the British squadrons of a raid it has planned, and the
// candidate list of one side's units in service, sorted by strength, priority or aircraft, which
// its re-equipping and deliveries walk in order.
#pragma once

namespace core {
class Game;
}

namespace opponent {

// Sort keys of List_Available_Units.
inline constexpr int kSortByTotalAircraft = 1;
inline constexpr int kSortByPriority = 2;
inline constexpr int kSortByTypeSum = 3;

// Gives raid `slot` its squadrons at Alert by the raid's type, each committed and its ready
// aircraft counted: a Main Force every heavy squadron (all but Mosquito bombers) except the night
// fighter held back while a Nightfighter raid is still to come (AI_RAF_NF_Units 1 then), about
// half or three fifths of them on a d4 or d5 of 3 or more when another Main Force raid follows,
// stopping past 300 aircraft against location 31; a Spoof or Intruder raid one Mosquito bomber
// squadron, the first to roll 1 on a d5 in up to 100 passes; a Nightfighter raid the held night
// fighter. Any other raid, or no squadron found, links nothing.
void AI_Assign_Squadrons(core::Game& game, int slot);

// Lists in Unit_List_Ids (from position 1) the units of `side` in service this week, in unit
// order from First_Side_Unit to Last_Side_Unit (British 31..112, German 1..30, both set here),
// then in ascending order of `sort_key` (kSortBy*; any other value leaves unit order) by
// Exchange_Sort. Returns how many were listed; 0 leaves the list untouched.
int List_Available_Units(core::Game& game, int side, int sort_key);

}  // namespace opponent
