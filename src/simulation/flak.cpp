#include "simulation/flak.h"

namespace simulation {

void Check_Flak_Route(core::Game& /*game*/, int /*raid*/) {
    // LATER: each city with flak within 28.8 map units of the raid, not its target, fires at it
    // through Flak_Results.
}

void Flak_Results(core::Game& /*game*/, int /*raid*/, int /*location*/) {
    // LATER: the rolls of the location's flak against each squadron's aircraft, hits resolved and
    // assessed as cause 1, and the report of aircraft shot down and damaged.
}

}  // namespace simulation
