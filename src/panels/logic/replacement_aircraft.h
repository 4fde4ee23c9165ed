// The replacement pools as the unit orders, the computer opponent and the peer's messages use
// them: which base types have a pool, a pool looked up or drawn from, aircraft of a re-equipped
// group returned to theirs, and the crews a re-equipping leaves.
#pragma once

#include <string_view>

namespace core {
class Game;
}

namespace panels {

// A unit's crews, as a re-equipping of one of its groups leaves them: experience and morale.
struct Crew {
    int experience = 0;
    int morale = 0;
    bool operator==(const Crew&) const = default;
};

// Whether base type `base_type` has a replacement pool: 1..15 except 6, 8 and 13.
bool Has_Pool(int base_type);

// The name of a pool's aircraft in the opponent's log ("Bf 110", "FW 190", "Lancaster III"),
// empty for a base type without a pool.
std::string_view Pool_Log_Name(int base_type);

// The replacement panel's label of a pool ("Available Bf 110: ", "Available Fw 190: "), empty for
// a base type without a pool.
std::string_view Pool_Label_Of(int base_type);

// Adds `change` (any sign) to the pool of `base_type`, never leaving it below 0, and keeps the
// pool's new count and label in Pool_Count and Pool_Label; change 0 looks the pool up. A base
// type without a pool changes no pool and leaves Pool_Count 0 and Pool_Label empty, so that no
// aircraft can be issued from it.
void ID_Replacements(core::Game& game, int base_type, int change);

// Puts the aircraft of group `staffel` (1..4) of `unit` back into the pool of `base_type` and
// returns how many: a British unit's ready aircraft of group 1 and half those in repair, a German
// Staffel half its ready and repairing aircraft but at least 1 with one ready, rounded half to
// even; 0 for a group outside 1..4 or a unit of neither side. The pool only grows (a base type
// without one takes nothing); the unit's counters stay for the caller to clear. Below test level
// 1 the opponent's log gets a line naming the unit, the number and the pool.
int Return2_Pool(core::Game& game, int unit, int staffel, int base_type);

}  // namespace panels
