// The campaign chart beside the mission results: where each week's statistics stand, the lines,
// tags and markers drawn over the chart's background, and the targets a week's marker names.
#pragma once

#include <string>

#include "core/results_display.h"

namespace core {
struct GameState;
}

namespace panels {

// The chart's geometry: week i's centre line stands at 117 + 15 i; y 397 is zero and y 52 the
// top, 17.25 scale steps of 20 pixels above it.
inline constexpr int kChartZeroY = 397;
inline constexpr int kChartTopY = 52;
inline constexpr int kFirstColumnX = 125;
inline constexpr int kProjectionX = 777;
inline constexpr int kProjectionMarkerLeft = 770;
constexpr int Week_X(int week) {
    return 117 + 15 * week;
}

// The series of the chart.
inline constexpr int kSeriesAcres = 0, kSeriesSorties = 1, kSeriesAverageLoss = 2,
                     kSeriesVictoryPoints = 3, kSeriesNightLoss = 4, kSeriesProjection = 6,
                     kSeriesTrend = 7;

// The chart y of a statistic of week `week` (0..44): series 0..4 from Campaign_Weeks, 6 the
// victory level projected to week 44 from the average so far, 7 the last week's change carried
// to week 44; held within 52..397. Any other series stands at the zero line.
double BarHeight(const core::GameState& state, int week, int series);

// The chart of a full showing, for weeks 1..Current_Week - 1. Empty before week 2.
core::Campaign_Chart Campaign_Chart_Of(const core::GameState& state);

// The tool tip of week `week`'s bomb marker: the names of its raid targets joined by ", ", or
// empty when its first entry names no target. Only 1..100 name a location.
std::string Week_Targets_Text(const core::GameState& state, int week);

}  // namespace panels
