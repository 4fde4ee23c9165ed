#include "simulation/landing.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "core/game.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/records.h"
#include "core/sound_effects.h"
#include "core/text.h"
#include "simulation/air_combat.h"
#include "simulation/losses.h"

namespace simulation {

namespace {

constexpr int kLandingSound = 7;

// Accident chances are per mille, tested with a roll of 1..1000.
constexpr int kAccidentDie = 1000;
constexpr int kMaxChance = 1000;
constexpr int kMinChance = 1;
// The die that tells a destroyed aircraft (1) from a damaged one: three-sided for the German
// night fighters, two-sided for the British bombers.
constexpr int kGermanCrashDie = 3;
constexpr int kBritishCrashDie = 2;
constexpr int kCrashDestroys = 1;

// The single-seater Gruppen land far worse at night.
constexpr core::IndexRange kSingleSeaterGruppen{24, 30};
constexpr int kSingleSeaterFactor = 3;

// Chances per landing weather, German then British; unknown weather gives 0, held at least 1.
int german_weather_chance(std::string_view conditions) {
    if (conditions == "Very Good") return 30;
    if (conditions == "Good") return 60;
    if (conditions == "Poor") return 90;
    if (conditions == "Very Poor") return 120;
    return 0;
}

int british_weather_chance(std::string_view conditions) {
    if (conditions == "Very Good") return 3;
    if (conditions == "Good") return 5;
    if (conditions == "Poor") return 6;
    if (conditions == "Very Poor") return 7;
    return 0;
}

// Halved for a veteran unit, rounded to the nearest whole number, halves to the even one.
int halved(int chance) {
    return core::CInt(static_cast<double>(chance) / 2.0);
}

// How much worse a German unit lands on a damaged home airfield (condition in percent).
int airfield_factor(int condition) {
    if (condition <= 70) return 6;
    if (condition <= 85) return 4;
    if (condition <= 95) return 2;
    return 1;
}

// Rolls for one aircraft; true when it has an accident.
bool accident(core::Game& game, int chance) {
    return core::Roll(game, kAccidentDie) <= chance;
}

// Resolves a hit of `kind` on `group` of `unit` and books it as a landing loss of `slot`. False
// when the loss ended the running game (a report's wait can start or load another).
bool book_accident(core::Game& game, int slot, int unit, int group, int kind) {
    const uint64_t generation = game.game_generation();
    const Hit_Result result = Resolve_Hit(game, unit, group, kind);
    if (result <= kHitNone) return true;
    Assess_Loss(game, Loss{.losing_mission = slot,
                           .losing_unit = unit,
                           .losing_group = group,
                           .cause = core::kCauseLanding,
                           .result = result});
    return game.game_generation() == generation;
}

// Every aircraft of German unit `unit` lands, group by group, the ready ones first. The counts
// are those when each step begins; a group with none left rolls no more. Group 1's first
// Unit.Aces accidents only damage.
bool land_german(core::Game& game, int unit) {
    const int chance = German_Landing_Chance(game, unit);
    for (int group : core::kGroups) {
        const int ready = game.Units[unit].AC_Ready[group];
        for (int k = 1; k <= ready; ++k) {
            if (game.Units[unit].AC_Ready[group] <= 0) break;
            if (!accident(game, chance)) continue;
            const bool destroys = core::Roll(game, kGermanCrashDie) == kCrashDestroys;
            const bool ace_lands = group == 1 && k <= game.Units[unit].Aces;
            const int kind = destroys && !ace_lands ? kHitKindDestroying : kHitKindDamaging;
            if (!book_accident(game, unit, unit, group, kind)) return false;
        }
        const int damaged = game.Units[unit].AC_Damaged[group];
        for (int k = 1; k <= damaged; ++k) {
            if (game.Units[unit].AC_Damaged[group] <= 0) break;
            if (!accident(game, chance)) continue;
            if (!book_accident(game, unit, unit, group, kHitKindDamaging)) return false;
        }
    }
    return true;
}

// Squadron `unit` of raid `raid` lands: its ready aircraft, then its damaged ones.
bool land_squadron(core::Game& game, int raid, int unit) {
    game.Units[unit].Attacks_Made = 0;
    const int chance = British_Landing_Chance(game, unit);
    const int ready = game.Units[unit].AC_Ready[1];
    for (int k = 1; k <= ready; ++k) {
        if (game.Units[unit].AC_Ready[1] <= 0) break;
        if (!accident(game, chance)) continue;
        const bool destroys = core::Roll(game, kBritishCrashDie) == kCrashDestroys;
        if (!book_accident(game, raid, unit, 1, destroys ? kHitKindDestroying : kHitKindDamaging)) {
            return false;
        }
    }
    const int damaged = game.Units[unit].AC_Damaged[1];
    for (int k = 1; k <= damaged; ++k) {
        if (game.Units[unit].AC_Damaged[1] <= 0) break;
        if (!accident(game, chance)) continue;
        if (!book_accident(game, raid, unit, 1, kHitKindDamaging)) return false;
    }
    return true;
}

// The raid's damaged aircraft still on hand, counted afresh over its squadrons.
void tally_damaged(core::Game& game, int raid) {
    const bool trace = game.Test_Level < 1;
    core::Mission& m = game.Missions[raid];
    m.British_Damaged_Total = 0;
    if (trace) game.program_log().write_line("***********TALLY DAMAGED BOMBERS***************");
    int total = 0;
    for (int unit : core::kUnits) {
        const core::Unit& u = game.Units[unit];
        if (u.Assigned_Mission != raid) continue;
        total += u.AC_Damaged[1];
        if (trace && u.AC_Damaged[1] > 0) {
            game.program_log().write_line(core::RTrim(u.Name.view()) +
                                          " -- Damaged: " + core::Number_Text(u.AC_Damaged[1]));
        }
    }
    m.British_Damaged_Total = core::narrow<int16_t>(total);
}

void land_british_raid(core::Game& game, int raid) {
    for (int unit : core::kUnits) {
        if (game.Units[unit].Assigned_Mission != raid) continue;
        if (!land_squadron(game, raid, unit)) return;
    }
    tally_damaged(game, raid);
}

}  // namespace

int German_Landing_Chance(const core::GameState& state, int unit) {
    const core::Unit& u = state.Units[unit];
    int chance = german_weather_chance(state.Landing_Conditions);
    if (kSingleSeaterGruppen.contains(unit)) chance *= kSingleSeaterFactor;
    // A unit with no home airfield lands where it is, as on an intact field.
    if (core::kLocations.contains(u.Airfield)) {
        chance *= airfield_factor(state.Targets[u.Airfield].Status);
    }
    if (u.Experience <= 65) {
        chance *= 2;
    } else if (u.Experience > 85) {
        chance = halved(chance);
    }
    if (chance < kMinChance) return kMinChance;
    return chance > kMaxChance ? kMaxChance : chance;
}

int British_Landing_Chance(const core::GameState& state, int unit) {
    const core::Unit& u = state.Units[unit];
    int chance = british_weather_chance(state.Landing_Conditions);
    if (u.Experience <= 59) {
        chance *= 2;
    } else if (u.Experience > 75) {
        chance = halved(chance);
    }
    return chance < kMinChance ? kMinChance : chance;
}

void Land_Raid(core::Game& game, int slot) {
    core::Play_SFX(game, kLandingSound);
    if (!core::kMissionSlots.contains(slot)) return;
    switch (game.Missions[slot].Side) {
        case core::kGerman:
            if (core::kGermanUnits.contains(slot)) land_german(game, slot);
            break;
        case core::kBritish:
            land_british_raid(game, slot);
            break;
        default:
            break;
    }
}

bool Lost_In_Landing(const core::Mission& mission) {
    return mission.Activity == core::kActivityLanded && mission.Aircraft == 0;
}

}  // namespace simulation
