// The night's other fighters: British night-fighter raids engaging German sorties, and day
// fighters against British raids in daylight.
#pragma once

namespace core {
class Game;
}

namespace simulation {

// British Nightfighter raid `raid` catches German sortie `sortie` taking off or landing near it.
void Escort_Attack(core::Game& game, int raid, int sortie);

// The squadrons with forward guns flying with British mission `raid` turn on the German sorties
// sent against it.
void Escort_Search(core::Game& game, int raid);

// A plotted British raid flying in daylight far from home loses aircraft to day fighters,
// squadron by squadron.
void Day_Fighter_Attacks(core::Game& game, int raid);

// The hit a day fighter's d100 asks for: kHitKindDestroying, kHitKindDamaging or 0 for none.
int Day_Fighter_Hit_Kind(int roll);

}  // namespace simulation
