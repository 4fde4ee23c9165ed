// How big a plotted British raid looks to the German side once its night fighters have met it.
#pragma once

#include <optional>

namespace core {
class Game;
}  // namespace core

namespace simulation {

// Size classes of a raid as the German side sees it.
inline constexpr int kSizeSmall = 1;
inline constexpr int kSizeMedium = 2;
inline constexpr int kSizeLarge = 3;
inline constexpr int kSizeVeryLarge = 4;

// The raid's size class as its contacts suggest: 1..4, or none; rolls a d6 into Dieroll.
std::optional<int> Perceived_Raid_Size(core::Game& game, int raid);

}  // namespace simulation
