// The computer's choice of units: the candidate list of one side's units in service, sorted by
// strength, priority or aircraft, which its re-equipping and deliveries walk in order.
#pragma once

namespace core {
class Game;
}

namespace opponent {

// Sort keys of List_Available_Units.
inline constexpr int kSortByTotalAircraft = 1;
inline constexpr int kSortByPriority = 2;
inline constexpr int kSortByTypeSum = 3;

// Lists in Unit_List_Ids (from position 1) the units of `side` in service this week, in unit
// order from First_Side_Unit to Last_Side_Unit (British 31..112, German 1..30, both set here),
// then in ascending order of `sort_key` (kSortBy*; any other value leaves unit order) by
// Exchange_Sort. Returns how many were listed; 0 leaves the list untouched.
int List_Available_Units(core::Game& game, int side, int sort_key);

}  // namespace opponent
