#include "panels/logic/briefings.h"

#include <algorithm>

#include "campaign/command_points.h"
#include "campaign/research.h"
#include "campaign/victory.h"
#include "core/game.h"
#include "core/numbers.h"
#include "core/records.h"
#include "panels/logic/mission_results.h"

namespace panels {

namespace {

constexpr int kFirstMoonPicture = 457, kFirstHighCloudPicture = 461, kFirstLowCloudPicture = 465;
constexpr int kBritishResearchBox = 628, kGermanResearchBox = 629;

constexpr const char* kHighCloudTexts[] = {"High Clouds: Clear", "High Clouds: Scattered",
                                           "High Clouds: Broken", "High Clouds: Overcast"};
constexpr const char* kLowCloudTexts[] = {"Low Clouds: Clear", "Low Clouds: Scattered",
                                          "Low Clouds: Broken", "Low Clouds: Overcast"};

struct Victory_Face {
    int picture;
    const char* caption;
};
constexpr Victory_Face kVictoryFaces[] = {
    {622, "Decisive German Victory"}, {623, "Major German Victory"},
    {624, "Minor German Victory"},    {630, "Victory Level: Draw"},
    {625, "Minor British Victory"},   {626, "Major British Victory"},
    {627, "Decisive British Victory"}};

bool Cloud_Code(int value) {
    return value >= 1 && value <= 4;
}

}  // namespace

Command_Points_Report Command_Points_Report_Of(const core::GameState& state) {
    Command_Points_Report report;
    report.Points_Line = "Available Command Points: " +
                         core::Str(campaign::Side_Command_Points(state, state.Player_Side));
    if (!core::kWeekEvents.contains(state.Current_Event)) return report;
    const core::Week_Event& event = state.Week_Events[state.Current_Event];
    if (event.Side != state.Player_Side) return report;
    report.Event_Text = state.Week_Event_Text.trimmed();
    if (state.Player_Side == core::kBritish && event.Kind == campaign::kEventDirective &&
        core::kLocations.contains(state.Directive_Target)) {
        report.Event_Text += " " + state.Targets[state.Directive_Target].Name.trimmed() +
                             " tonight with at least " + core::Str(state.Required_Bombers) +
                             " bombers!";
    }
    return report;
}

std::string Interception_Rating(int illumination) {
    if (illumination >= 0 && illumination <= 20) return "Very Poor";
    if (illumination >= 21 && illumination <= 40) return "Poor";
    if (illumination >= 41 && illumination <= 60) return "Good";
    if (illumination >= 61 && illumination <= 80) return "Very Good";
    return "Excellent";
}

std::optional<std::string> Bombing_Rating(int bombing_weather) {
    if (bombing_weather >= 0 && bombing_weather <= 59) return "Very Poor";
    if (bombing_weather >= 60 && bombing_weather <= 69) return "Poor";
    if (bombing_weather >= 70 && bombing_weather <= 84) return "Good";
    if (bombing_weather >= 85 && bombing_weather <= 99) return "Very Good";
    if (bombing_weather == 100) return "Excellent";
    return std::nullopt;
}

int Light_Bar_Width(int illumination) {
    if (illumination < 1) return 0;
    return std::max(0, static_cast<int>(illumination * 0.8 - 2));
}

Weather_Briefing Weather_Briefing_Of(const core::GameState& state) {
    Weather_Briefing wx;
    if (Cloud_Code(state.Moon_Phase)) wx.Moon_Picture = kFirstMoonPicture + state.Moon_Phase;
    if (Cloud_Code(state.High_Clouds)) {
        wx.High_Cloud_Picture = kFirstHighCloudPicture + state.High_Clouds;
        wx.High_Clouds = kHighCloudTexts[state.High_Clouds - 1];
    }
    wx.Low_Clouds = "Low Clouds: ";
    if (Cloud_Code(state.Low_Clouds)) {
        wx.Low_Cloud_Picture = kFirstLowCloudPicture + state.Low_Clouds;
        wx.Low_Clouds = kLowCloudTexts[state.Low_Clouds - 1];
    }
    wx.Illumination = "Illumination: " + core::Str(state.Illumination) + "%";
    wx.Sunset = "Sunset: " + state.Sunset_Time;
    wx.Sunrise = "Sunrise: " + state.Sunrise_Time;
    wx.Light_Width = Light_Bar_Width(state.Illumination);
    wx.Interception = Interception_Rating(state.Illumination);
    wx.Bombing = Bombing_Rating(state.Bombing_Weather);
    wx.Landing = state.Landing_Conditions;
    return wx;
}

Campaign_Status Campaign_Status_Of(const core::GameState& state) {
    Campaign_Status status;
    status.Date_Line =
        state.Current_Week <= core::kCampaignWeeks.last
            ? "Campaign Status as of " + core::Str(state.Game_Day) + " " + state.Game_Month
            : kEndOfGameStatus;
    status.British = state.Player_Side == core::kBritish;
    status.Research_Picture = status.British ? kBritishResearchBox : kGermanResearchBox;
    const int own = status.British ? core::kBritish : core::kGerman;
    const int other = status.British ? core::kGerman : core::kBritish;
    for (int slot = 1; slot <= campaign::kResearchSlots; ++slot) {
        status.Values[static_cast<std::size_t>(slot - 1)] =
            core::Str(state.Research_Level[campaign::Research_Category(own, slot)]);
    }
    // The other side's unpaired category is never shown.
    for (int slot = 1; slot < campaign::kResearchSlots; ++slot) {
        status.Values[static_cast<std::size_t>(slot + 3)] =
            core::Str(campaign::Reported_Level_Of(state, campaign::Research_Category(other, slot)));
    }
    if (state.Victory_Level >= 0 &&
        state.Victory_Level < static_cast<int>(std::size(kVictoryFaces))) {
        const Victory_Face& face = kVictoryFaces[state.Victory_Level];
        status.Victory_Picture = face.picture;
        status.Victory_Caption = face.caption;
    }
    return status;
}

Campaign_Status Open_Campaign_Status(core::Game& game) {
    campaign::Victory_Status(game);
    return Campaign_Status_Of(game);
}

void Show_Mission_Results(core::Game& game) {
    game.Result_Page = 1;
    Mission_Results(game, 1);
}

}  // namespace panels
