#include "simulation/landing.h"

#include "core/sound_effects.h"

namespace simulation {

namespace {
constexpr int kLandingSound = 7;
}

void Land_Raid(core::Game& game, int /*slot*/) {
    // LATER: the landing losses by weather and damage, the aircraft back to their units and the
    // night's totals.
    core::Play_SFX(game, kLandingSound);
}

}  // namespace simulation
