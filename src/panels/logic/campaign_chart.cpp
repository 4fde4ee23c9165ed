#include "panels/logic/campaign_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/numbers.h"
#include "core/state.h"
#include "core/text.h"

namespace panels {

namespace {

using core::Chart_Label;
using core::Chart_Stroke;
using core::rgb_number;

// The lines in the order they are drawn (later lines cover earlier ones), each with its tag.
struct Series_Look {
    int series;
    int32_t line_colour;
    int tag;
    int32_t tag_colour;
    int tag_left;
    int leader_to;
};
constexpr Series_Look kSeriesLooks[] = {
    {kSeriesSorties, rgb_number(33, 33, 255), 0, rgb_number(166, 166, 255), 3, 17},
    {kSeriesNightLoss, rgb_number(128, 0, 0), 5, rgb_number(255, 176, 176), 33, 47},
    {kSeriesAverageLoss, rgb_number(251, 49, 49), 1, rgb_number(255, 176, 176), 33, 47},
    {kSeriesAcres, rgb_number(255, 120, 0), 2, rgb_number(255, 182, 147), 63, 77},
    {kSeriesVictoryPoints, rgb_number(80, 80, 80), 4, rgb_number(230, 230, 230), 93, 122},
};
const Series_Look& look_of(int series) {
    return *std::find_if(std::begin(kSeriesLooks), std::end(kSeriesLooks),
                         [series](const Series_Look& l) { return l.series == series; });
}
// The leaders are drawn in this order, the yellow dots in the other.
constexpr int kLeaderOrder[] = {kSeriesSorties, kSeriesAverageLoss, kSeriesAcres,
                                kSeriesVictoryPoints, kSeriesNightLoss};
constexpr int kDotOrder[] = {kSeriesAcres, kSeriesSorties, kSeriesAverageLoss, kSeriesNightLoss};

constexpr int32_t kBlackInk = 0;
constexpr int32_t kChartYellow = rgb_number(255, 255, 0);
constexpr int32_t kChartRed = rgb_number(255, 0, 0);
constexpr int32_t kChartGreen = rgb_number(0, 192, 0);

// The two loss rates' tags share a column; a tag of one line is this high.
constexpr int kLossTagHeight = 11;

// The illumination row and the die-roll slots of the legend.
constexpr int kIlluminationTop = 32;
constexpr int kDieRollLeft = 755;
constexpr int kDieRollTops[] = {424, 439};

double clamp_height(double y) {
    return std::clamp(y, static_cast<double>(kChartTopY), static_cast<double>(kChartZeroY));
}

// Statistics of a week read for the chart; a week outside 0..44 reads as nothing.
const core::Week_Stats& week_stats(const core::GameState& state, int week) {
    static const core::Week_Stats kNone{};
    return core::kCampaignWeeks.contains(week) || week == 0 ? state.Campaign_Weeks[week] : kNone;
}

std::string tag_text(const core::Week_Stats& w, int series) {
    switch (series) {
        case kSeriesSorties:
            return core::Number_Text(w.Sorties) + " sorties";
        // Loss rates with a digit before the point and their tenths: "0.0%", "0.5%", "12.0%".
        case kSeriesNightLoss:
            return core::Format(w.Night_Loss_Rate, "0.0") + "%";
        case kSeriesAverageLoss:
            return core::Format(w.British_Loss_Rate, "0.0") + "%";
        case kSeriesAcres:
            return core::Number_Text(w.Area_Destroyed) + " acres";
        default:
            return core::Number_Text(w.Victory_Points) + " Points";
    }
}

// The average of the die rolls with its tenths ("3.0", "3.5"), or " 0" before any was rolled.
std::string die_roll_average(int total, int count) {
    if (total > 0 && count > 0) {
        return core::Format(static_cast<double>(total) / static_cast<double>(count), "0.0");
    }
    return " 0";
}

Chart_Stroke line(double x1, double y1, double x2, double y2, int width, int32_t colour) {
    return {Chart_Stroke::Kind::Line, x1, y1, x2, y2, width, colour};
}
Chart_Stroke dot(double x, double y, int32_t fill) {
    return {Chart_Stroke::Kind::Dot, x, y, x, y, 1, fill};
}

int whole_rounded(double value) {
    return static_cast<int>(core::Round_Half_Even(value));
}

// The loss rates' tags stand in one column: when the rates are so close that one tag would
// cover the other, each moves half the way apart, the higher rate's upwards (tonight's above on
// a tie). A tag moves a few pixels at most, which keeps both on the chart.
void separate_loss_tags(std::vector<Chart_Label>& tags) {
    const auto find = [&tags](int series) {
        const int index = look_of(series).tag;
        return std::find_if(tags.begin(), tags.end(),
                            [index](const Chart_Label& t) { return t.index == index; });
    };
    const auto night = find(kSeriesNightLoss), average = find(kSeriesAverageLoss);
    if (night == tags.end() || average == tags.end()) return;
    Chart_Label& upper = average->top < night->top ? *average : *night;
    Chart_Label& lower = &upper == &*night ? *average : *night;
    const int overlap = kLossTagHeight - (lower.top - upper.top);
    if (overlap <= 0) return;
    upper.top -= overlap / 2;
    lower.top += overlap - overlap / 2;
}

}  // namespace

double BarHeight(const core::GameState& state, int week, int series) {
    const core::Week_Stats& w = week_stats(state, week);
    switch (series) {
        case kSeriesAcres:
            return clamp_height(kChartZeroY - (20.0 / 1000.0) * w.Area_Destroyed);
        case kSeriesSorties:
            return clamp_height(kChartZeroY - (20.0 / 100.0) * w.Sorties);
        case kSeriesAverageLoss:
            return clamp_height(static_cast<float>(kChartZeroY) - 20.0f * w.British_Loss_Rate);
        case kSeriesVictoryPoints:
            return clamp_height(kChartZeroY - (20.0 / 100.0) * w.Victory_Points);
        case kSeriesNightLoss:
            return clamp_height(static_cast<float>(kChartZeroY) - 20.0f * w.Night_Loss_Rate);
        case kSeriesProjection: {
            if (state.Current_Week == 0) return kChartZeroY;
            const double projected =
                std::floor(static_cast<double>(state.Victory_Points) / state.Current_Week * 44.0);
            return clamp_height(kChartZeroY - (20.0 / 100.0) * projected);
        }
        case kSeriesTrend: {
            // In 32 bits: a large weekly change carried over many weeks passes 16 bits.
            const int32_t v1 = week_stats(state, state.Current_Week - 1).Victory_Points;
            const int32_t v2 = week_stats(state, state.Current_Week - 2).Victory_Points;
            const int32_t trend = v1 + (v1 - v2) * (43 - int32_t{state.Current_Week});
            return clamp_height(kChartZeroY - (20.0 / 100.0) * trend);
        }
        default:
            return kChartZeroY;
    }
}

core::Campaign_Chart Campaign_Chart_Of(const core::GameState& state) {
    core::Campaign_Chart chart;
    if (state.Current_Week < 2) return chart;
    const int latest = std::min<int>(state.Current_Week - 1, core::kCampaignWeeks.last);

    for (int i = 1; i <= latest; ++i) {
        const core::Week_Stats& w = state.Campaign_Weeks[i];
        const double x = Week_X(i);
        chart.illumination.push_back(
            {i, Week_X(i) - 8, kIlluminationTop, core::Str(w.Illumination), std::nullopt});
        for (const Series_Look& look : kSeriesLooks) {
            const double y = BarHeight(state, i, look.series);
            const double from_x = i == 1 ? kFirstColumnX : Week_X(i - 1);
            const double from_y = i == 1 ? y : BarHeight(state, i - 1, look.series);
            chart.strokes.push_back(
                line(from_x, core::Round_Half_Even(from_y), x, y, 3, look.line_colour));
            if (i == latest) {
                chart.tags.push_back({look.tag, look.tag_left, whole_rounded(y - 5),
                                      tag_text(w, look.series), look.tag_colour});
            }
        }
        if (i == latest) {
            for (int series : kLeaderOrder) {
                const double y = BarHeight(state, i, series);
                chart.strokes.push_back(line(x, y, look_of(series).leader_to, y, 1, kBlackInk));
            }
            for (int series : kDotOrder)
                chart.strokes.push_back(dot(x, BarHeight(state, i, series), kChartYellow));
        }
        chart.bombs.push_back(
            {i, Week_X(i) - 7, whole_rounded(BarHeight(state, i, kSeriesVictoryPoints) - 12)});
    }
    separate_loss_tags(chart.tags);

    if (state.Current_Week <= 42) {
        const double projected = BarHeight(state, 0, kSeriesProjection);
        chart.projection =
            core::Chart_Marker{0, kProjectionMarkerLeft, whole_rounded(projected - 11)};
        if (state.Current_Week > 2) {
            const double trend = BarHeight(state, 0, kSeriesTrend);
            chart.strokes.push_back(line(Week_X(latest),
                                         BarHeight(state, latest, kSeriesVictoryPoints),
                                         kProjectionX, trend, 1, kBlackInk));
            chart.strokes.push_back(
                dot(kProjectionX, trend, trend >= projected ? kChartRed : kChartGreen));
        }
    } else {
        chart.park_projection = true;
    }

    chart.die_rolls[0] = {
        0, kDieRollLeft, kDieRollTops[0],
        die_roll_average(state.Main_Force_Roll_Total, state.Main_Force_Roll_Count), std::nullopt};
    chart.die_rolls[1] = {
        1, kDieRollLeft, kDieRollTops[1],
        die_roll_average(state.Other_Raid_Roll_Total, state.Other_Raid_Roll_Count), std::nullopt};
    return chart;
}

std::string Week_Targets_Text(const core::GameState& state, int week) {
    if (!core::kCampaignWeeks.contains(week) && week != 0) return {};
    const core::Week_Stats& w = state.Campaign_Weeks[week];
    const auto name_of = [&state](int target) -> std::string {
        return core::Trim(state.Targets[target].Name.str());
    };
    const auto names = [](int target) { return core::kLocations.contains(target); };
    if (!names(w.Raid_Targets[1])) return {};
    std::string text = name_of(w.Raid_Targets[1]);
    for (int k : {2, 3}) {
        if (names(w.Raid_Targets[k])) text += ", " + name_of(w.Raid_Targets[k]);
    }
    return text;
}

}  // namespace panels
