// Radar contact and interception: whether a night fighter finds its raid, and the attack that
// follows contact.
#pragma once

namespace core {
class Game;
}

namespace simulation {

// The contact test of German sortie `fighter` (1..30) against raid `raid`: fighter-control
// doctrine, single-engine rule, identification, jamming, ground-radar guidance and the home
// airfield's state; reports why contact fails. True on contact.
bool Interception_Check1(core::Game& game, int fighter, int raid);

// Sets up the attack of mission `attacker` (flown by `attacker_unit`, or by the attacking slot
// itself for a German sortie) on slot `target`: every serviceable aircraft with forward guns
// picks a target group and attacks it.
void Interception_Check2(core::Game& game, int target, int attacker, int attacker_unit);

}  // namespace simulation
