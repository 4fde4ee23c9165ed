// The campaign's score: victory points from the area destroyed, the penalty and bonus points and
// the British loss rate against its pivot, and the victory level they mean for the weeks played.
#pragma once

#include <cstdint>

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace campaign {

// The victory levels, from a decisive German victory to a decisive British one.
inline constexpr int kDecisiveGermanVictory = 0;
inline constexpr int kVictoryDraw = 3;
inline constexpr int kMinorBritishVictory = 4;
inline constexpr int kDecisiveBritishVictory = 6;

// The British loss rate, in percent, at which a week neither gains nor loses points.
inline constexpr double kLossRatePivot = 4.0;

// The most victory points the campaign keeps: the points are a 16-bit number, and a larger
// total is held at this value rather than stopping the game.
inline constexpr int kMostVictoryPoints = 32767;

// The victory points `state` earns now: the weighted acres destroyed (location 3 twice, location
// 31 three times, the AcresF locations one and a half times) over 10, rounded half to even, less
// the penalty points; the loss-rate adjustment (from week 2 twice the whole points of
// (4 - rate) x the weeks completed, gained below the pivot and lost above it; in week 1 the whole
// of 4 - rate gained, or of the rate itself lost); less the German bonus points. Worked out
// beyond 16 bits and held within 0..kMostVictoryPoints.
int Victory_Points_Of(const core::GameState& state);

// The victory level for `points_per_week`, the points over the weeks completed. Each bound
// belongs to the lower level: up to 22 level 0, 26 level 1, 30 level 2, 32 level 3, 36 level 4,
// 40 level 5, 8000 level 6. Above 8000, or below -2000, `previous` stays (never below 0).
int Victory_Level_Of(double points_per_week, int previous);

// Recomputes Victory_Points and Victory_Level. In week 1 (or before) the level is a draw.
void Victory_Status(core::Game& game);

// The points earned other than by plain area destruction: Victory_Points less the whole part of
// a tenth of Area_Destroyed.
double Net_Victory_Points(const core::GameState& state);

}  // namespace campaign
