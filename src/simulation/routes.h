// The routes of British raids: the default route, the route's length, flight time and times at
// its points, and the compass heading between two map points.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/planner_displays.h"

namespace core {
class Game;
struct Mission;
}  // namespace core

namespace simulation {

struct Route_Point {
    float x = 0;
    float y = 0;
};

// The nine points of a raid's route in flying order: home, waypoints 1..3, the target point,
// waypoints 4..6, home. Both ends are the module-level home point, not the record's base; the
// raid flies leg n from point n to point n + 1.
std::array<Route_Point, 9> Route_Points(const core::Game& game, const core::Mission& m);

// Every British raid flies at 170 miles an hour.
inline constexpr int16_t kRaidSpeed = 170;
// Pulses of forming up before a raid sets course.
inline constexpr int kFormingUpPulses = 3;
// Pulses a Nightfighter raid patrols over its target before it turns for home.
inline constexpr int kNightfighterPatrolPulses = 12;
// The return waypoints lie this many map units east of the outbound ones.
inline constexpr int kReturnOffset = 21;

// Route-point codes: 1..6 the waypoints, 7 the target point, 8 home.
inline constexpr int kRoutePointTarget = 7;
inline constexpr int kRoutePointHome = 8;

// Map units covered in one pulse of ten minutes: Speed / 6 x 60 / 25 (68 at 170).
double Pulse_Distance(int speed);

// The default route of British raid `mission` (31..45) to location `target`: the target point,
// outbound waypoints at one, three and five sevenths of the way out (each seventh rounded to
// whole map units), return waypoints 21 map units east of them. A target outside 1..100 changes
// nothing. Callers follow it with map::Calc_Raid_Distance.
void Plot_Initial_Route(core::Game& game, int mission, int target);

// The route texts of the raid panel (and of the raid planner while it is open).
using Raid_Route_Texts = core::Raid_Route_Texts;

// What measuring a raid's route gives: the texts the panels show (times and distance blank while
// the raid has no target), its flight pulses (Fuel: the outbound leg's pulses plus the 3 of
// forming up, plus the return's, a Nightfighter raid's patrol not counted) and its time over
// target ("HHMM hrs").
struct Raid_Route_Measure {
    Raid_Route_Texts texts;
    int16_t Fuel = 0;
    std::string Time_Over_Target;
};
// Measures British raid `mission` at 170 miles an hour without changing anything. Slot 0 and a
// slot not flown by the British side give none.
std::optional<Raid_Route_Measure> Raid_Route_Measure_Of(const core::Game& game, int mission);

// Measures British raid `mission` and keeps the measure: speed 170, Fuel, the time over target,
// and the target's Pulses_To_Target; gives the route texts the panels show. Slot 0 and a slot not
// flown by the British side change nothing and give none.
std::optional<Raid_Route_Texts> Measure_Raid_Route(core::Game& game, int mission);

// The pulse at which raid `mission` reaches route point `point` (codes 1..8): the take-off pulse
// plus 3 plus the legs up to the point, each rounded on its own, in pulses rounded up. Any other
// code measures nothing (take-off + 3). Sets the raid's speed to 170.
float Route_Distance(core::Game& game, int mission, int point);

// The compass heading in whole degrees 0..359 from (x1, y1) to (x2, y2); 0 is up the map and
// headings run clockwise. Offsets are rounded to whole map units and a vertical offset of 0
// counts as 1, so two identical points give 180 and a course due west 269.
float Get_Heading(float x1, float y1, float x2, float y2);

}  // namespace simulation
