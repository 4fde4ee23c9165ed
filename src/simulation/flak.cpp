#include "simulation/flak.h"

#include <cstdint>
#include <string>

#include "core/game.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/text.h"
#include "core/utilities.h"
#include "core/video_clips.h"
#include "simulation/air_combat.h"
#include "simulation/losses.h"

namespace simulation {

namespace {

// The reach of a city's flak: 12 miles, at 60 map units to 25 miles.
constexpr double kCityFlakReach = 720.0 / 25.0;
// Clips of an airfield's defences and of a city's flak opening up.
constexpr int kClipAirfieldFlak = 55;
constexpr int kClipCityFlak = 60;
// The die of a flak roll; overcast hides the raid from the gunners and lengthens it.
constexpr int kFlakDie = 1000;
constexpr int kOvercastFlakDie = 1500;

// Bands of a roll, inclusive: destroying first, then damaging.
struct Flak_Bands {
    int destroying_last;
    int damaging_first;
    int damaging_last;
};
// An airfield's guns hit whatever flies over them, however few the guns.
constexpr Flak_Bands kAirfieldBands{30, 101, 200};
// A city's flak against bombers, and against the smaller, faster night fighters.
constexpr Flak_Bands kBomberBands{3, 4, 15};
constexpr Flak_Bands kNightfighterBands{2, 3, 10};

int read_bands(const Flak_Bands& bands, int roll) {
    if (roll >= 1 && roll <= bands.destroying_last) return kHitKindDestroying;
    if (roll >= bands.damaging_first && roll <= bands.damaging_last) return kHitKindDamaging;
    return 0;
}

}  // namespace

int Flak_Hit_Kind(int location_kind, int mission_type, int roll) {
    if (location_kind == core::kKindAirfield) return read_bands(kAirfieldBands, roll);
    switch (mission_type) {
        case core::kMissionMainForce:
        case core::kMissionSpoof:
        case core::kMissionIntruder:
            return read_bands(kBomberBands, roll);
        case core::kMissionNightfighter:
            return read_bands(kNightfighterBands, roll);
        default:
            // Pathfinders fly too high and too fast for a city's guns.
            return 0;
    }
}

void Report_Flak_Tally(core::Game& game, int location, const Flak_Tally& tally) {
    const uint64_t generation = game.game_generation();
    const std::string head = "Flak at " + core::Trim(game.Targets[location].Name.view());
    if (tally.shot_down > 0) {
        core::post_report(game, head + " shoots down " + core::Str(tally.shot_down) + " aircraft!");
        if (game.game_generation() != generation) return;
    }
    if (tally.damaged > 0) {
        core::post_report(game, head + " damages " + core::Str(tally.damaged) + " aircraft!");
    }
}

void Check_Flak_Route(core::Game& game, int raid) {
    const uint64_t generation = game.game_generation();
    for (int location : core::kLocations) {
        const core::Target& t = game.Targets[location];
        if (t.Kind != core::kKindCity || t.Flak_Strength <= 0) continue;
        const core::Mission& m = game.Missions[raid];
        if (location == m.Target) continue;
        const double distance = core::Round_Half_Even(core::Get_Distance(m.X, m.Y, t.X, t.Y));
        if (kCityFlakReach > distance) {
            Flak_Results(game, raid, location);
            if (game.game_generation() != generation) return;
        }
    }
}

void Flak_Results(core::Game& game, int raid, int location) {
    const uint64_t generation = game.game_generation();
    if (game.Test_Level < 1) game.program_log().write_line("** Flak Results...");
    const int die = game.Low_Clouds == core::kOvercast ? kOvercastFlakDie : kFlakDie;

    const core::Target& t = game.Targets[location];
    const bool airfield = t.Kind == core::kKindAirfield;
    // An airfield's guns fire whatever its flak points; a city's only when it has some, each point
    // a roll at every aircraft.
    const int rolls_per_aircraft = airfield ? 1 : t.Flak_Strength;
    if (airfield) {
        core::Play_Video(game, kClipAirfieldFlak, 0, 0, location);
    } else if (t.Flak_Strength > 0) {
        core::Play_Video(game, kClipCityFlak, 0, 0, location);
    }

    Flak_Tally tally;
    for (int unit : core::kUnits) {
        if (game.Units[unit].Assigned_Mission != raid) continue;
        // Counted once: aircraft lost during the fire do not shorten it.
        const core::Unit& u = game.Units[unit];
        const int rolls = (u.AC_Damaged[1] + u.AC_Ready[1]) * rolls_per_aircraft;
        for (int n = 0; n < rolls; ++n) {
            const int roll = core::Roll(game, die);
            const int kind = Flak_Hit_Kind(t.Kind, game.Missions[raid].Mission_Type, roll);
            if (kind == 0) continue;
            const Hit_Result result = Resolve_Hit(game, unit, 1, kind);
            if (result <= kHitNone) continue;
            if (game.Test_Level < 1) {
                game.program_log().write_line("Dieroll --- " + core::Str(roll));
                game.program_log().write_line(result == kHitDamaged ? "Damaged " : "Kill");
            }
            Assess_Loss(game, Loss{.losing_mission = raid,
                                   .losing_unit = unit,
                                   .losing_group = 1,
                                   .cause = core::kCauseFlak,
                                   .result = result});
            if (game.game_generation() != generation) return;
            if (result == kHitDamaged) {
                ++tally.damaged;
            } else {
                ++tally.shot_down;
            }
        }
    }
    Report_Flak_Tally(game, location, tally);
}

}  // namespace simulation
