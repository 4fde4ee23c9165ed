// The computer side's research at the start of its planning turn.
#pragma once

namespace core {
class Game;
}

namespace opponent {

// The command points the computer sets aside for research each turn.
inline constexpr int kResearchBudget = 2;

// Sets aside the budget from the side's command points (which may fall below 0), tries the
// side's four categories in their fixed order, each when its die and the side's standing in the
// pair call for it and budget is left, and gives back what is left of the budget. The investment
// is 1 point under a careful or moderate posture, 2 under an aggressive one; the last category's
// attempt costs nothing. The gaps are recomputed first; a side other than 1 or 2 researches
// nothing.
void AI_Conduct_RD(core::Game& game);

}  // namespace opponent
