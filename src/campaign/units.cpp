#include "campaign/units.h"

#include <algorithm>
#include <cstdint>

#include "core/game.h"
#include "core/game_messages.h"
#include "core/network_mode.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/send_message.h"
#include "core/utilities.h"

namespace campaign {

namespace {

// Passes over the airfields before a unit that kept losing its rolls takes the first free one.
constexpr int kAirfieldPasses = 100;

void clear_negative(int16_t& count) {
    if (count < 0) count = 0;
}

void hold_percentage(int16_t& value) {
    value = static_cast<int16_t>(std::clamp<int>(value, 0, 100));
}

// Ready aircraft are kept first; those in repair fill what the limit leaves.
void hold_to_limit(int16_t& ready, int16_t& in_repair, int limit) {
    if (ready + in_repair <= limit) return;
    if (ready > limit) ready = static_cast<int16_t>(limit);
    in_repair = static_cast<int16_t>(limit - ready);
}

// A count times a single-precision factor, rounded half to even. The product is taken in double
// precision: 5 ready at 70 % is just under 3.5 and keeps 3.
int16_t scaled_count(int16_t count, float factor) {
    return core::narrow<int16_t>(static_cast<double>(count) * static_cast<double>(factor));
}

bool free_airfield(const core::Game& game, int location) {
    const core::Target& field = game.Targets[location];
    return field.Kind == core::kKindAirfield && field.Based_Unit == 0;
}

// True when the unit is based on an airfield that has it as its unit.
bool holds_airfield(const core::Game& game, int unit) {
    const int airfield = game.Units[unit].Airfield;
    return core::kLocations.contains(airfield) && game.Targets[airfield].Based_Unit == unit;
}

void place_unit(core::Game& game, int unit, int airfield) {
    game.Units[unit].Airfield = static_cast<int16_t>(airfield);
    game.Targets[airfield].Based_Unit = static_cast<int16_t>(unit);
    if (core::Network_Mode(game.Game_Mode)) {
        core::Send_Message(game, core::kKindMessage, core::Airfield_Assign_Message(unit, airfield));
    }
}

// The field a single-engine unit takes when slot `slot` is the free one in hand: the first
// preferred field still free (its kind is not asked again), else that slot.
int single_engine_choice(const core::Game& game, int slot) {
    for (int preferred : kSingleEngineAirfields) {
        if (game.Targets[preferred].Based_Unit == 0) return preferred;
    }
    return slot;
}

// The airfield the passes choose, or 0 when every pass went by without one.
int choose_unit_airfield(core::Game& game, int unit) {
    const bool single_engine = core::Has_SingleEngine(game, unit);
    for (int pass = 1; pass <= kAirfieldPasses; ++pass) {
        for (int slot : core::kLocations) {
            if (!free_airfield(game, slot)) continue;
            if (single_engine) return single_engine_choice(game, slot);
            if (core::Roll_Apart(game, 2) == 1) return slot;
        }
    }
    return 0;
}

}  // namespace

void Check_Unit_Strength(core::Game& game, int unit) {
    Check_Unit_Strength(game.Units[unit]);
}

void Check_Unit_Strength(core::Unit& u) {
    // Negatives are cleared before the limits: a negative ready count must not make room for
    // more aircraft in repair than the group may hold.
    for (int k : core::kGroups) {
        clear_negative(u.AC_Ready[k]);
        clear_negative(u.AC_In_Repair[k]);
        clear_negative(u.AC_Damaged[k]);
    }
    clear_negative(u.Total_Aircraft);

    if (u.Side == core::kBritish) {
        hold_to_limit(u.AC_Ready[1], u.AC_In_Repair[1], kBritishGroupLimit);
    } else if (u.Side == core::kGerman) {
        for (int k : core::kGroups) hold_to_limit(u.AC_Ready[k], u.AC_In_Repair[k], kStaffelLimit);
    }

    hold_percentage(u.Experience);
    hold_percentage(u.Morale);
    hold_percentage(u.Readiness);
    clear_negative(u.Aces);

    int total = 0;
    for (int k : core::kGroups) total += u.AC_Ready[k] + u.AC_In_Repair[k];
    u.Total_Aircraft = core::narrow<int16_t>(total);
}

void Assign_Airfield(core::Game& game, int unit) {
    // A unit already based keeps its field: placing it again would leave it on two.
    if (holds_airfield(game, unit)) return;
    if (const int chosen = choose_unit_airfield(game, unit); chosen != 0) {
        place_unit(game, unit, chosen);
        return;
    }
    const bool log = game.Test_Level < 1;
    if (log) game.ai_log().write_line("+++++ERROR: UNABLE TO ASSIGN UNIT TO AIRFIELD++++++");
    for (int slot : core::kLocations) {
        if (!free_airfield(game, slot)) continue;
        place_unit(game, unit, slot);
        if (log) game.ai_log().write_line("+++++ERROR HAS BEEN CORRECTED!!!++++++");
        return;
    }
}

void Refit_Unit(core::Game& game, int unit) {
    core::Unit& u = game.Units[unit];
    const int last_group = u.Side == core::kGerman    ? core::kGroups.last
                           : u.Side == core::kBritish ? core::kGroups.first
                                                      : core::kGroups.first - 1;
    for (int k = core::kGroups.first; k <= last_group; ++k) {
        u.AC_Ready[k] = core::narrow<int16_t>(u.AC_Ready[k] + u.AC_In_Repair[k]);
        u.AC_In_Repair[k] = 0;
    }
    // Raised and capped in a wider number: a value pushed past 100 ends at 100 either way.
    u.Morale = core::narrow<int16_t>(std::min(u.Morale + 15, 100));
    u.Experience = core::narrow<int16_t>(std::min(u.Experience + 10, 100));
    u.Readiness = core::narrow<int16_t>(core::Unit_Effectiveness(game, unit));
    Check_Unit_Strength(game, unit);
}

void Apply_Daylight_Losses(core::Game& game, int unit, int kept) {
    core::Unit& u = game.Units[unit];
    const auto share = static_cast<float>(kept * 0.01);
    u.Status = core::kStatusRecovery;
    for (int k : core::kGroups) u.AC_Ready[k] = scaled_count(u.AC_Ready[k], share);
    u.Experience = scaled_count(u.Experience, share);
    u.Morale = scaled_count(u.Morale, share);
    const auto to_repair = static_cast<float>((1.0F - share) * 2.0F);
    for (int k : core::kGroups) {
        u.AC_In_Repair[k] =
            core::narrow<int16_t>(u.AC_In_Repair[k] + scaled_count(u.AC_Ready[k], to_repair));
    }
    // The whole count in repair leaves the ready aircraft, those in repair before the losses too.
    int total = 0;
    for (int k : core::kGroups) {
        u.AC_Ready[k] = core::narrow<int16_t>(u.AC_Ready[k] - u.AC_In_Repair[k]);
        total += u.AC_Ready[k] + u.AC_In_Repair[k];
    }
    u.Total_Aircraft = core::narrow<int16_t>(total);
    Check_Unit_Strength(game, unit);
}

int Raid_Aircraft_Without(const core::Mission& raid, const core::Unit& unit) {
    return std::max(0, raid.Aircraft - unit.AC_Ready[1]);
}

}  // namespace campaign
