#include "campaign/victory.h"

#include <algorithm>

#include "campaign/victory_bands.h"
#include "core/game.h"
#include "core/numbers.h"

namespace campaign {

namespace {

// The band of each level above the lowest: a level holds the ratios above its lower bound up to
// and including its upper bound.
struct Level_Band {
    double upper;
    int level;
};
constexpr Level_Band kLevelBands[] = {
    {kVictoryLevelBounds[0], 0},
    {kVictoryLevelBounds[1], 1},
    {kVictoryLevelBounds[2], 2},
    {kVictoryLevelBounds[3], 3},
    {kVictoryLevelBounds[4], 4},
    {kVictoryLevelBounds[5], 5},
    {8000, 6},
};
constexpr double kLowestRatio = -2000;

// The loss-rate adjustment of the points: `rate` in percent, held as the single it is stored in
// and worked in double, so that 3.9 (3.9000001) gives no gain over ten weeks.
double Loss_Rate_Adjustment(float stored_rate, int week) {
    const double rate = static_cast<double>(stored_rate);
    const bool at_or_below_pivot = rate >= 0 && rate <= kLossRatePivot;
    if (week >= 2) {
        const double weeks_completed = week - 1;
        if (at_or_below_pivot) return 2 * core::Int((kLossRatePivot - rate) * weeks_completed);
        return -2 * core::Int((rate - kLossRatePivot) * weeks_completed);
    }
    // In the first week the whole loss rate counts against the British, not its excess.
    if (at_or_below_pivot) return core::Int(kLossRatePivot - rate);
    return -core::Int(rate);
}

}  // namespace

int Victory_Points_Of(const core::GameState& state) {
    // The whole acre totals are added beyond 32 bits so that no total can wrap; half of AcresF
    // joins them in floating point.
    const double weighted_acres =
        static_cast<double>(static_cast<int64_t>(state.Target3_Acres) + state.Area_Destroyed +
                            2 * static_cast<int64_t>(state.Target31_Acres)) +
        0.5 * state.AcresF;
    double points = core::Round_Half_Even(weighted_acres / 10) - state.Penalty_Points;
    points += Loss_Rate_Adjustment(state.British_Loss_Rate, state.Current_Week);
    if (state.German_Bonus_Points > 0) points -= state.German_Bonus_Points;
    return core::to_whole<int>(points, 0, kMostVictoryPoints);
}

int Victory_Level_Of(double points_per_week, int previous) {
    int level = previous;
    if (points_per_week >= kLowestRatio) {
        for (const Level_Band& band : kLevelBands) {
            if (points_per_week <= band.upper) {
                level = band.level;
                break;
            }
        }
    }
    return std::max(level, kDecisiveGermanVictory);
}

void Victory_Status(core::Game& game) {
    game.Victory_Points = static_cast<int16_t>(Victory_Points_Of(game));
    if (game.Current_Week <= 1) {
        game.Victory_Level = kVictoryDraw;
        return;
    }
    const double points_per_week =
        static_cast<double>(game.Victory_Points) / (game.Current_Week - 1);
    game.Victory_Level =
        static_cast<int16_t>(Victory_Level_Of(points_per_week, game.Victory_Level));
}

double Net_Victory_Points(const core::GameState& state) {
    return state.Victory_Points - core::Int(static_cast<double>(state.Area_Destroyed) / 10);
}

}  // namespace campaign
