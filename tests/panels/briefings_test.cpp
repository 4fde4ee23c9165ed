// The planning briefings as rules: the command points report's texts, tonight's forecast with its
// ratings, light bar and pictures, and the campaign status's date, research values, victory
// picture and side.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "campaign/command_points.h"
#include "core/game.h"
#include "panels/logic/briefings.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

using core::Game;

void event(Game& game, int index, int side, int kind, const std::string& message) {
    game.Current_Event = static_cast<int16_t>(index);
    core::Week_Event& e = game.Week_Events[index];
    e.Side = static_cast<int16_t>(side);
    e.Kind = static_cast<int16_t>(kind);
    e.Message = message;
    game.Week_Event_Text = message;
}

TEST(CommandPointsReport, TheDirectiveEndsWithItsCityAndBombers) {
    Game game;
    game.Player_Side = core::kBritish;
    game.British_Command_Points = 12;
    game.German_Command_Points = 3;
    event(game, 4, core::kBritish, campaign::kEventDirective,
          "The Air Ministry directs that you attack");
    game.Targets[17].Name = "Hamburg";
    game.Directive_Target = 17;
    game.Required_Bombers = 150;

    const Command_Points_Report report = Command_Points_Report_Of(game);
    EXPECT_EQ(report.Points_Line, "Available Command Points:  12");
    EXPECT_EQ(report.Event_Text,
              "The Air Ministry directs that you attack Hamburg tonight with at least  150 "
              "bombers!");
}

TEST(CommandPointsReport, OnlyThePlayersSideSeesItsEvent) {
    struct Case {
        int player, event_side, kind;
        std::string text;
    };
    const std::string daylight =
        "II./NJG 1 was committed to yesterday's daylight operations and suffered 20% losses. ";
    const Case cases[] = {
        {core::kBritish, core::kGerman, 1, ""},
        {core::kGerman, core::kBritish, campaign::kEventDirective, ""},
        // The German text is the one its effect wrote, trimmed.
        {core::kGerman, core::kGerman, 1, daylight.substr(0, daylight.size() - 1)},
        {core::kBritish, core::kBritish, 6, "Intelligence coup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player * 10 + c.event_side);
        Game game;
        game.Player_Side = static_cast<int16_t>(c.player);
        game.German_Command_Points = 7;
        game.British_Command_Points = 0;
        event(game, 2, c.event_side, c.kind, "Intelligence coup");
        if (c.kind == 1) game.Week_Event_Text = daylight;
        const Command_Points_Report report = Command_Points_Report_Of(game);
        EXPECT_EQ(report.Event_Text, c.text);
        EXPECT_EQ(report.Points_Line, c.player == core::kGerman ? "Available Command Points:  7"
                                                                : "Available Command Points:  0");
    }
}

TEST(CommandPointsReport, WeekOneWithoutAnEventShowsOnlyThePoints) {
    Game game;
    game.Player_Side = core::kBritish;
    game.British_Command_Points = 10;
    game.Current_Event = 0;
    const Command_Points_Report report = Command_Points_Report_Of(game);
    EXPECT_EQ(report.Points_Line, "Available Command Points:  10");
    EXPECT_EQ(report.Event_Text, "");
}

TEST(WeatherBriefing, InterceptionRatingsByIllumination) {
    const std::pair<int, const char*> cases[] = {
        {0, "Very Poor"},  {20, "Very Poor"}, {21, "Poor"},      {40, "Poor"},
        {41, "Good"},      {60, "Good"},      {61, "Very Good"}, {80, "Very Good"},
        {81, "Excellent"}, {100, "Excellent"}};
    for (const auto& [illumination, rating] : cases) {
        SCOPED_TRACE(illumination);
        EXPECT_EQ(Interception_Rating(illumination), rating);
    }
}

TEST(WeatherBriefing, BombingRatingsAndAValueOutOfRangeKeepsThePreviousOne) {
    const std::pair<int, std::optional<std::string>> cases[] = {
        {59, "Very Poor"},   {60, "Poor"},      {69, "Poor"},      {70, "Good"},
        {84, "Good"},        {85, "Very Good"}, {99, "Very Good"}, {100, "Excellent"},
        {101, std::nullopt}, {-1, std::nullopt}};
    for (const auto& [bombing, rating] : cases) {
        SCOPED_TRACE(bombing);
        EXPECT_EQ(Bombing_Rating(bombing), rating);
    }
}

TEST(WeatherBriefing, TheLightBarNeverGoesBelowNothing) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {50, 38}, {100, 78}};
    for (const auto& [illumination, width] : cases) {
        SCOPED_TRACE(illumination);
        EXPECT_EQ(Light_Bar_Width(illumination), width);
    }
}

TEST(WeatherBriefing, TheForecastsTextsAndPictures) {
    Game game;
    game.Moon_Phase = 2;
    game.High_Clouds = 1;
    game.Low_Clouds = 4;
    game.Illumination = 0;
    game.Bombing_Weather = 84;
    game.Sunset_Time = "18:42 hrs";
    game.Sunrise_Time = "06:12 hrs";
    game.Landing_Conditions = "Poor";

    const Weather_Briefing wx = Weather_Briefing_Of(game);
    EXPECT_EQ(wx.Moon_Picture, 459);
    EXPECT_EQ(wx.High_Cloud_Picture, 462);
    EXPECT_EQ(wx.Low_Cloud_Picture, 469);
    EXPECT_EQ(wx.High_Clouds, "High Clouds: Clear");
    EXPECT_EQ(wx.Low_Clouds, "Low Clouds: Overcast");
    EXPECT_EQ(wx.Illumination, "Illumination:  0%");
    EXPECT_EQ(wx.Sunset, "Sunset: 18:42 hrs");
    EXPECT_EQ(wx.Sunrise, "Sunrise: 06:12 hrs");
    EXPECT_EQ(wx.Light_Width, 0);
    EXPECT_EQ(wx.Interception, "Very Poor");
    EXPECT_EQ(wx.Bombing, "Good");
    EXPECT_EQ(wx.Landing, "Poor");
}

TEST(WeatherBriefing, CloudsOutOfRangeLeaveThePicturesAndTheHighCloudText) {
    Game game;
    game.Moon_Phase = 0;
    game.High_Clouds = 5;
    game.Low_Clouds = 0;
    const Weather_Briefing wx = Weather_Briefing_Of(game);
    EXPECT_EQ(wx.Moon_Picture, 0);
    EXPECT_EQ(wx.High_Cloud_Picture, 0);
    EXPECT_EQ(wx.Low_Cloud_Picture, 0);
    EXPECT_FALSE(wx.High_Clouds.has_value());
    EXPECT_EQ(wx.Low_Clouds, "Low Clouds: ");
}

void levels(Game& game, const std::array<int, 8>& values) {
    for (int category = 1; category <= 8; ++category) {
        game.Research_Level[category] = static_cast<int16_t>(values[category - 1]);
    }
}

TEST(CampaignStatus, TheDateLineOnAWeekOfTheCampaignAndAfterIt) {
    Game game;
    game.Game_Day = 8;
    game.Game_Month = "Aug";
    game.Current_Week = 1;
    EXPECT_EQ(Campaign_Status_Of(game).Date_Line, "Campaign Status as of  8 Aug");
    game.Current_Week = 44;
    EXPECT_EQ(Campaign_Status_Of(game).Date_Line, "Campaign Status as of  8 Aug");
    game.Current_Week = 45;
    EXPECT_EQ(Campaign_Status_Of(game).Date_Line, "End of Game Campaign Status");
}

TEST(CampaignStatus, EachSideSeesItsOwnLevelsAndTheOthersReportedOnes) {
    Game game;
    // Current levels; the reported ones differ, as they stood at the last turn change.
    levels(game, {1, 2, 3, 4, 5, 6, 7, 8});
    // Reported_Level holds categories 1, 2, 3, 5, 6, 7 in positions 1..6.
    const int reported[] = {11, 12, 13, 15, 16, 17};
    for (int p = 1; p <= 6; ++p) game.Reported_Level[p] = static_cast<int16_t>(reported[p - 1]);

    game.Player_Side = core::kBritish;
    Campaign_Status british = Campaign_Status_Of(game);
    EXPECT_TRUE(british.British);
    EXPECT_EQ(british.Research_Picture, 628);
    EXPECT_EQ(british.Values,
              (std::array<std::string, 7>{" 1", " 2", " 3", " 4", " 15", " 16", " 17"}));

    game.Player_Side = core::kGerman;
    Campaign_Status german = Campaign_Status_Of(game);
    EXPECT_FALSE(german.British);
    EXPECT_EQ(german.Research_Picture, 629);
    EXPECT_EQ(german.Values,
              (std::array<std::string, 7>{" 5", " 6", " 7", " 8", " 11", " 12", " 13"}));
}

TEST(CampaignStatus, TheVictoryPictureAndCaptionByLevel) {
    const std::tuple<int, int, const char*> cases[] = {
        {0, 622, "Decisive German Victory"}, {1, 623, "Major German Victory"},
        {2, 624, "Minor German Victory"},    {3, 630, "Victory Level: Draw"},
        {4, 625, "Minor British Victory"},   {5, 626, "Major British Victory"},
        {6, 627, "Decisive British Victory"}};
    Game game;
    for (const auto& [level, picture, caption] : cases) {
        SCOPED_TRACE(level);
        game.Victory_Level = static_cast<int16_t>(level);
        const Campaign_Status status = Campaign_Status_Of(game);
        EXPECT_EQ(status.Victory_Picture, picture);
        EXPECT_EQ(status.Victory_Caption, caption);
    }
    for (int level : {-1, 7}) {
        SCOPED_TRACE(level);
        game.Victory_Level = static_cast<int16_t>(level);
        const Campaign_Status status = Campaign_Status_Of(game);
        EXPECT_FALSE(status.Victory_Picture.has_value());
        EXPECT_FALSE(status.Victory_Caption.has_value());
    }
}

TEST(CampaignStatus, OpeningScoresTheCampaignAndTheResultsStartAtTheFirstRaid) {
    Game game;
    game.Current_Week = 1;
    game.Victory_Level = 6;
    game.Result_Page = 4;
    const Campaign_Status status = Open_Campaign_Status(game);
    // Before week 2 the campaign stands at a draw.
    EXPECT_EQ(game.Victory_Level, 3);
    EXPECT_EQ(status.Victory_Caption, "Victory Level: Draw");
    Show_Mission_Results(game);
    EXPECT_EQ(game.Result_Page, 1);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
