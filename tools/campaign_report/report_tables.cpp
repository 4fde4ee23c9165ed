#include "report_tables.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <limits>
#include <string_view>

#include "core/numbers.h"

namespace campaign_report {

namespace {

constexpr double kPercent = 100;
constexpr int kVictoryLevels = 7;

// The bands of the distributions: each holds the values above the previous band's bound up to
// and including its own.
struct Band {
    double upper;
    const char* label;
};
constexpr double kNoBound = std::numeric_limits<double>::infinity();
constexpr Band kRaidSizeBands[] = {
    {49, "1-49"},     {99, "50-99"},    {199, "100-199"},          {299, "200-299"},
    {499, "300-499"}, {699, "500-699"}, {kNoBound, "700 or more"},
};
constexpr Band kNightRateBands[] = {
    {2, "up to 2%"},         {4, "2-4%"}, {6, "4-6%"}, {8, "6-8%"}, {12, "8-12%"}, {15, "12-15%"},
    {kNoBound, "above 15%"},
};

std::string Whole(long value) {
    return std::to_string(value);
}

std::string One_Decimal(double value) {
    return core::Format(value, "0.0");
}

// One decimal, or none for a whole number.
std::string Decimal(double value) {
    if (value == static_cast<double>(static_cast<long>(value))) {
        return Whole(static_cast<long>(value));
    }
    return One_Decimal(value);
}

std::string Percent(double value) {
    return One_Decimal(value) + "%";
}

double Share(double part, double whole) {
    return whole > 0 ? part * kPercent / whole : 0.0;
}

// "n (p%)": a count and its share of `whole`.
std::string Count_And_Share(int part, int whole) {
    return Whole(part) + " (" + Percent(Share(part, whole)) + ")";
}

void Add_Night(Summary& summary, const Night_Figures& night) {
    ++summary.weeks;
    summary.sorties += night.sorties;
    summary.losses += night.losses;
    summary.written_off += night.written_off;
    summary.raids += night.raids;
    summary.bombers_ready += night.bombers_ready;
    summary.squadrons_committed += night.squadrons_committed;
    summary.main_force_raids.insert(summary.main_force_raids.end(), night.main_force_raids.begin(),
                                    night.main_force_raids.end());
    if (std::any_of(night.main_force_raids.begin(), night.main_force_raids.end(),
                    [](int aircraft) { return aircraft >= kLargeRaid; })) {
        ++summary.weeks_with_large_raid;
    }
    if (night.sorties <= 0) return;
    ++summary.weeks_with_raids;
    ++summary.nights;
    const double rate = night.loss_rate();
    for (std::size_t i = 0; i < std::size(kNightRateMarks); ++i) {
        if (rate > kNightRateMarks[i]) ++summary.nights_above[i];
    }
    summary.worst_night = std::max(summary.worst_night, rate);
}

void Add_Campaign(Summary& summary, const Campaign_Figures& campaign) {
    ++summary.campaigns;
    for (const Night_Figures& night : campaign.nights) Add_Night(summary, night);
    summary.acres += campaign.acres_destroyed;
    summary.german += campaign.german;
    summary.victory_points.push_back(campaign.victory_points);
    summary.victory_levels.push_back(campaign.victory_level);
}

Summary Empty_Summary(std::string label) {
    Summary summary;
    summary.label = std::move(label);
    summary.nights_above.assign(std::size(kNightRateMarks), 0);
    return summary;
}

std::vector<Summary> Rows_Of(const std::vector<Campaign_Figures>& campaigns) {
    std::vector<Summary> rows;
    for (const Campaign_Figures& campaign : campaigns) rows.push_back(Summary_Of(campaign));
    rows.push_back(Summary_Of(campaigns));
    return rows;
}

// A Markdown table row of `cells`.
std::string Row(const std::vector<std::string>& cells) {
    std::string line = "|";
    for (const std::string& cell : cells) line += " " + cell + " |";
    return line + "\n";
}

std::string Table_Head(const std::vector<std::string>& headings) {
    std::string rule = "|";
    for (std::size_t i = 0; i < headings.size(); ++i) rule += "---|";
    return Row(headings) + rule + "\n";
}

// The campaign's victory points or level: its own, or over all campaigns the median.
std::string Median_Text(const Summary& row, const std::vector<int>& values) {
    return row.campaigns == 1 ? Whole(values.front()) : "median " + Decimal(Median(values));
}

std::string British_Losses_Table(const std::vector<Summary>& rows) {
    std::string text =
        Table_Head({"Seed", "Sorties", "Losses", "Flak", "Night fighters", "Day fighters",
                    "Landing", "Other", "Loss rate", "Nights flown", "Nights above 8%", "above 12%",
                    "above 15%", "Worst night", "Written off"});
    for (const Summary& row : rows) {
        const int total = row.losses.total();
        text += Row({row.label, Whole(row.sorties), Whole(total),
                     Count_And_Share(row.losses.flak, total),
                     Count_And_Share(row.losses.night_fighters, total),
                     Count_And_Share(row.losses.day_fighters, total),
                     Count_And_Share(row.losses.landing, total),
                     Count_And_Share(row.losses.other, total), Percent(row.loss_rate()),
                     Whole(row.nights), Whole(row.nights_above[0]), Whole(row.nights_above[1]),
                     Whole(row.nights_above[2]), Percent(row.worst_night), Whole(row.written_off)});
    }
    return text;
}

std::string Raids_Table(const std::vector<Summary>& rows) {
    std::string text = Table_Head(
        {"Seed", "Weeks with raids", "Raids a week", "Main Force raids", "Median size", "Largest",
         "Weeks with 300+", "Bombers ready", "Squadrons committed", "Acres", "German losses",
         "to RAF night fighters", "to gunners", "landing", "other", "Victory points", "Level"});
    for (const Summary& row : rows) {
        const double weeks = row.weeks > 0 ? row.weeks : 1;
        text += Row(
            {row.label, Whole(row.weeks_with_raids), One_Decimal(row.raids_per_week()),
             Whole(static_cast<long>(row.main_force_raids.size())),
             Decimal(row.main_force_median()), Whole(row.main_force_largest()),
             Whole(row.weeks_with_large_raid), Whole(static_cast<long>(row.bombers_ready / weeks)),
             One_Decimal(static_cast<double>(row.squadrons_committed) / weeks), Whole(row.acres),
             Whole(row.german.total()), Whole(row.german.british_night_fighters),
             Whole(row.german.bomber_fire), Whole(row.german.landing), Whole(row.german.other),
             Median_Text(row, row.victory_points), Median_Text(row, row.victory_levels)});
    }
    return text;
}

template <class T>
std::string Distribution_Table(std::string_view heading, const std::vector<T>& values,
                               const Band (&bands)[7]) {
    std::vector<int> counts(std::size(bands), 0);
    for (T value : values) {
        for (std::size_t i = 0; i < std::size(bands); ++i) {
            if (static_cast<double>(value) <= bands[i].upper) {
                ++counts[i];
                break;
            }
        }
    }
    const int total = static_cast<int>(values.size());
    std::string text = Table_Head({std::string(heading), "Count", "Share"});
    for (std::size_t i = 0; i < std::size(bands); ++i) {
        text += Row({bands[i].label, Whole(counts[i]), Percent(Share(counts[i], total))});
    }
    return text;
}

std::string Victory_Table(const std::vector<Campaign_Figures>& campaigns) {
    std::string text = Table_Head({"Level", "Campaigns"});
    for (int level = 0; level < kVictoryLevels; ++level) {
        const auto count =
            std::count_if(campaigns.begin(), campaigns.end(),
                          [&](const Campaign_Figures& c) { return c.victory_level == level; });
        text += Row({Whole(level) + " " + Victory_Caption(level), Whole(count)});
    }
    return text;
}

}  // namespace

double Summary::loss_rate() const {
    return Share(losses.total(), sorties);
}

double Summary::raids_per_week() const {
    return weeks > 0 ? static_cast<double>(raids) / weeks : 0.0;
}

double Summary::main_force_median() const {
    return Median(main_force_raids);
}

int Summary::main_force_largest() const {
    return main_force_raids.empty()
               ? 0
               : *std::max_element(main_force_raids.begin(), main_force_raids.end());
}

double Median(std::vector<int> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    if (values.size() % 2 == 1) return values[middle];
    return (values[middle - 1] + values[middle]) / 2.0;
}

Summary Summary_Of(const Campaign_Figures& campaign) {
    Summary summary = Empty_Summary(Whole(static_cast<long>(campaign.seed)));
    Add_Campaign(summary, campaign);
    return summary;
}

Summary Summary_Of(const std::vector<Campaign_Figures>& campaigns) {
    Summary summary = Empty_Summary("All");
    for (const Campaign_Figures& campaign : campaigns) Add_Campaign(summary, campaign);
    return summary;
}

std::string Markdown_Report(const std::vector<Campaign_Figures>& campaigns) {
    const std::vector<Summary> rows = Rows_Of(campaigns);
    const Summary& all = rows.back();
    std::vector<double> night_rates;
    for (const Campaign_Figures& campaign : campaigns) {
        for (const Night_Figures& night : campaign.nights) {
            if (night.sorties > 0) night_rates.push_back(night.loss_rate());
        }
    }
    return "British sorties and losses (losses by the cause the night's tallies book; the loss "
           "rate is losses per sortie; written-off aircraft are not losses):\n\n" +
           British_Losses_Table(rows) +
           "\nRaids and results (bombers ready and squadrons committed are means over the "
           "weeks, as the computer's planning ends):\n\n" +
           Raids_Table(rows) + "\nMain Force raids by aircraft, all seeds:\n\n" +
           Distribution_Table("Aircraft", all.main_force_raids, kRaidSizeBands) +
           "\nSingle nights by loss rate, all seeds:\n\n" +
           Distribution_Table("Loss rate", night_rates, kNightRateBands) +
           "\nFinal victory levels:\n\n" + Victory_Table(campaigns);
}

std::string Csv_Report(const std::vector<Campaign_Figures>& campaigns) {
    std::string text =
        "seed,weeks,weeks_with_raids,sorties,losses,flak,night_fighters,day_fighters,landing,"
        "other,loss_rate,nights,nights_above_8,nights_above_12,nights_above_15,worst_night,"
        "written_off,raids,raids_per_week,main_force_raids,main_force_median,main_force_largest,"
        "weeks_with_300,bombers_ready_mean,squadrons_committed_mean,acres,german_losses,"
        "german_to_raf_night_fighters,german_to_gunners,german_landing,german_other,"
        "victory_points,victory_level\n";
    const auto number = [](double value) { return core::Format(value, "0.00"); };
    for (const Summary& row : Rows_Of(campaigns)) {
        const double weeks = row.weeks > 0 ? row.weeks : 1;
        const bool all = row.campaigns != 1;
        const std::vector<std::string> cells = {
            all ? "all" : row.label,
            Whole(row.weeks),
            Whole(row.weeks_with_raids),
            Whole(row.sorties),
            Whole(row.losses.total()),
            Whole(row.losses.flak),
            Whole(row.losses.night_fighters),
            Whole(row.losses.day_fighters),
            Whole(row.losses.landing),
            Whole(row.losses.other),
            number(row.loss_rate()),
            Whole(row.nights),
            Whole(row.nights_above[0]),
            Whole(row.nights_above[1]),
            Whole(row.nights_above[2]),
            number(row.worst_night),
            Whole(row.written_off),
            Whole(row.raids),
            number(row.raids_per_week()),
            Whole(static_cast<long>(row.main_force_raids.size())),
            number(row.main_force_median()),
            Whole(row.main_force_largest()),
            Whole(row.weeks_with_large_raid),
            number(static_cast<double>(row.bombers_ready) / weeks),
            number(static_cast<double>(row.squadrons_committed) / weeks),
            Whole(row.acres),
            Whole(row.german.total()),
            Whole(row.german.british_night_fighters),
            Whole(row.german.bomber_fire),
            Whole(row.german.landing),
            Whole(row.german.other),
            number(Median(row.victory_points)),
            number(Median(row.victory_levels)),
        };
        std::string line;
        for (const std::string& cell : cells) line += (line.empty() ? "" : ",") + cell;
        text += line + "\n";
    }
    return text;
}

}  // namespace campaign_report
