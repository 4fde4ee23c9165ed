// The order of battle kept consistent: a unit's strength within its limits, German units placed
// on free airfields, a unit refitted, and a Gruppe's losses in daylight operations.
#pragma once

#include <array>

namespace core {
class Game;
struct Mission;
struct Unit;
}  // namespace core

namespace campaign {

// Aircraft a group may hold, ready and in repair together: group 1 of a British squadron, and
// each Staffel of a German Gruppe. British groups 2..4 have no limit.
inline constexpr int kBritishGroupLimit = 24;
inline constexpr int kStaffelLimit = 12;

// The airfields single-engine Gruppen are placed on first, in order of preference.
inline constexpr std::array<int, 8> kSingleEngineAirfields{80, 76, 71, 43, 46, 50, 56, 54};

// Unit `unit` (0..200) made consistent after any change to it: negative aircraft counts,
// Total_Aircraft and Aces become 0; then every limited group holds at most its limit, ready
// aircraft kept before those in repair; Experience, Morale and Readiness are held within 0..100;
// Total_Aircraft is the sum of ready and in-repair aircraft of the four groups.
void Check_Unit_Strength(core::Game& game, int unit);
void Check_Unit_Strength(core::Unit& unit);

// Places German unit `unit` on a free airfield (Kind 1, no unit based): a single-engine unit on
// the first free field of kSingleEngineAirfields, else the first free slot; any other unit on
// free slots in order, each taken on an even roll, over up to 100 passes; failing that the
// first free slot. In a network game the other computer is told ("24"). A unit that already
// holds an airfield keeps it, and with no free airfield at all the unit stays without one.
void Assign_Airfield(core::Game& game, int unit);

// Unit `unit` refitted: its aircraft in repair return to service (all four Staffeln of a German
// Gruppe, group 1 of a British squadron; a unit of no side keeps them), Morale rises by 15 and
// Experience by 10, each at most 100; Readiness is recomputed and the strength checked.
void Refit_Unit(core::Game& game, int unit);

// The losses of a day's operations against the daylight bombers on unit `unit`, which keeps
// `kept` per cent of its strength (80 or 70): the unit goes into Recovery; in each group the
// ready aircraft and then Experience and Morale are cut to that share, rounded half to even
// through a single-precision factor; twice the lost share of the remaining ready aircraft go into
// repair, and the whole count in repair (those already there before too) leaves the ready
// aircraft, never below 0.
void Apply_Daylight_Losses(core::Game& game, int unit, int kept);

// The aircraft British raid `raid` keeps when squadron `unit` leaves it: its count less the
// squadron's ready aircraft, never below 0. The count is what the squadrons had ready as they
// joined; aircraft delivered to a squadron since then are not in it, so the difference may fall
// below 0. The planner and the other computer take a squadron off by this one rule, so that both
// keep the raid alike.
int Raid_Aircraft_Without(const core::Mission& raid, const core::Unit& unit);

}  // namespace campaign
