#include "simulation/air_combat.h"

namespace simulation {

void Interception_Check3(core::Game& /*game*/, const Attack_Run& /*run*/) {}

Hit_Result Resolve_Hit(core::Game& /*game*/, int /*unit*/, int /*group*/, int /*kind*/) {
    return kHitNone;
}

}  // namespace simulation
