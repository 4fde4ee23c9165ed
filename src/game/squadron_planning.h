// What British planning can do to the squadrons and the British research with the week's command
// points, judged on the German computer of a game by e-mail against the week the German night it
// handed over makes (the week turned there as the British computer turns it).
#pragma once

#include <optional>
#include <string>

namespace core {
struct GameState;
}  // namespace core

namespace game {

// The first British record of British turn file `turn` that British planning cannot have made of
// `expected` (the British computer's week as it began), named as the refusal names it ("9
// Squadron's aircraft type", "the research of category 2"), or none. Planning orders a squadron
// in service, each order at its price in command points:
// - its status (free; a squadron in Recovery takes none), and its raid, which commits it;
// - aircraft from the pool of its type (free), each pulling its experience towards 70 and its
//   morale up to 70 (the computer's deliveries, a few at a time, at most to 73);
// - a new type from the British types (a night-fighter squadron only Mosquito night fighters), for
//   a point, its old aircraft back to their pool (never more than it had) and its experience at
//   most 65, the new aircraft from the new type's pool;
// - a refit for a point (none in Recovery or in a week whose event forbids it): the aircraft in
//   repair back in service, morale +15, experience +10 and readiness worked out again.
// Anything else of a squadron (its arrival and departure above all) and every squadron out of
// service stay as the week made them. Research is paid point for point (Research_Bill_Of), a raid
// costs 2, and all of it together costs no more than the points the turn spent.
std::optional<std::string> British_Planning_Difference(const core::GameState& expected,
                                                       const core::GameState& turn);

}  // namespace game
