#include "simulation/air_combat.h"

#include <array>
#include <cstdint>
#include <string>

#include "campaign/war_diary.h"
#include "core/game.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/records.h"
#include "core/sound_effects.h"
#include "core/text.h"

namespace simulation {

namespace {

constexpr int kAttackSound = 12;
constexpr int kAttackSoundOther = 19;
// Upward-firing guns are used on a d10 of 1..4 and fire as a class this much higher.
constexpr int kUpwardGunsChance = 4;
constexpr int kUpwardGunsBonus = 5;

// Locations whose raids the German side defends with the key-target bonus.
constexpr std::array<int, 6> kKeyTargets = {5, 13, 17, 20, 25, 40};

constexpr const char* kReportIndent = "           ";

// The last rolls of the destroyed and the damaged band of a class; a class beyond every row
// has none.
struct Band_Row {
    int first_class, last_class;
    int destroyed, damaged;
};
constexpr std::array<Band_Row, 8> kAttackBands = {{
    {1, 2, 4, 12},
    {3, 6, 6, 18},
    {7, 8, 10, 20},
    {9, 10, 11, 22},
    {11, 12, 14, 28},
    {13, 16, 16, 32},
    {17, 20, 24, 46},
    {21, 30, 32, 70},
}};
constexpr std::array<Band_Row, 3> kReturnFireBands = {{
    {4, 4, 4, 12},
    {6, 6, 5, 18},
    {8, 8, 7, 25},
}};

template <std::size_t N>
int band_of(const std::array<Band_Row, N>& rows, int gun_class, int roll) {
    for (const Band_Row& row : rows) {
        if (gun_class < row.first_class || gun_class > row.last_class) continue;
        if (roll >= 1 && roll <= row.destroyed) return kHitKindDestroying;
        if (roll > row.destroyed && roll <= row.damaged) return kHitKindDamaging;
        return 0;
    }
    return 0;
}

// The chance by role and airborne radar: a German sortie of slots 1..23 or a British night
// fighter by the radar gap, a sortie of slots 24..30 a flat 60.
int base_chance(const core::GameState& state, int mode) {
    constexpr int kFlatChance = 60;
    constexpr std::array<int, 5> kGerman = {3, 6, 9, 12, 15};
    constexpr std::array<int, 5> kBritishOffset = {5, 3, 0, -3, -5};
    if (mode == kAttackGermanSingleSeater) return kFlatChance;
    const int gap = state.Airborne_Radar_Gap;
    if (gap < -2 || gap > 2) return 0;
    const auto row = static_cast<std::size_t>(gap + 2);
    if (mode == kAttackGermanNightfighter) return kGerman[row];
    if (mode == kAttackBritishNightfighter) return state.RAF_NF_Attack_Base + kBritishOffset[row];
    return 0;
}

int moonlight(int illumination) {
    if (illumination >= 0 && illumination <= 20) return -10;
    if (illumination >= 21 && illumination <= 40) return -5;
    if (illumination >= 41 && illumination <= 60) return 0;
    if (illumination >= 61 && illumination <= 80) return 5;
    return 10;
}

// By how much the attacker is faster; a slower one counts as no faster.
int speed_bonus(int faster_by) {
    if (faster_by <= 0) return -10;
    constexpr std::array<int, 7> kSmall = {0, 1, 1, 2, 3, 10, 11};
    if (faster_by < static_cast<int>(kSmall.size())) {
        return kSmall[static_cast<std::size_t>(faster_by)];
    }
    return faster_by <= 30 ? 15 : 25;
}

bool taking_off_or_landing(int activity) {
    return activity == core::kActivityTakingOff ||
           (activity >= core::kActivityFlyingHome && activity <= core::kActivityLandingLast);
}

// A percentage of a chance, the product in 16-bit arithmetic as the game takes it.
int scaled_attack_chance(int percent, int chance) {
    const int16_t product = core::narrow<int16_t>(percent * chance);
    return static_cast<int>(core::Round_Half_Even(static_cast<double>(product) / 100.0));
}

bool is_key_target(int location) {
    for (int key : kKeyTargets) {
        if (key == location) return true;
    }
    return false;
}

// A German attack that got into position, counted for the night and for the raid it was on.
void add_attack(core::Game& game, int raid) {
    game.Nachtjagd_Attacks = core::narrow<int16_t>(game.Nachtjagd_Attacks + 1);
    if (core::kBritishRaids.contains(raid)) {
        game.Raid_Attacks[raid] = core::narrow<int16_t>(game.Raid_Attacks[raid] + 1);
    }
}

}  // namespace

Attack_Chance Chance_Of_Attack(const core::GameState& state, const Attack_Run& run) {
    const core::Aircraft_Type& attacker = state.Aircraft_Types[run.attacker_type];
    const core::Aircraft_Type& target = state.Aircraft_Types[run.target_type];
    const core::Mission& target_mission = state.Missions[run.target_mission];
    const core::Unit& unit = state.Units[run.attacking_unit];

    Attack_Chance result;
    int chance = base_chance(state, run.mode);
    chance += moonlight(state.Illumination);
    chance += speed_bonus(attacker.Speed - target.Speed);
    if (taking_off_or_landing(target_mission.Activity)) chance += 40;
    chance += attacker.EW > 0 ? attacker.EW : -5;
    if (run.attacking_group == 1 && run.attacker_number >= 1 && run.attacker_number <= unit.Aces) {
        result.ace = run.attacker_number;
        chance += 30;
    }
    if (chance < 0) chance = 1;
    if (chance > 100) chance = 100;

    chance = scaled_attack_chance(unit.Morale, chance);
    chance = scaled_attack_chance(unit.Experience, chance);

    if (target_mission.Side == core::kBritish && target_mission.Aircraft < 25) chance -= 10;
    if (state.Missions[run.attacking_mission].Side == core::kGerman) {
        chance += state.German_Attack_Bonus + state.German_Intercept_Modifier;
        if (is_key_target(target_mission.Target)) chance += state.Key_Target_Bonus;
        if (state.AI_Side == core::kGerman || state.AI_Side == core::kBothSides) {
            chance += state.AI_Fighter_Factor;
        }
    }
    result.chance = chance < 1 ? 1 : chance;
    return result;
}

int Attack_Band(int firepower, int roll) {
    return band_of(kAttackBands, firepower, roll);
}

int Return_Fire_Band(int defensive_guns, int roll) {
    return band_of(kReturnFireBands, defensive_guns, roll);
}

Attack_Outcome Resolve_Attack(core::Game& game, const Attack_Run& run) {
    Attack_Outcome out;
    if (game.Test_Level < 1) {
        game.turn_log().write_line("************ Interception Check 3 **************");
    }
    const int sound = core::Roll(game, 20);
    if (sound >= 1 && sound <= 2) {
        core::Play_SFX(game, kAttackSound);
    } else if (sound >= 3 && sound <= 4) {
        core::Play_SFX(game, kAttackSoundOther);
    }
    // Which aircraft of a Staffel is hit decides whether an ace is lost with it.
    if (run.target_group == 1) {
        out.victim = core::Roll_Apart(game, game.Units[run.target_unit].AC_Ready[1]);
    }

    out.chance = Chance_Of_Attack(game, run);
    out.roll = core::Roll(game, 100);
    const core::Aircraft_Type& attacker = game.Aircraft_Types[run.attacker_type];
    const core::Aircraft_Type& target = game.Aircraft_Types[run.target_type];
    campaign::Diary_Entry(game, "     " + core::report_type_name(game, run.attacker_type) +
                                    " attempts to attack " +
                                    core::report_type_name(game, run.target_type) + " from " +
                                    core::Trim(game.Units[run.target_unit].Name.view()));
    campaign::Diary_Entry(game, std::string(kReportIndent) +
                                    "% Chance of Attack: " + core::Str(out.chance.chance) +
                                    "   Result: " + core::Str(out.roll));
    if (out.roll > out.chance.chance) {
        if (game.Test_Level < 1) {
            game.turn_log().write_line("   Nightfighter fails to intercept target!");
        }
        return out;
    }
    out.in_position = true;
    if (game.Units[run.attacking_unit].Side == core::kGerman) add_attack(game, run.target_mission);

    out.firepower = attacker.Main_Guns;
    out.gun_mode = kGunsForward;
    if (attacker.Oblique_Guns > 0 && core::Roll(game, 10) <= kUpwardGunsChance) {
        out.firepower = attacker.Oblique_Guns + kUpwardGunsBonus;
        out.gun_mode = kGunsUpward;
    }
    out.band = Attack_Band(out.firepower, core::Roll(game, 100));
    const Hit_Result hit =
        out.band == 0 ? kHitNone : Resolve_Hit(game, run.target_unit, run.target_group, out.band);
    const uint64_t generation = game.game_generation();
    if (hit > kHitNone) {
        out.attack_loss = Loss{run.target_mission,
                               run.target_unit,
                               run.target_group,
                               core::kCauseNightFighter,
                               hit,
                               out.victim,
                               run.attacking_mission,
                               run.attacking_unit,
                               run.attacking_group,
                               out.gun_mode,
                               out.chance.ace};
        Assess_Loss(game, *out.attack_loss);
        // The loss report may wait, and a game loaded meanwhile ends this attack.
        if (game.game_generation() != generation) return out;
    } else {
        campaign::Diary_Entry(game, std::string(kReportIndent) + "Attack fails!");
    }

    // A bomber struck by upward guns never saw its attacker, and one caught in a destroyed
    // band fires no more.
    if (out.gun_mode != kGunsForward || out.band == kHitKindDestroying) return out;
    if (game.Missions[run.target_mission].Side != core::kBritish) return out;
    if (target.Defensive_Guns <= 0) return out;

    out.return_fire = true;
    campaign::Diary_Entry(game, std::string(kReportIndent) + "Air crew returns fire!");
    int roll = core::Roll(game, 100);
    if (game.Doctrine_Gap == 1) roll += 2;
    if (game.Doctrine_Gap == 2) roll += 3;
    game.Dieroll = core::narrow<int16_t>(roll);
    out.return_roll = roll;
    out.return_band = Return_Fire_Band(target.Defensive_Guns, roll);
    const Hit_Result back =
        out.return_band == 0
            ? kHitNone
            : Resolve_Hit(game, run.attacking_unit, run.attacking_group, out.return_band);
    if (back > kHitNone) {
        out.return_loss = Loss{run.attacking_mission,
                               run.attacking_unit,
                               run.attacking_group,
                               core::kCauseBomberFire,
                               back,
                               run.attacker_number,
                               run.target_mission,
                               run.target_unit,
                               run.target_group,
                               out.gun_mode,
                               out.chance.ace};
        Assess_Loss(game, *out.return_loss);
    } else {
        campaign::Diary_Entry(game, std::string(kReportIndent) + "Air crew misses nightfighter!");
    }
    return out;
}

void Interception_Check3(core::Game& game, const Attack_Run& run) {
    Resolve_Attack(game, run);
}

Hit_Result Resolve_Hit(core::Game& game, int unit, int group, int kind) {
    // The d10 is rolled on every call, also when the counts decide alone.
    const int roll = core::Roll(game, 10);
    if (!core::kGroups.contains(group)) return kHitNone;
    const core::Unit& u = game.Units[unit];
    const bool ready = u.AC_Ready[group] > 0;
    const bool damaged = u.AC_Damaged[group] > 0;
    if (kind == kHitKindDamaging) {
        if (ready) return kHitDamaged;
        return damaged ? kHitDamagedDestroyed : kHitNone;
    }
    if (ready && damaged) return roll >= 1 && roll <= 5 ? kHitDamagedDestroyed : kHitDestroyed;
    if (damaged) return kHitDamagedDestroyed;
    return ready ? kHitDestroyed : kHitNone;
}

}  // namespace simulation
