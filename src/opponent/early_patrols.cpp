#include "opponent/early_patrols.h"

#include <array>
#include <cstdint>

#include "core/game.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/utilities.h"
#include "panels/logic/fighter_orders.h"

namespace opponent {

namespace {

// Candidate airfields lie less than this from the reference point in the north-west of the
// Reich, where the bombers come in.
constexpr float kReferenceX = 850;
constexpr float kReferenceY = 330;
constexpr int kCandidateReach = 350;
// The map areas whose Gruppen fly the early patrols.
constexpr int kFirstPatrolArea = 2;
constexpr int kLastPatrolArea = 3;

// The patrol points by the d6 that launched the patrol.
struct Patrol_Point {
    float x;
    float y;
};
constexpr std::array<Patrol_Point, 4> kPatrolPoints = {{
    {848, 212},
    {866, 324},
    {786, 356},
    {724, 370},
}};
// A d6 above this launches nothing; one below the last point's roll ends the patrols.
constexpr int kHighestLaunchRoll = 4;
// Timing: a patrol goes up no earlier than AI_Patrol_Pulse plus a draw of 0..3.
constexpr int kTimingDraws = 4;
// Gruppe 1 is never sent on an early patrol.
constexpr int kKeptGruppe = 1;

bool candidate(const core::Game& game, int unit) {
    const core::Unit& u = game.Units[unit];
    if (!core::Unit_Available(game, unit, core::kGerman) || core::Has_SingleEngine(game, unit)) {
        return false;
    }
    if (u.Area < kFirstPatrolArea || u.Area > kLastPatrolArea) return false;
    if (u.Status != core::kStatusAlert || game.Missions[unit].Activity != core::kActivityFree) {
        return false;
    }
    // A Gruppe with no airfield has nowhere to take off from.
    if (!core::kLocations.contains(u.Airfield)) return false;
    const core::Target& field = game.Targets[u.Airfield];
    return core::CInt(core::Get_Distance(field.X, field.Y, kReferenceX, kReferenceY)) <
           kCandidateReach;
}

}  // namespace

void AI_Launch_Patrols(core::Game& game) {
    const int wait = core::Roll_Apart(game, kTimingDraws) - 1;
    if (game.AI_Patrol_Pulse == 0 || game.AI_Patrol_Pulse + wait > game.Current_Pulse) return;

    int count = 0;
    for (int unit : core::kGermanUnits) {
        if (!candidate(game, unit)) continue;
        ++count;
        game.Unit_List_Ids[count] = core::narrow<int16_t>(unit);
    }

    const int roll = core::Roll(game, 6);
    if (roll > kHighestLaunchRoll || count == 0) return;
    const int unit = game.Unit_List_Ids[core::Roll_Apart(game, count)];
    if (unit == kKeptGruppe) return;

    const Patrol_Point& point = kPatrolPoints[static_cast<std::size_t>(roll - 1)];
    panels::Order_Fighter_Mission(game, unit, 0, point.x, point.y, panels::kOrderCodePatrol);
    if (roll < kHighestLaunchRoll) game.AI_Patrol_Pulse = 0;
}

}  // namespace opponent
