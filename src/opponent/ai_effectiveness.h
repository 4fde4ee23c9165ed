// The computer's refits: its units with the most aircraft in repair refitted first.
#pragma once

namespace core {
class Game;
}

namespace opponent {

// Lists the side's units in service (31..112 British, 1..30 German, in Unit_List_Ids, with
// First_Side_Unit and Last_Side_Unit set), orders them by aircraft in repair, most first, and
// refits them in that order, as many as the side has command points. The points are counted,
// not spent. A side other than 1 or 2 refits nothing.
void AI_Increase_Effectiveness(core::Game& game);

}  // namespace opponent
