// The week's new aircraft: the player's notice of the types of his side that enter service this
// week, and the German production models issued by week.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace campaign {

// Only the types of these codes can be announced: the rest are variants the player never builds.
inline constexpr int kFirstAnnouncedType = 1;
inline constexpr int kLastAnnouncedType = 52;

// The trimmed names of the types of codes 1..52, in code order, whose Available_Turn is `week`
// and whose Side is `side`.
std::vector<std::string> New_Aircraft_Names(const core::GameState& state, int week, int side);

// The six German production models for a week, in Current_Models order (Do 217, Bf 110, Ju 88,
// He 219, Bf 109, Fw 190).
std::array<int, 6> Current_Models_For_Week(int week);

// Current_Models issued for Current_Week by Current_Models_For_Week. The models are not saved,
// so every load of a saved game ends with this, and the monthly replacements end with it too:
// a game in which nobody closes the command points report still issues the week's models.
void Set_Current_Models(core::Game& game);

// When a type of the player's side enters service this week, shows the new-aircraft notice and
// waits until it is closed, once a week of a game (the command points report and the unit list
// both call this); then issues the week's production models (Set_Current_Models).
void New_Aircraft(core::Game& game);

}  // namespace campaign
