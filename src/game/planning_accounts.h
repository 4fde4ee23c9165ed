// What one side's planning phase can buy with its command points, judged on the other computer
// of a game by e-mail: research, which costs a point for each point put in (two a week at most),
// and new aircraft types, which cost a point for each group re-equipped.
#pragma once

#include <optional>
#include <string>

namespace core {
struct GameState;
}  // namespace core

namespace game {

// What research of one side cost, worked out from its categories before and after planning.
struct Research_Bill {
    // The least points put in that make the levels and points: a level gained takes a point, the
    // points a failure leaves are what was put in (a success clears them), and a category cut back
    // to its counterpart's level + 3 was resolved with no point or one.
    int least_points = 0;
    // The points the side's count of the week says it put in.
    int counted_points = 0;
    // The first category no research makes, or that the counted points do not pay for, named as
    // a refusal names it ("the research of category 2").
    std::optional<std::string> changed;
};

// `side`'s research in planning that took `before` (the start of its planning) to `after`.
Research_Bill Research_Bill_Of(const core::GameState& before, const core::GameState& after,
                               int side);

// The first German record of German turn file `back` that German planning cannot have made of
// British turn `sent` with the points the German side had, named as the refusal names it, or
// none. The night changes neither research nor aircraft types:
// - German research as its points put in can make it (at most two a week, each paid);
// - each Staffel re-equipped flies a model issued by this week and cost a point;
// - research and re-equipping together cost no more than the German points spent.
std::optional<std::string> German_Planning_Difference(const core::GameState& sent,
                                                      const core::GameState& back);

}  // namespace game
