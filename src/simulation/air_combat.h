// Air combat: one attacking aircraft against a target group (the attack's chance, firepower,
// upward guns and the return fire it draws), and what a hit does to the group it strikes.
#pragma once

#include <cstdint>
#include <optional>

#include "simulation/losses.h"

namespace core {
class Game;
struct GameState;
}  // namespace core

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

// Modes of an attack run: a German sortie of slots 1..23, one of the single-seater Gruppen of
// slots 24..30, a British night fighter.
inline constexpr int kAttackGermanNightfighter = 1;
inline constexpr int kAttackGermanSingleSeater = 2;
inline constexpr int kAttackBritishNightfighter = 3;

// Gun modes of an attack: forward guns, upward-firing guns.
inline constexpr int kGunsForward = 1;
inline constexpr int kGunsUpward = 2;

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

// The chance of `run` getting into a firing position (compared with a d100; above 100 always
// succeeds), and the ace number: the attacker's number when it is one of its unit's aces in
// group 1, else 0.
struct Attack_Chance {
    int chance = 0;
    int ace = 0;
};
Attack_Chance Chance_Of_Attack(const core::GameState& state, const Attack_Run& run);

// The band a d100 falls in for an attack of `firepower` class, and for the return fire of a
// bomber of `defensive_guns` class: kHitKindDestroying, kHitKindDamaging, or 0 for none.
int Attack_Band(int firepower, int roll);
int Return_Fire_Band(int defensive_guns, int roll);

// What one attack did: its rolls, the guns it used, the band it struck and the losses it booked
// (the Loss handed to Assess_Loss, none when the band missed or Resolve_Hit found nothing).
struct Attack_Outcome {
    int victim = 0;
    Attack_Chance chance;
    int roll = 0;
    bool in_position = false;
    int gun_mode = 0;
    int firepower = 0;
    int band = 0;
    std::optional<Loss> attack_loss;
    bool return_fire = false;
    int return_roll = 0;
    int return_band = 0;
    std::optional<Loss> return_loss;
};
// Interception_Check3, telling what it did.
Attack_Outcome Resolve_Attack(core::Game& game, const Attack_Run& run);

// What a hit of `kind` does to group `group` (1..4) of `unit`, from the group's counts; changes
// nothing (Assess_Loss applies it).
Hit_Result Resolve_Hit(core::Game& game, int unit, int group, int kind);

}  // namespace simulation
