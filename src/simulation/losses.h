// Loss accounting: a hit booked to its unit, its mission, its cause and the night's and the
// campaign's tallies, with the report the player reads.
#pragma once

#include <cstdint>

namespace core {
class Game;
}

namespace simulation {

// The state a unit is rebuilt to when all its aircraft are gone.
inline constexpr int16_t kRebuiltReadiness = 53;
inline constexpr int16_t kRebuiltExperience = 75;
inline constexpr int16_t kRebuiltMorale = 70;
// What each aircraft destroyed costs a British squadron.
inline constexpr int kBritishMoraleLoss = 5;
inline constexpr int kBritishExperienceLoss = 2;

// One hit to book. The losing side: mission, unit and group (1..4); the cause (Loss_Cause); the
// result (Hit_Result 1..3); which aircraft of the group was hit (1..n, 0 none named; only group
// 1's can be an ace). The winner for causes 2 and 3 (0 otherwise): mission, unit, group; the gun
// mode (2 upward-firing guns, else 1 or 0) and whether the attacker was an ace (above 0).
struct Loss {
    int losing_mission = 0, losing_unit = 0, losing_group = 0;
    int cause = 0;
    int result = 0;
    int victim = 0;
    int winning_mission = 0, winning_unit = 0, winning_group = 0;
    int gun_mode = 0;
    int ace = 0;
};

// Books `loss`: the aircraft counts, the per-cause counters of the missions and the turn, the
// campaign totals, experience and aces, the report, a unit wiped out and rebuilt, a raid
// destroyed.
void Assess_Loss(core::Game& game, const Loss& loss);

}  // namespace simulation
