// Air combat: one attacking aircraft against a target group (the attack's chance, firepower,
// upward guns and the return fire it draws), and what a hit does to the group it strikes.
#pragma once

#include <cstdint>

namespace core {
class Game;
}

namespace simulation {

// What a hit does: nothing, a serviceable aircraft damaged, a serviceable aircraft destroyed, or
// an already damaged aircraft destroyed.
enum Hit_Result : int16_t {
    kHitNone = 0,
    kHitDamaged = 1,
    kHitDestroyed = 2,
    kHitDamagedDestroyed = 3,
};

// Kinds of hit Resolve_Hit is asked about.
inline constexpr int kHitKindDamaging = 1;
inline constexpr int kHitKindDestroying = 2;

// Modes of an attack run: a German sortie of slots 1..23, one of slots 24..30, a British night
// fighter.
inline constexpr int kAttackGermanNightfighter = 1;
inline constexpr int kAttackGermanDayfighter = 2;
inline constexpr int kAttackBritishNightfighter = 3;

// One aircraft (`attacker_number` of its group) of `attacking_unit`'s group `attacking_group`,
// flying `attacking_mission` in type `attacker_type`, attacks group `target_group` (type
// `target_type`) of `target_unit` flying `target_mission`.
struct Attack_Run {
    int target_mission = 0, target_unit = 0, target_group = 0, target_type = 0;
    int attacking_mission = 0, attacking_unit = 0, attacking_group = 0;
    int attacker_number = 0, attacker_type = 0;
    int mode = 0;
};
void Interception_Check3(core::Game& game, const Attack_Run& run);

// What a hit of `kind` does to group `group` (1..4) of `unit`, from the group's counts; changes
// nothing (Assess_Loss applies it).
Hit_Result Resolve_Hit(core::Game& game, int unit, int group, int kind);

}  // namespace simulation
