// campaign_report [seeds [first seed]] [--csv] [--as-loaded] [--game-folder=...]: plays the
// starting scenario with the computer on both sides from each seed for the whole campaign, without
// a window, and writes what the campaigns measured as Markdown tables (or CSV) to standard output,
// with a progress line on standard error. By default 20 seeds from seed 1, with the scenario
// settings applied as a player's new campaign applies them. --as-loaded plays the file as it
// loads instead; --game-folder=<folder> reads the data files of another game folder than this
// build's (tables generated there by varnmoor_data_generator).
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "campaign_measure.h"
#include "report_tables.h"

namespace {

constexpr uint64_t kDefaultSeeds = 20;
constexpr uint64_t kDefaultFirstSeed = 1;
constexpr uint64_t kMostSeeds = 10000;
constexpr std::string_view kGameFolderOption = "--game-folder=";

struct Arguments {
    uint64_t seeds = kDefaultSeeds;
    uint64_t first_seed = kDefaultFirstSeed;
    bool csv = false;
    campaign_report::Start start = campaign_report::Start::With_Settings;
    std::string game_folder = VARNMOOR_GAME_DIR;
};

// A whole number of digits only, or false.
bool Read_Number(std::string_view text, uint64_t& value) {
    if (text.empty() || text.size() > 18) return false;
    uint64_t number = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        number = number * 10 + static_cast<uint64_t>(c - '0');
    }
    value = number;
    return true;
}

bool Read_Arguments(int argc, char** argv, Arguments& arguments) {
    std::vector<uint64_t> numbers;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        uint64_t number = 0;
        if (argument == "--csv") {
            arguments.csv = true;
        } else if (argument == "--as-loaded") {
            arguments.start = campaign_report::Start::As_Loaded;
        } else if (argument.starts_with(kGameFolderOption) &&
                   argument.size() > kGameFolderOption.size()) {
            arguments.game_folder = std::string(argument.substr(kGameFolderOption.size()));
        } else if (Read_Number(argument, number) && numbers.size() < 2) {
            numbers.push_back(number);
        } else {
            return false;
        }
    }
    if (!numbers.empty()) arguments.seeds = numbers[0];
    if (numbers.size() > 1) arguments.first_seed = numbers[1];
    return arguments.seeds >= 1 && arguments.seeds <= kMostSeeds;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    if (!Read_Arguments(argc, argv, arguments)) {
        std::fprintf(stderr,
                     "usage: campaign_report [seeds (1..%llu, default %llu) [first seed (default "
                     "%llu)]] [--csv] [--as-loaded] "
                     "[--game-folder=<folder with Data/>]\n",
                     static_cast<unsigned long long>(kMostSeeds),
                     static_cast<unsigned long long>(kDefaultSeeds),
                     static_cast<unsigned long long>(kDefaultFirstSeed));
        return 2;
    }
    std::vector<campaign_report::Campaign_Figures> campaigns;
    try {
        for (uint64_t n = 0; n < arguments.seeds; ++n) {
            const uint64_t seed = arguments.first_seed + n;
            const auto progress = [&](int week) {
                std::fprintf(stderr, "\rcampaign %llu of %llu (seed %llu), week %d  ",
                             static_cast<unsigned long long>(n + 1),
                             static_cast<unsigned long long>(arguments.seeds),
                             static_cast<unsigned long long>(seed), week);
                std::fflush(stderr);
            };
            campaigns.push_back(campaign_report::Play_Measured_Campaign(arguments.game_folder, seed,
                                                                        arguments.start, progress));
        }
        std::fprintf(stderr, "\n");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "\ncampaign_report: %s\n", e.what());
        return 1;
    }
    const std::string report = arguments.csv ? campaign_report::Csv_Report(campaigns)
                                             : campaign_report::Markdown_Report(campaigns);
    std::fputs(report.c_str(), stdout);
    return 0;
}
