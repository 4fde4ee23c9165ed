#include "simulation/raid_sighting.h"

#include "core/game.h"
#include "core/random.h"

namespace simulation {

namespace {

// Upper bounds of the size classes in aircraft, inclusive; the first band that holds a count wins.
constexpr int kSmallRaidLimit = 100;
constexpr int kSightingMediumRaidLimit = 200;
constexpr int kLargeRaidLimit = 400;
constexpr int kSightingLargestRaid = 3000;
// On a d6 above this a small raid looks medium and a medium one small.
constexpr int kSizeMistakenAbove = 3;

}  // namespace

std::optional<int> Perceived_Raid_Size(core::Game& game, int raid) {
    const bool mistaken = core::Roll(game, 6) > kSizeMistakenAbove;
    const int aircraft = game.Missions[raid].Aircraft;
    if (aircraft < 1 || aircraft > kSightingLargestRaid) return std::nullopt;
    if (aircraft <= kSmallRaidLimit) return mistaken ? kSizeMedium : kSizeSmall;
    if (aircraft <= kSightingMediumRaidLimit) return mistaken ? kSizeSmall : kSizeMedium;
    if (aircraft <= kLargeRaidLimit) return kSizeLarge;
    return kSizeVeryLarge;
}

}  // namespace simulation
