// The codes of the scenario settings a campaign is set up with.
#pragma once

namespace core {

// Codes of the scenario settings.
inline constexpr int kLevelHistorical = 0;
inline constexpr int kDifficultyVeryEasy = 1, kDifficultyEasy = 2, kDifficultyHard = 3,
                     kDifficultyVeryHard = 4;
inline constexpr int kSetupRandom = 1, kSetupPlayerDirected = 2;
inline constexpr int kAvailabilityEarly = 1, kAvailabilityNone = 2;
inline constexpr int kCompositionPure = 1;

// Research category of He 219 production and the He 219 base type.
inline constexpr int kHe219Research = 8;
inline constexpr int kHe219BaseType = 12;

}  // namespace core
