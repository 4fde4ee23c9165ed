#include "simulation/interception.h"

namespace simulation {

bool Interception_Check1(core::Game& /*game*/, int /*fighter*/, int /*raid*/) {
    // LATER: the distance limit, the doctrine and single-engine chances, identification,
    // jamming, the raid's radar quality and the home airfield's state, with the reason posted
    // when contact fails; no contact for now.
    return false;
}

void Interception_Check2(core::Game& /*game*/, int /*target*/, int /*attacker*/,
                         int /*attacker_unit*/) {
    // LATER: the attack report, each group's aircraft with forward guns picking a target group,
    // the speed test and the single attacks, the interception count and the perceived raid.
}

}  // namespace simulation
