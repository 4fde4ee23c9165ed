// What the planning phase's briefings show, computed from the game: the command points report,
// tonight's forecast and the campaign status.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace panels {

// The command points report: Label14's line and lblEvent's text.
struct Command_Points_Report {
    std::string Points_Line;
    std::string Event_Text;
};

// The report of the player's side: its command points, and the week's event when it concerns
// the player's side (the event's text as its effect left it; a directive completed with its city
// and bombers), else an empty event text.
Command_Points_Report Command_Points_Report_Of(const core::GameState& state);

// The ratings of the forecast.
std::string Interception_Rating(int illumination);
// None for a bombing value outside 0..100, which leaves the rating shown as it was.
std::optional<std::string> Bombing_Rating(int bombing_weather);
// The light bar's width: the illumination's share of 80 pixels less 2, never below 0.
int Light_Bar_Width(int illumination);

// Tonight's forecast. A picture or a cloud text given as 0 or none leaves the window's as it was.
struct Weather_Briefing {
    int Moon_Picture = 0;
    int High_Cloud_Picture = 0;
    int Low_Cloud_Picture = 0;
    std::string Sunset;
    std::string Sunrise;
    std::optional<std::string> High_Clouds;
    std::string Low_Clouds;
    std::string Illumination;
    int Light_Width = 0;
    std::string Interception;
    std::optional<std::string> Bombing;
    std::string Landing;
};

Weather_Briefing Weather_Briefing_Of(const core::GameState& state);

// The seven research values of the status briefing, in the order of lblValue 111, 112, 113, 0,
// 211, 212 and 213.
inline constexpr std::array<int, 7> kStatusValueLabels{111, 112, 113, 0, 211, 212, 213};

// The campaign status: the date line, the side's colours and research box, the seven research
// values and the victory level's picture and caption (none for a level outside 0..6, which
// leaves both as they were).
struct Campaign_Status {
    std::string Date_Line;
    bool British = true;
    int Research_Picture = 0;
    std::array<std::string, 7> Values;
    std::optional<int> Victory_Picture;
    std::optional<std::string> Victory_Caption;
};

Campaign_Status Campaign_Status_Of(const core::GameState& state);

// The status briefing's rules: the victory level recomputed, then what the panel shows.
Campaign_Status Open_Campaign_Status(core::Game& game);

// The status briefing's last step: the mission results from the first raid, with the chart.
void Show_Mission_Results(core::Game& game);

// The headings of the status briefing.
inline constexpr const char* kStatusHeadings =
    "          Research and Development                              "
    "                                                 Summary of Last Week's Missions";
inline constexpr const char* kCampaignSummary = "Campaign Summary";
inline constexpr const char* kEndOfGameStatus = "End of Game Campaign Status";

}  // namespace panels
