// The weather: the weekly sun table and moon, the cloud tables by month, illumination, landing
// and bombing conditions with their ratings, the nightly weather report to the byte, the weather
// display by day and by night, and the weather message that only the host sends.
#include "simulation/weather.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "night_fixture.h"
#include "replacing_loop.h"

namespace simulation {
namespace {
namespace VARNMOOR_UNITY_ID {

using core::kBroken;
using core::kClear;
using core::kOvercast;
using core::kScattered;
using testing_util::message;
using testing_util::NightTest;

class WeatherTest : public NightTest {
protected:
    void set_weather(const char* month, int moon, int high, int low, int illumination) {
        game.Game_Month = month;
        game.Moon_Phase = static_cast<int16_t>(moon);
        game.High_Clouds = static_cast<int16_t>(high);
        game.Low_Clouds = static_cast<int16_t>(low);
        game.Illumination = static_cast<int16_t>(illumination);
    }
};

TEST_F(WeatherTest, TheSunTableSetsTheWeekAndLeavesOtherWeeksAlone) {
    struct Case {
        int week;
        const char* sunrise;
        const char* sunset;
        int night_pulses, sunset_pulse;
    };
    const Case cases[] = {
        {1, "0420", "1951", 50, 24},
        // Week 27's sunset pulse stands as the table has it, between 3 and 6.
        {27, "0745", "1642", 91, 8},
        {48, "0341", "2024", 43, 32},
        {0, "keep", "keep", 11, 12},
        {49, "keep", "keep", 11, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.week);
        game.Sunrise_Time = "keep";
        game.Sunset_Time = "keep";
        game.Night_Pulses = 11;
        game.Sunset_Pulse = 12;
        game.Current_Week = static_cast<int16_t>(c.week);
        game.random().script_rolls({1, 1});
        Set_Sun_Times(game);
        EXPECT_EQ(game.Sunrise_Time, c.sunrise);
        EXPECT_EQ(game.Sunset_Time, c.sunset);
        EXPECT_EQ(game.Night_Pulses, c.night_pulses);
        EXPECT_EQ(game.Sunset_Pulse, c.sunset_pulse);
    }
    EXPECT_EQ(Sun_Labels_Of(game.state()), (Sun_Labels{"Sunset: keep", "Sunrise: keep"}));
}

TEST_F(WeatherTest, TheMoonAdvancesWeeklyAndLightsTheClearSky) {
    struct Case {
        int phase_before, phase_after, illumination;
    };
    // Clear high cloud (an August roll of 1): (moon value - 1 + 5) x 10.
    const Case cases[] = {{4, 1, 30}, {1, 2, 70}, {2, 3, 100}, {3, 4, 70}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase_before);
        set_weather("Aug", c.phase_before, 3, 3, 0);
        game.Current_Week = 2;
        game.random().script_rolls({1, 1});
        Set_Sun_Times(game);
        EXPECT_EQ(game.Moon_Phase, c.phase_after);
        EXPECT_EQ(game.High_Clouds, kClear);
        EXPECT_EQ(game.Illumination, c.illumination);
    }
}

TEST(WeatherTables, MonthsShareTheirCloudTables) {
    for (const char* month : {"Dec", "Jan", "Feb"}) {
        EXPECT_EQ(Month_Group_Of(month), Month_Group::Winter) << month;
    }
    for (const char* month : {"Mar", "Apr", "May", "Nov"}) {
        EXPECT_EQ(Month_Group_Of(month), Month_Group::Changeable) << month;
    }
    for (const char* month : {"Aug", "Sep", "Oct", ""}) {
        EXPECT_EQ(Month_Group_Of(month), Month_Group::Late_Summer) << month;
    }
}

TEST(WeatherTables, WeeklyCloudByRoll) {
    struct Case {
        const char* name;
        Month_Group group;
        bool low;
        // The cover for rolls 1..10, with last week's cover 3 ("3" where the roll keeps it).
        const char* covers;
    };
    const Case cases[] = {
        {"winter high", Month_Group::Winter, false, "1122333444"},
        {"winter low", Month_Group::Winter, true, "1122333444"},
        {"changeable high", Month_Group::Changeable, false, "1112323344"},
        {"changeable low", Month_Group::Changeable, true, "1112323344"},
        {"late summer high", Month_Group::Late_Summer, false, "1111222334"},
        {"late summer low", Month_Group::Late_Summer, true, "1112222334"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string covers;
        for (int roll = 1; roll <= 10; ++roll) {
            covers += std::to_string(Weekly_Cloud_Cover(c.group, c.low, roll, 3));
        }
        EXPECT_EQ(covers, c.covers);
    }
    // A changeable month's 5 keeps whatever cover there was.
    EXPECT_EQ(Weekly_Cloud_Cover(Month_Group::Changeable, false, 5, 1), 1);
    EXPECT_EQ(Weekly_Cloud_Cover(Month_Group::Changeable, true, 5, 4), 4);
}

TEST_F(WeatherTest, NovembersRollOfFiveKeepsLastWeeksCover) {
    set_weather("Nov", 1, kBroken, kOvercast, 0);
    game.Current_Week = 15;
    game.random().script_rolls({5, 5});
    Set_Sun_Times(game);
    EXPECT_EQ(game.High_Clouds, kBroken);
    EXPECT_EQ(game.Low_Clouds, kOvercast);
    EXPECT_EQ(game.Dieroll, 5);
}

TEST(WeatherTables, NightlyCloudChangeByRoll) {
    struct Case {
        const char* name;
        Month_Group group;
        // From scattered (2), for rolls 1..10: stays, clears to 1 or doubles to 4.
        const char* covers;
    };
    const Case cases[] = {
        {"winter", Month_Group::Winter, "2222221144"},
        {"changeable", Month_Group::Changeable, "2211114444"},
        {"late summer", Month_Group::Late_Summer, "2222111444"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string covers;
        for (int roll = 1; roll <= 10; ++roll) {
            covers += std::to_string(Nightly_Cloud_Cover(c.group, roll, kScattered));
        }
        EXPECT_EQ(covers, c.covers);
    }
}

TEST_F(WeatherTest, DecembersNightlyChangeIsHeldWithinClearAndOvercast) {
    struct Case {
        const char* name;
        int cover, roll, after;
    };
    const Case cases[] = {
        {"9 doubles scattered", kScattered, 9, kOvercast},
        {"9 doubles broken, 6 held to overcast", kBroken, 9, kOvercast},
        {"7 clears clear, 0 held to clear", kClear, 7, kClear},
        {"7 clears overcast", kOvercast, 7, kBroken},
        {"6 keeps it", kBroken, 6, kBroken},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_weather("Dec", 2, c.cover, c.cover, 0);
        game.random().script_rolls({c.roll, c.roll});
        Change_Weather(game);
        EXPECT_EQ(game.High_Clouds, c.after);
        EXPECT_EQ(game.Low_Clouds, c.after);
    }
}

TEST_F(WeatherTest, IlluminationRunsFromNoMoonUnderOvercastToFullMoonInAClearSky) {
    struct Case {
        int moon, high, illumination;
        const char* rating;
    };
    const Case cases[] = {
        {3, kClear, 100, "Excellent"},
        {1, kOvercast, 0, "Very Poor"},
        {2, kScattered, 60, "Good"},
        {4, kBroken, 50, "Good"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.illumination);
        // August rolls of 1 keep the cover; the moon is not advanced by night.
        set_weather("Aug", c.moon, c.high, kClear, -1);
        game.random().script_rolls({1, 1});
        Change_Weather(game);
        EXPECT_EQ(game.Moon_Phase, c.moon);
        EXPECT_EQ(game.Illumination, c.illumination);
        EXPECT_EQ(Illumination_Rating(game.Illumination), c.rating);
        EXPECT_EQ(game.Game_Time, "1600");
    }
}

TEST(WeatherConditions, LandingByLowCloudAndIllumination) {
    struct Case {
        int low, illumination;
        std::optional<std::string> landing;
    };
    const Case cases[] = {
        {kClear, 30, "Very Good"},     {kClear, 20, "Good"},     {kClear, 29, "Good"},
        {kScattered, 60, "Very Good"}, {kScattered, 50, "Good"}, {kBroken, 60, "Good"},
        {kBroken, 50, "Poor"},         {kOvercast, 60, "Poor"},  {kOvercast, 50, "Very Poor"},
        {0, 100, std::nullopt},        {5, 100, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.low) + " at " + std::to_string(c.illumination));
        EXPECT_EQ(Landing_Conditions_Of(c.low, c.illumination), c.landing);
    }
}

TEST(WeatherConditions, BombingWeatherAndItsRating) {
    struct Case {
        int low, illumination;
        std::optional<int> bombing;
        const char* rating;
    };
    const Case cases[] = {
        {kScattered, 60, 75, "Good"},    {kClear, 100, 100, "Excellent"},
        {kClear, 40, 85, "Very Good"},   {kBroken, 70, 67, "Poor"},
        {kOvercast, 0, 40, "Very Poor"}, {kScattered, 30, 67, "Poor"},
        {0, 60, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.low) + " at " + std::to_string(c.illumination));
        EXPECT_EQ(Bombing_Weather_Of(c.low, c.illumination), c.bombing);
        if (c.bombing) {
            EXPECT_EQ(Bombing_Rating(*c.bombing), c.rating);
        }
    }
}

TEST(WeatherConditions, RatingBoundaries) {
    struct Case {
        int value;
        const char *illumination, *bombing;
    };
    const Case cases[] = {
        {0, "Very Poor", "Very Poor"},  {20, "Very Poor", "Very Poor"},
        {21, "Poor", "Very Poor"},      {40, "Poor", "Very Poor"},
        {41, "Good", "Very Poor"},      {59, "Good", "Very Poor"},
        {60, "Good", "Poor"},           {61, "Very Good", "Poor"},
        {69, "Very Good", "Poor"},      {70, "Very Good", "Good"},
        {80, "Very Good", "Good"},      {81, "Excellent", "Good"},
        {84, "Excellent", "Good"},      {85, "Excellent", "Very Good"},
        {99, "Excellent", "Very Good"}, {100, "Excellent", "Excellent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Illumination_Rating(c.value), c.illumination);
        EXPECT_EQ(Bombing_Rating(c.value), c.bombing);
    }
}

TEST_F(WeatherTest, TheWeatherReportToTheByte) {
    game.war_diary().open_in_memory();
    game.program_log().open_in_memory();
    game.Test_Level = 0;
    // Half moon, scattered high and low cloud, and no change tonight.
    set_weather("Aug", 2, kScattered, kScattered, 60);
    game.random().script_rolls({1, 1});
    Change_Weather(game);
    EXPECT_EQ(game.Bombing_Weather, 75);
    EXPECT_EQ(game.Landing_Conditions, "Very Good");
    const std::vector<std::string> report = {
        "Tonight's Weather... ",  "    High Clouds: Scattered",   "    Low Clouds: Scattered",
        "    Illumination:  60%", "Weather Effects...",           "    Interception: Good",
        "    Bombing:      Good", "    Landing:       Very Good",
    };
    EXPECT_EQ(game.war_diary().lines(), report);
    for (std::size_t i = 0; i < report.size(); ++i) {
        SCOPED_TRACE(i);
        const int line = static_cast<int>(i) + 1;
        EXPECT_EQ(game.Message_Lines[line].Text, "1600:  " + report[i]);
        // The copies for the other computer are journalled word for word.
        EXPECT_EQ(game.Replay_List[i + 1], message({"250", "0", report[i]}));
    }
    const auto& log = game.program_log().lines();
    EXPECT_NE(std::find(log.begin(), log.end(), "** Change Weather?..."), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "Weather does not change"), log.end());
}

TEST_F(WeatherTest, AChangeOfLightIsAnnouncedBeforeTheReport) {
    game.war_diary().open_in_memory();
    game.program_log().open_in_memory();
    game.Test_Level = 1;
    // A winter 9 doubles scattered high cloud to overcast under the full moon.
    set_weather("Jan", 3, kScattered, kClear, 90);
    game.random().script_rolls({9, 1});
    Change_Weather(game);
    EXPECT_EQ(game.Illumination, 70);
    ASSERT_EQ(game.war_diary().lines().size(), 9U);
    EXPECT_EQ(game.war_diary().lines()[0], "Weather changes...");
    EXPECT_EQ(game.war_diary().lines()[2], "    High Clouds: Overcast");
    EXPECT_EQ(game.war_diary().lines()[8], "    Landing:       Very Good");
    EXPECT_TRUE(game.program_log().lines().empty()) << "no trace at test level 1";
}

// The weather panel while the night's weather is reported at 16:00, still daylight in August:
// from the report's first line on it shows tonight's weather as the report gives it, not the
// week's forecast nor the afternoon's full light; once reported, the weather is shown for the
// hour as always.
TEST_F(WeatherTest, ThePanelShowsTonightsWeatherAsItIsReported) {
    struct Watcher : core::MainWindowView {
        explicit Watcher(core::Game& g) : game(g) {}
        void show_weather(const core::Weather_Display& shown) override { last = shown; }
        void combat_reports_changed(const core::CombatReportView&) override {
            at_report.emplace_back(game.Message_Text, last);
        }
        core::Game& game;
        std::optional<core::Weather_Display> last;
        std::vector<std::pair<std::string, std::optional<core::Weather_Display>>> at_report;
    } watcher(game);
    game.views().install(static_cast<core::MainWindowView&>(watcher));
    // The week's forecast: half moon, clear skies; the panel shows it by day.
    set_weather("Aug", 2, kClear, kScattered, 80);
    game.Day_Night = "Day";
    Show_Weather(game);
    // August's 8s double both covers: tonight is scattered above and overcast below.
    game.random().script_rolls({8, 8});
    Change_Weather(game);
    ASSERT_EQ(game.Illumination, 60);

    const auto tonight = [](const core::Weather_Display& d) {
        return d.lblIllumination == "Illumination:  60%" &&
               d.lblCloud == "High Clouds: Scattered" && d.lblLowClouds == "Low Clouds: Overcast" &&
               d.Show_Moon_And_Clouds;
    };
    ASSERT_FALSE(watcher.at_report.empty());
    for (const auto& [report, shown] : watcher.at_report) {
        SCOPED_TRACE(report);
        ASSERT_TRUE(shown.has_value());
        EXPECT_TRUE(tonight(*shown)) << shown->lblIllumination << " / " << shown->lblLowClouds;
    }
    // Then as the hour shows it: by day the full light, with tonight's clouds.
    ASSERT_TRUE(watcher.last.has_value());
    EXPECT_EQ(watcher.last->lblIllumination, "Illumination: 100%");
    EXPECT_EQ(watcher.last->lblLowClouds, "Low Clouds: Overcast");
    game.views().remove(static_cast<const core::MainWindowView&>(watcher));
}

TEST(WeatherDisplay, PicturesBarAndFrameByNightAndByDay) {
    struct Case {
        const char* name;
        const char* day_night;
        int side, moon, high, low, illumination;
        Weather_Display expected;
    };
    const Case cases[] = {
        {"night",
         "Night",
         core::kBritish,
         2,
         kBroken,
         kOvercast,
         40,
         {459, 464, 469, true, "Illumination:  40%", 30, kNightFrameColour, "High Clouds: Broken",
          "Low Clouds: Overcast"}},
        {"full moon",
         "Night",
         core::kGerman,
         3,
         kClear,
         kClear,
         100,
         {460, 462, 466, true, "Illumination:  100%", 78, kNightFrameColour, "High Clouds: Clear",
          "Low Clouds: Clear"}},
        {"dark night",
         "Night",
         core::kBritish,
         1,
         kOvercast,
         kScattered,
         0,
         {458, 465, 467, true, "Illumination:  0%", 0, kNightFrameColour, "High Clouds: Overcast",
          "Low Clouds: Scattered"}},
        {"British day",
         "Day",
         core::kBritish,
         4,
         kBroken,
         kOvercast,
         40,
         {488, 452, 457, false, "Illumination: 100%", 80, kBritishDayFrameColour,
          "High Clouds: Broken", "Low Clouds: Overcast"}},
        {"German day",
         "Day",
         core::kGerman,
         1,
         kClear,
         kScattered,
         30,
         {488, 450, 455, false, "Illumination: 100%", 80, kGermanDayFrameColour,
          "High Clouds: Clear", "Low Clouds: Scattered"}},
        {"day before a side is chosen, no cloud rolled yet",
         "Day",
         0,
         1,
         0,
         0,
         30,
         {488, std::nullopt, std::nullopt, false, "Illumination: 100%", 80, std::nullopt,
          "High Clouds: ", "Low Clouds: "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::GameState state;
        state.Day_Night = c.day_night;
        state.Player_Side = static_cast<int16_t>(c.side);
        state.Moon_Phase = static_cast<int16_t>(c.moon);
        state.High_Clouds = static_cast<int16_t>(c.high);
        state.Low_Clouds = static_cast<int16_t>(c.low);
        state.Illumination = static_cast<int16_t>(c.illumination);
        EXPECT_EQ(Weather_Display_Of(state), c.expected);
    }
}

TEST_F(WeatherTest, OnlyTheHostSendsTheWeather) {
    const int modes[] = {core::kModeComputer, core::kModeHost, core::kModeClient, core::kModeEmail};
    for (int mode : modes) {
        SCOPED_TRACE(mode);
        sent.clear();
        game.Game_Mode = static_cast<int16_t>(mode);
        set_weather("Aug", 2, kScattered, kBroken, 60);
        Show_Weather(game);
        std::vector<testing_util::Sent> expected;
        if (mode == core::kModeHost) {
            expected.emplace_back(core::kKindMessage, message({"220", " 60", " 2", " 3", " 2"}));
        }
        EXPECT_EQ(sent_of_type("220"), expected);
    }
}

TEST_F(WeatherTest, TheWeeksAndTheNightsWeatherEndByShowingIt) {
    game.Game_Mode = core::kModeHost;
    game.Current_Week = 1;
    set_weather("Aug", 1, kClear, kClear, 0);
    game.random().script_rolls({10, 10});
    Set_Sun_Times(game);
    // Half moon under overcast, overcast low cloud.
    EXPECT_EQ(sent_of_type("220"),
              (std::vector<testing_util::Sent>{
                  {core::kKindMessage, message({"220", " 40", " 4", " 4", " 2"})}}));
    EXPECT_EQ(game.Landing_Conditions, "Very Poor");
    EXPECT_EQ(game.Bombing_Weather, 50);

    sent.clear();
    game.random().script_rolls({6, 6});
    Change_Weather(game);
    // August's 6 clears each cover by one step. The night's weather goes out as its report
    // begins, so that the other computer's panel shows it with the report, and again once shown.
    const std::vector<testing_util::Sent> tonight = {
        {core::kKindMessage, message({"220", " 50", " 3", " 3", " 2"})}};
    EXPECT_EQ(sent_of_type("220"), (std::vector{tonight[0], tonight[0]}));
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), tonight[0]) << "the weather goes out before the report's first line";
}

// Each report of the night's weather may wait; a game replaced in a wait hears no more of it,
// whether the light changed (the first report is then "Weather changes...") or not.
TEST(WeatherReplacedGame, TheReportStopsAtTheWaitThatReplacedTheGame) {
    for (const bool change : {true, false}) {
        SCOPED_TRACE(change ? "the light changes" : "the light stays");
        testing_util::GameReplacingLoop loop;
        core::GameConfig config;
        config.event_loop = &loop;
        core::Game game(config);
        game.Game_Mode = core::kModeHost;
        game.Game_Speed = 1000;  // reports wait at this speed
        game.war_diary().open_in_memory();
        game.Game_Month = "Jan";
        game.Moon_Phase = 3;
        game.High_Clouds = kScattered;
        game.Low_Clouds = kClear;
        // Full moon under scattered cloud: a winter 9 doubles the cloud and dims the light to
        // 70; a 1 keeps both.
        game.Illumination = 90;
        game.random().script_rolls({change ? 9 : 1, 1});
        loop.game = &game;

        Change_Weather(game);

        EXPECT_EQ(loop.turns, 1);
        EXPECT_EQ(game.war_diary().lines().size(), 1U);
        EXPECT_EQ(game.war_diary().lines()[0],
                  change ? "Weather changes..." : "Tonight's Weather... ");
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace simulation
