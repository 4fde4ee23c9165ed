// A campaign's weather from seeded random numbers: every week's and every night's values stay in
// their ranges for many seeds, and one seed's 44 weeks are compared with the stored sequence.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/game.h"
#include "simulation/weather.h"

namespace simulation {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace fs = std::filesystem;

// The month of week `week`'s night: 1 August plus 7 days a week, February of 28 days.
std::string month_of_week(int week) {
    struct Month {
        const char* name;
        int days;
    };
    constexpr std::array<Month, 10> kMonths = {{{"Aug", 31},
                                                {"Sep", 30},
                                                {"Oct", 31},
                                                {"Nov", 30},
                                                {"Dec", 31},
                                                {"Jan", 31},
                                                {"Feb", 28},
                                                {"Mar", 31},
                                                {"Apr", 30},
                                                {"May", 31}}};
    int day = 7 * (week - 1);
    for (const Month& month : kMonths) {
        if (day < month.days) return month.name;
        day -= month.days;
    }
    return "Jun";
}

std::string values(const core::GameState& s) {
    std::ostringstream line;
    line << s.High_Clouds << ',' << s.Low_Clouds << ',' << s.Illumination << ','
         << s.Bombing_Weather << ',' << s.Landing_Conditions;
    return line.str();
}

void expect_in_range(const core::GameState& s) {
    EXPECT_TRUE(core::kCloudCovers.contains(s.High_Clouds)) << s.High_Clouds;
    EXPECT_TRUE(core::kCloudCovers.contains(s.Low_Clouds)) << s.Low_Clouds;
    EXPECT_TRUE(core::kMoonPhases.contains(s.Moon_Phase)) << s.Moon_Phase;
    EXPECT_TRUE(s.Illumination >= 0 && s.Illumination <= 100 && s.Illumination % 10 == 0)
        << s.Illumination;
    EXPECT_TRUE(s.Bombing_Weather >= 40 && s.Bombing_Weather <= 100) << s.Bombing_Weather;
    EXPECT_TRUE(s.Landing_Conditions == "Very Good" || s.Landing_Conditions == "Good" ||
                s.Landing_Conditions == "Poor" || s.Landing_Conditions == "Very Poor")
        << s.Landing_Conditions;
}

// The weeks of a campaign from a new game's moon, each week's weather then its night's change;
// one line a week.
std::string run_campaign(uint64_t seed) {
    core::GameConfig config;
    config.seed = seed;
    core::Game game{config};
    game.Game_Mode = core::kModeComputer;
    game.Moon_Phase = 1;
    std::string sequence =
        "week,month,sunrise,sunset,night_pulses,sunset_pulse,moon,"
        "week_high,week_low,week_illumination,week_bombing,week_landing,"
        "night_high,night_low,night_illumination,night_bombing,night_landing\n";
    for (int week : core::kCampaignWeeks) {
        SCOPED_TRACE("week " + std::to_string(week));
        game.Current_Week = static_cast<int16_t>(week);
        game.Game_Month = month_of_week(week);
        Set_Sun_Times(game);
        expect_in_range(game.state());
        std::ostringstream line;
        line << week << ',' << game.Game_Month << ',' << game.Sunrise_Time << ','
             << game.Sunset_Time << ',' << game.Night_Pulses << ',' << game.Sunset_Pulse << ','
             << game.Moon_Phase << ',' << values(game.state());
        Change_Weather(game);
        expect_in_range(game.state());
        line << ',' << values(game.state()) << '\n';
        sequence += line.str();
    }
    return sequence;
}

TEST(SeededWeather, EveryValueStaysInItsRangeForTwentySeeds) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        run_campaign(seed);
    }
}

TEST(SeededWeather, MonthsOfTheCampaignWeeks) {
    EXPECT_EQ(month_of_week(1), "Aug");
    EXPECT_EQ(month_of_week(14), "Oct");
    EXPECT_EQ(month_of_week(15), "Nov");
    EXPECT_EQ(month_of_week(23), "Jan");
    EXPECT_EQ(month_of_week(40), "May");
    EXPECT_EQ(month_of_week(44), "May");
}

// Set VARNMOOR_UPDATE_SNAPSHOTS=1 to store the sequence made now (after looking at its change).
TEST(SeededWeather, OneSeedsCampaignMatchesTheStoredSequence) {
    const std::string sequence = run_campaign(7);
    const fs::path stored = fs::path(VARNMOOR_TEST_DATA) / "weather" / "seed_7_campaign.csv";
    const char* update = std::getenv("VARNMOOR_UPDATE_SNAPSHOTS");
    if (update && std::string(update) == "1") {
        fs::create_directories(stored.parent_path());
        std::ofstream(stored, std::ios::binary) << sequence;
        GTEST_SKIP() << "stored " << stored;
    }
    std::ifstream in(stored, std::ios::binary);
    ASSERT_TRUE(in) << "no stored sequence at " << stored
                    << "; run with VARNMOOR_UPDATE_SNAPSHOTS=1 to make it";
    std::ostringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(sequence, expected.str());
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace simulation
