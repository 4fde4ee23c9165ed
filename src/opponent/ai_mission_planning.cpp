#include "opponent/ai_mission_planning.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "core/ai_log.h"
#include "core/game.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/record_reset.h"
#include "map/orders/raid_planner.h"
#include "map/orders/raid_selection.h"
#include "map/orders/route_table.h"
#include "opponent/ai_assign_squadrons.h"
#include "simulation/routes.h"

namespace opponent {

namespace {

// Below this force level the bomber force does not fly.
constexpr int kLeastForces = 25;
// The d8 of overcast low clouds that makes the weather marginal.
constexpr int kMarginalRoll = 8;
constexpr int kMixDie = 10;
// The main force sets off this many pulses after sunset, and up to this many more.
constexpr int kMainForceDelay = 4;
constexpr int kMainForceSpread = 8;
// Other raids of the first pass, and the main force's fallback, leave within this many pulses.
constexpr int kLateSpread = 5;
// A raid timed against the primary aims this many pulses ahead of it.
constexpr int kAheadOfPrimary = 2;
constexpr int kSpoofSpread = 4;
constexpr int kSameGroupSpread = 4;
// A spoof's table route is displaced by this many map units and up to this many more.
constexpr double kSpoofShift = 50;
constexpr double kSpoofShiftSpread = 20;
constexpr int kDisplacedWaypoints = 5;
constexpr int kFirstWaypointCode = 10;

// The night's planning, kept through the raid loop.
struct Loop_State {
    // The take-off of the turn's first Main Force raid, none before it is made.
    std::optional<int> first_main_force_takeoff;
};

Raid_Weather weather_class(core::Game& game) {
    const int d8 = core::Roll(game, 8);
    Raid_Weather weather = Raid_Weather::No_Raid;
    if (game.Low_Clouds >= core::kClear && game.Low_Clouds < core::kOvercast) {
        weather = Raid_Weather::Go;
    } else if (game.Low_Clouds == core::kOvercast) {
        weather = d8 == kMarginalRoll ? Raid_Weather::Marginal : Raid_Weather::Go;
    }
    if (game.BForces < kLeastForces) {
        weather = Raid_Weather::No_Raid;
        AI_Log(game, "  Raid Planning is Cancelled: Low RAF Effectiveness");
    }
    return weather;
}

// Every unit in service, of either side, rests the night out.
void stand_down_missions(core::Game& game) {
    AI_Log(game, "  Weather is too bad to conduct a raid");
    // Only its own squadrons: the German Gruppen are not the British planner's to rest, and a
    // squadron in Recovery is rebuilding, not standing by.
    for (int unit : core::kBritishUnits) {
        core::Unit& u = game.Units[unit];
        if (u.In_Use > 0 && u.Arrival_Turn <= game.Current_Week &&
            game.Current_Week <= u.Departure_Turn && u.Status != core::kStatusRecovery) {
            u.Status = core::kStatusRest;
        }
    }
}

int16_t& count_of(core::Game& game, int mission_type) {
    switch (mission_type) {
        case core::kMissionMainForce:
            return game.AI_Main_Force_Raids;
        case core::kMissionSpoof:
            return game.AI_Spoof_Raids;
        case core::kMissionIntruder:
            return game.AI_Intruder_Raids;
        default:
            return game.AI_NF_Raids;
    }
}

// The kind of the pass's raid: the first whose count is above 0, 0 when all are spent.
int next_kind(core::Game& game) {
    for (const int kind : {core::kMissionMainForce, core::kMissionSpoof, core::kMissionIntruder,
                           core::kMissionNightfighter}) {
        if (count_of(game, kind) > 0) return kind;
    }
    return 0;
}

int target_of(const core::Game& game, int kind, int pass) {
    switch (kind) {
        case core::kMissionMainForce:
            if (pass == 1) return game.AI_Primary_Target;
            return pass == 2 ? game.AI_Secondary_Target : 0;
        case core::kMissionSpoof:
            // The spoof of the first pass stands in for the main force.
            if (pass == 1) return game.AI_Primary_Target;
            switch (game.AI_Spoof_Raids) {
                case 1:
                    return game.AI_Spoof_Target_1;
                case 2:
                    return game.AI_Spoof_Target_2;
                case 3:
                    return game.AI_Spoof_Target_3;
                default:
                    return 0;
            }
        case core::kMissionIntruder:
            if (game.AI_Intruder_Raids == 1) return game.AI_Intruder_Target_1;
            return game.AI_Intruder_Raids == 2 ? game.AI_Intruder_Target_2 : 0;
        case core::kMissionNightfighter:
            return game.AI_Intruder_Target_2;
        default:
            return 0;
    }
}

// A location's record, or an empty one for a number outside 1..100.
core::Target location(const core::Game& game, int target) {
    return core::kLocations.contains(target) ? game.Targets[target] : core::Target{};
}

int rounded(double value) {
    return static_cast<int>(core::Round_Half_Even(value));
}

int whole_down(double value) {
    return static_cast<int>(core::Int(value));
}

int main_force_takeoff(core::Game& game, Loop_State& loop, int pass, int target) {
    const int sunset = game.Sunset_Pulse;
    if (pass == 1) {
        const int takeoff = rounded(sunset + kMainForceDelay + kMainForceSpread * core::Rnd(game));
        game.AI_Reference_Pulse = core::narrow<int16_t>(takeoff + game.AI_Primary_Outbound);
        loop.first_main_force_takeoff = takeoff;
        return takeoff;
    }
    const core::Target secondary = location(game, target);
    const int earliest = game.AI_Reference_Pulse - secondary.Outbound_Pulses - kAheadOfPrimary;
    int takeoff = earliest >= sunset ? earliest + whole_down(kLateSpread * core::Rnd(game))
                                     : rounded(sunset + kLateSpread * core::Rnd(game));
    // Two streams on one route do not leave together.
    if (secondary.Route_Group == game.AI_Primary_Route_Group &&
        loop.first_main_force_takeoff == takeoff) {
        takeoff -= whole_down(kSameGroupSpread * core::Rnd(game) + 1);
    }
    if (secondary.Pulses_To_Target + takeoff > game.Night_Pulses) takeoff = sunset;
    return std::max(takeoff, sunset);
}

int spoof_takeoff(core::Game& game, int pass, int target) {
    const int sunset = game.Sunset_Pulse;
    if (pass == 1) {
        const int takeoff = rounded(sunset + kLateSpread * core::Rnd(game));
        game.AI_Reference_Pulse = core::narrow<int16_t>(takeoff + game.AI_Primary_Outbound);
        return takeoff;
    }
    const int outbound = location(game, target).Outbound_Pulses;
    int takeoff = sunset;
    if (core::Roll_Apart(game, 2) == 1) {
        takeoff = std::max(game.AI_Reference_Pulse - outbound, sunset);
    } else {
        const int earliest = game.AI_Reference_Pulse - outbound - kAheadOfPrimary;
        if (earliest >= sunset) takeoff = earliest + whole_down(kSpoofSpread * core::Rnd(game));
    }
    return std::max(takeoff, sunset);
}

void set_takeoff(core::Game& game, Loop_State& loop, int slot, int kind, int pass) {
    const int target = game.Missions[slot].Target;
    int takeoff = 0;
    switch (kind) {
        case core::kMissionMainForce:
            takeoff = main_force_takeoff(game, loop, pass, target);
            break;
        case core::kMissionSpoof:
            takeoff = spoof_takeoff(game, pass, target);
            break;
        default:
            takeoff = rounded(game.Sunset_Pulse + kLateSpread * core::Rnd(game));
            break;
    }
    game.Missions[slot].Takeoff_Pulse = core::narrow<int16_t>(takeoff);
    const char* indent = kind == core::kMissionSpoof ? "    " : "     ";
    AI_Log(game, [&] { return indent + std::string("Take-off Pulse: ") + core::Str(takeoff); });
}

// Moves waypoints 1..5 of the spoof's table route all one way, each coordinate by its own
// distance, and stores them again through the planner's rule; waypoint 6 stays.
void displace_spoof(core::Game& game, int slot) {
    const core::Mission& m = game.Missions[slot];
    const double sign = core::Roll_Apart(game, 2) == 1 ? 1 : -1;
    std::array<float, 2 * kDisplacedWaypoints> points{
        m.Waypoint1_X, m.Waypoint1_Y, m.Waypoint2_X, m.Waypoint2_Y, m.Waypoint3_X,
        m.Waypoint3_Y, m.Waypoint4_X, m.Waypoint4_Y, m.Waypoint5_X, m.Waypoint5_Y};
    for (float& point : points) {
        const double shift = kSpoofShift + kSpoofShiftSpread * core::Rnd(game);
        point = core::narrow<float>(static_cast<double>(point) + sign * shift);
    }
    for (int waypoint = 0; waypoint < kDisplacedWaypoints; ++waypoint) {
        map::Set_Route_Point(game, slot, kFirstWaypointCode + waypoint, points[2 * waypoint],
                             points[2 * waypoint + 1]);
    }
}

// A raid that found no aircraft does not fly: its squadrons, if any, stand at Alert again and
// the slot is cleared, so no empty raid takes off, is plotted or opens a result.
void drop_if_empty(core::Game& game, int slot) {
    if (game.Missions[slot].Aircraft > 0) return;
    for (int unit : core::kUnits) {
        core::Unit& u = game.Units[unit];
        if (u.Assigned_Mission == slot) u.Status = core::kStatusAlert;
    }
    core::Zero_Raid(game, slot);
}

void plan_raid(core::Game& game, Loop_State& loop, int kind, int pass) {
    const int slot = AI_New_Raid(game);
    if (slot == kNoRaidSlot) return;
    core::Mission& m = game.Missions[slot];
    m.Mission_Type = core::narrow<int16_t>(kind);
    core::Reset_Mission(game, slot);
    game.Target_Index = core::narrow<int16_t>(target_of(game, kind, pass));
    m.Target = game.Target_Index;
    simulation::Plot_Initial_Route(game, slot, game.Target_Index);
    set_takeoff(game, loop, slot, kind, pass);
    if (m.Target > 0) {
        map::Calc_Raid_Distance(game, slot);
        map::AI_Route_Planning(game, slot, game.Target_Index);
        if (kind == core::kMissionSpoof) displace_spoof(game, slot);
        AI_Assign_Squadrons(game, slot);
        int16_t& count = count_of(game, kind);
        count = core::narrow<int16_t>(count - 1);
    }
    drop_if_empty(game, slot);
}

void store_mix(core::Game& game, const Raid_Mix& mix) {
    game.AI_Main_Force_Raids = core::narrow<int16_t>(mix.main_force);
    game.AI_Spoof_Raids = core::narrow<int16_t>(mix.spoof);
    game.AI_Intruder_Raids = core::narrow<int16_t>(mix.intruder);
    game.AI_NF_Raids = core::narrow<int16_t>(mix.nightfighter);
}

}  // namespace

int Raid_Count(int raid_points) {
    return rounded(raid_points / 2.0);
}

Raid_Mix Mix_Of_Raids(int raids, int r, Raid_Weather weather, bool night_fighters) {
    // "NF or IN": a Nightfighter raid when a squadron can fly it, else an Intruder raid.
    const int nf = night_fighters ? 1 : 0;
    const int in = night_fighters ? 0 : 1;
    const bool go = weather == Raid_Weather::Go;
    switch (raids) {
        case 1:
            return go ? Raid_Mix{1, 0, 0, 0} : Raid_Mix{0, 1, 0, 0};
        case 2:
            if (r <= 4) return go ? Raid_Mix{1, 1, 0, 0} : Raid_Mix{0, 1, 1, 0};
            if (r <= 8) return go ? Raid_Mix{1, 1, 0, 0} : Raid_Mix{0, 1, in, nf};
            if (r == 9) return go ? Raid_Mix{1, 0, 1, 0} : Raid_Mix{0, 0, 2, 0};
            return go ? Raid_Mix{2, 0, 0, 0} : Raid_Mix{0, 0, 2, 0};
        case 3:
            if (r <= 4) return go ? Raid_Mix{1, 2, 0, 0} : Raid_Mix{0, 2, 1, 0};
            if (r <= 6) return go ? Raid_Mix{1, 2, 0, 0} : Raid_Mix{0, 2, in, nf};
            if (r <= 8) return go ? Raid_Mix{1, 1, 1, 0} : Raid_Mix{0, 2, in, nf};
            return go ? Raid_Mix{2, 1, 0, 0} : Raid_Mix{0, 1, 2, 0};
        case 4:
            if (!go) {
                if (r <= 7) return Raid_Mix{0, 2, 2, 0};
                return Raid_Mix{0, 2, nf, nf};
            }
            if (r <= 3) return Raid_Mix{1, 2, 1, 0};
            if (r <= 7) return Raid_Mix{1, 3, 0, 0};
            if (r == 8) return Raid_Mix{2, 2, 0, 0};
            if (r == 9) return night_fighters ? Raid_Mix{2, 0, 1, 1} : Raid_Mix{2, 0, 2, 0};
            return Raid_Mix{2, 1, 1, 0};
        default:
            return Raid_Mix{};
    }
}

Raid_Mix Adjust_Mix(Raid_Mix mix, bool directive, bool extra_spoof) {
    if (directive && mix.main_force >= 2) {
        mix.main_force = 1;
        if (mix.spoof < 2) {
            ++mix.spoof;
        } else if (mix.intruder < 2) {
            ++mix.intruder;
        }
    }
    if (extra_spoof) {
        mix.main_force = 1;
        if (mix.spoof < 3) ++mix.spoof;
    }
    return mix;
}

int AI_New_Raid(core::Game& game) {
    game.Current_Mission = kNoRaidSlot;
    for (int slot : core::kBritishRaids) {
        AI_Log(game, [&] { return "  Active Raid #" + core::Str(slot); });
        if (game.Missions[slot].Mission_Type == 0) {
            game.Current_Mission = core::narrow<int16_t>(slot);
            break;
        }
    }
    const int slot = game.Current_Mission;
    if (slot == kNoRaidSlot) return slot;
    core::Zero_Raid(game, slot);
    const char letter = map::Raid_Letter(game, slot);
    game.Missions[slot].Name = std::string(1, letter);
    AI_Log(game, [&] { return "  Raid " + std::string(1, letter); });
    game.Missions[slot].Activity = core::kActivityOrdered;
    return slot;
}

void AI_Mission_Planning(core::Game& game) {
    if (AI_Logging(game)) {
        game.ai_log().blank_line();
        game.ai_log().write_line("AI COMMANDER CONDUCTS MISSION PLANNING...");
        game.ai_log().blank_line();
    }
    store_mix(game, Raid_Mix{});
    const Raid_Weather weather = weather_class(game);
    if (weather == Raid_Weather::No_Raid) {
        stand_down_missions(game);
        return;
    }

    const int raids = Raid_Count(game.AI_Raid_Points);
    AI_Log(game, "  Raid Planning Begins...");
    AI_Log(game, [&] { return "    Raid Points: " + core::Str(game.AI_Raid_Points); });
    AI_Log(game, [&] { return "    Number of Raids: " + core::Str(raids); });
    const int r = core::Roll(game, kMixDie);
    // A directive from another machine naming no location counts as none.
    const bool directive = core::kLocations.contains(game.Directive_Target);
    Loop_State loop;
    store_mix(game, Adjust_Mix(Mix_Of_Raids(raids, r, weather, game.AI_RAF_NF_Units > 0), directive,
                               game.AI_Extra_Spoof > 0));

    game.AI_Raid_Counter = 0;
    for (int pass = 1; pass <= raids; ++pass) {
        game.AI_Raid_Counter = core::narrow<int16_t>(pass);
        const int kind = next_kind(game);
        if (kind != 0) plan_raid(game, loop, kind, pass);
    }
}

}  // namespace opponent
