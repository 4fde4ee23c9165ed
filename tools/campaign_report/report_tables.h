// The campaign report's figures summed per seed and over all seeds, and written as Markdown
// tables or as CSV.
#pragma once

#include <string>
#include <vector>

#include "campaign_measure.h"

namespace campaign_report {

// The single nights' loss rates the report counts the nights above, in percent.
inline constexpr double kNightRateMarks[] = {8, 12, 15};
// The Main Force raid of several hundred aircraft.
inline constexpr int kLargeRaid = 300;

// One campaign's figures, or all campaigns' together.
struct Summary {
    // The seed, or "All".
    std::string label;
    int campaigns = 0;
    int weeks = 0;
    int weeks_with_raids = 0;
    int sorties = 0;
    British_Losses losses;
    int written_off = 0;
    // Nights with sorties, those whose loss rate is above each of kNightRateMarks, the worst.
    int nights = 0;
    std::vector<int> nights_above;
    double worst_night = 0;
    int raids = 0;
    std::vector<int> main_force_raids;
    // Weeks in which a Main Force raid of kLargeRaid aircraft or more flew.
    int weeks_with_large_raid = 0;
    // Over the weeks: bombers ready and squadrons committed as the planning ended.
    long bombers_ready = 0;
    long squadrons_committed = 0;
    long acres = 0;
    German_Losses german;
    // Per campaign; over all campaigns the medians are shown.
    std::vector<int> victory_points;
    std::vector<int> victory_levels;

    double loss_rate() const;
    double raids_per_week() const;
    double main_force_median() const;
    int main_force_largest() const;
};

Summary Summary_Of(const Campaign_Figures& campaign);
// All campaigns together, labelled "All".
Summary Summary_Of(const std::vector<Campaign_Figures>& campaigns);

// The median of `values`: the middle one, or the mean of the two middle ones; 0 for none.
double Median(std::vector<int> values);

// The report as Markdown tables: British losses, raids and results per seed with the whole
// beneath, then the distributions of the Main Force raid sizes, the single nights' loss rates
// and the final victory levels.
std::string Markdown_Report(const std::vector<Campaign_Figures>& campaigns);

// The report as CSV: a header line, one line per seed and a last line "all".
std::string Csv_Report(const std::vector<Campaign_Figures>& campaigns);

}  // namespace campaign_report
