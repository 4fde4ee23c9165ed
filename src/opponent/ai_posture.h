// The computer's posture and the British raid budget, chosen from the force levels each turn.
#pragma once

#include <optional>
#include <string_view>

namespace core {
class Game;
}

namespace opponent {

// Codes of AI_Posture.
inline constexpr int kCareful = 0;
inline constexpr int kModerate = 1;
inline constexpr int kAggressive = 2;

// "CAREFUL", "MODERATE" or "AGGRESSIVE"; empty for another code.
std::string_view Posture_Word(int posture);

// The British posture by BForces: 0..30 careful, 31..45 moderate, 46..100 aggressive; none
// outside 0..100 (the posture stays as it was).
std::optional<int> British_Posture(int bforces);
// The German posture by GForces: 0..30 careful, 31..40 moderate, 41..100 aggressive; none
// outside 0..100.
std::optional<int> German_Posture(int gforces);
// The British raid points a d8 gives under `posture`.
int Raid_Points_Of(int posture, int d8);

// Step 5 of the turn for the side in AI_Side. British: a d8 into Dieroll, the posture and the
// raid points by BForces (both unchanged when it is out of range), then the points paid from
// the British command points; a budget the side cannot pay becomes the points it held and its
// points 0. German: the posture by GForces, no die, and no raid points.
void Choose_Posture(core::Game& game);

}  // namespace opponent
