// The weather of the week and of the night: sun times and night length by week, the moon, the
// cloud rolls by month, illumination, the landing and bombing conditions with their ratings, the
// nightly weather report, and what the weather display shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/night_displays.h"
#include "core/state/clock.h"

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace simulation {

// The weeks of the sun table (the campaign uses 1..44).
inline constexpr core::IndexRange kSunTableWeeks{1, 48};

// One row of the weekly sun table.
struct Sun_Times_Row {
    const char* Sunrise_Time;
    const char* Sunset_Time;
    int16_t Night_Pulses;
    int16_t Sunset_Pulse;
};

// The sun table's row of `week`; none outside kSunTableWeeks.
std::optional<Sun_Times_Row> Sun_Times_Of_Week(int week);

// The moon's part of the illumination: -1 for no moon, 3 for a half moon, 6 for a full moon;
// none for a phase outside core::kMoonPhases.
std::optional<int> Moon_Value(int phase);

// The months that share a cloud table.
enum class Month_Group {
    Winter,       // "Dec", "Jan", "Feb"
    Changeable,   // "Mar", "Apr", "May", "Nov"
    Late_Summer,  // every other month ("Aug", "Sep", "Oct")
};
Month_Group Month_Group_Of(std::string_view month);

// The week's cloud cover for a d10 `roll` by the month's table, high or low cloud; a roll of 5
// in the changeable months (and any roll outside 1..10) keeps `previous`.
int Weekly_Cloud_Cover(Month_Group group, bool low_cloud, int roll, int previous);
// Tonight's change of `cover` for a d10 `roll`: it stays, clears by one step or doubles, then is
// held within core::kCloudCovers.
int Nightly_Cloud_Cover(Month_Group group, int roll, int cover);

// (moon value - high cloud + 5) x 10: 0..100 in steps of ten.
int Illumination_Of(int moon_value, int high_clouds);

// "Very Good", "Good", "Poor" or "Very Poor" by low cloud and illumination; none for a low cloud
// outside core::kCloudCovers (the conditions stay).
std::optional<std::string> Landing_Conditions_Of(int low_clouds, int illumination);
// Int(illumination / 4) plus 75, 60, 50 or 40 by low cloud; none for another low cloud.
std::optional<int> Bombing_Weather_Of(int low_clouds, int illumination);
// The ratings the weather report and the interception odds speak of.
std::string Illumination_Rating(int illumination);
std::string Bombing_Rating(int bombing_weather);

// "Clear", "Scattered", "Broken" or "Overcast"; empty for another code.
std::string Cloud_Cover_Name(int cover);
// "High Clouds: Broken", "Low Clouds: Clear": the weather report's and the display's texts.
std::string High_Cloud_Text(int cover);
std::string Low_Cloud_Text(int cover);

// The colours of the overview map's frame (shpWorld), as the game's colour numbers
// (red + 256 x green + 65536 x blue): orange by night; by day olive for the British player and
// black for the German one.
inline constexpr int32_t kNightFrameColour = 33023;
inline constexpr int32_t kBritishDayFrameColour = 4875115;
inline constexpr int32_t kGermanDayFrameColour = 0;

using core::Weather_Display;

// The weather display for the state: by day or by night as Day_Night says.
Weather_Display Weather_Display_Of(const core::GameState& state);
// The night's weather as the night shows it, whatever the hour: moon, clouds and illumination.
Weather_Display Tonight_Weather_Display_Of(const core::GameState& state);

// The sun labels of the main window: "Sunset: 1951" and "Sunrise: 0420".
using core::Sun_Labels;
Sun_Labels Sun_Labels_Of(const core::GameState& state);

// Shows the weather; the network host sends it to the other computer. Returns what the display
// shows.
Weather_Display Show_Weather(core::Game& game);

// The night has begun and its clock still stands at 16:00, where the night's weather is
// reported: the panel of the computer that runs the night shows tonight's weather then,
// whatever the light.
bool Night_Weather_Being_Reported(const core::GameState& state);
// The weather the other computer sent, shown as its panel shows it: tonight's weather while the
// night's weather is being reported, else as Show_Weather shows it. Returns what is shown.
Weather_Display Show_Received_Weather(core::Game& game);

// The landing and bombing conditions that follow from the present low cloud and illumination:
// every weather change sets them, and so does the weather the other computer sends.
void Set_Weather_Effects(core::Game& game);

// The bombing conditions alone, after a load: the saved game keeps the landing conditions but
// not the bombing conditions, which the week's weather gives again.
void Restore_Bombing_Weather(core::Game& game);

// The sun times, night length and sunset pulse of Current_Week from the sun table, shown on the
// sun labels: the part of the week's weather that every computer takes from its own table.
void Take_Sun_Times(core::Game& game);

// The week's weather, at a new game and at every new week: the sun times and night length of
// Current_Week, the moon's next phase, the week's cloud by two d10, illumination, landing and
// bombing conditions; then the weather is shown.
void Set_Sun_Times(core::Game& game);

// The night's length and its sunset pulse for Current_Week, which a saved game does not hold:
// set after a load from the week's sun table, without rolling the week's weather again. The
// operations panel's sunset and sunrise labels show the loaded times (they would otherwise keep
// those of the game shown before, week 1's behind the set-up menu).
void Restore_Sun_Pulses(core::Game& game);

// Tonight's weather, in the first pulse of a night: the cloud changes by two d10 under the
// present moon, the clock reads 1600, the weather panel shows tonight's weather (and the network
// host sends it) as the report of it goes to the combat reports, and then the weather is shown
// for the hour.
void Change_Weather(core::Game& game);

}  // namespace simulation
