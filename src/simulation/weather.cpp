#include "simulation/weather.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/game.h"
#include "core/game_messages.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/send_message.h"
#include "core/still_running.h"

namespace simulation {

namespace {

// By week 1..48. The values are the table's as they stand (week 27's sunset pulse of 8 included),
// not computed from the clock times.
constexpr std::array<Sun_Times_Row, 48> kSunTable = {{
    {"0420", "1951", 50, 24}, {"0431", "1939", 52, 22}, {"0442", "1926", 54, 21},
    {"0454", "1911", 56, 19}, {"0505", "1856", 60, 18}, {"0518", "1838", 63, 16},
    {"0528", "1824", 66, 15}, {"0539", "1808", 70, 14}, {"0551", "1751", 72, 12},
    {"0603", "1735", 74, 12}, {"0614", "1719", 77, 8},  {"0627", "1704", 79, 7},
    {"0639", "1649", 83, 5},  {"0651", "1635", 85, 4},  {"0704", "1623", 87, 3},
    {"0717", "1612", 89, 2},  {"0729", "1602", 93, 1},  {"0740", "1555", 94, 0},
    {"0750", "1550", 96, 0},  {"0758", "1548", 96, 0},  {"0804", "1549", 97, 0},
    {"0808", "1553", 97, 0},  {"0808", "1559", 96, 0},  {"0806", "1608", 95, 1},
    {"0801", "1618", 94, 2},  {"0754", "1630", 92, 3},  {"0745", "1642", 91, 8},
    {"0734", "1655", 88, 6},  {"0721", "1708", 84, 7},  {"0707", "1721", 83, 9},
    {"0653", "1734", 81, 10}, {"0635", "1748", 76, 11}, {"0619", "1801", 74, 14},
    {"0603", "1813", 70, 14}, {"0547", "1825", 67, 15}, {"0531", "1837", 65, 17},
    {"0515", "1849", 62, 17}, {"0459", "1901", 60, 19}, {"0445", "1913", 56, 21},
    {"0431", "1925", 53, 21}, {"0418", "1936", 53, 23}, {"0406", "1947", 49, 23},
    {"0357", "1957", 47, 24}, {"0349", "2007", 46, 25}, {"0343", "2014", 44, 29},
    {"0340", "2020", 43, 30}, {"0339", "2023", 43, 31}, {"0341", "2024", 43, 32},
}};

// The weekly cloud tables: the cover for d10 rolls 1..10; 0 keeps last week's cover.
using Weekly_Table = std::array<int, 10>;
constexpr Weekly_Table kWinterWeekly = {1, 1, 2, 2, 3, 3, 3, 4, 4, 4};
constexpr Weekly_Table kChangeableWeekly = {1, 1, 1, 2, 0, 2, 3, 3, 4, 4};
constexpr Weekly_Table kLateSummerHigh = {1, 1, 1, 1, 2, 2, 2, 3, 3, 4};
constexpr Weekly_Table kLateSummerLow = {1, 1, 1, 2, 2, 2, 2, 3, 3, 4};

// The nightly change: rolls up to `stays` keep the cover, up to `clears` clear it by one step,
// the rest double it.
struct Nightly_Table {
    int stays;
    int clears;
};
constexpr Nightly_Table kWinterNightly{6, 8};
constexpr Nightly_Table kChangeableNightly{2, 6};
constexpr Nightly_Table kLateSummerNightly{4, 7};

// Picture numbers of the weather display.
constexpr int kNightMoonFirst = 458;
constexpr int kNightHighCloudFirst = 462;
constexpr int kNightLowCloudFirst = 466;
constexpr int kDayMoon = 488;
constexpr int kDayHighCloudFirst = 450;
constexpr int kDayLowCloudFirst = 454;
// The illumination bar's full width, shown all day.
constexpr int kFullLightWidth = 80;

std::optional<int> picture_of(int first, int code, core::IndexRange codes) {
    if (!codes.contains(code)) return std::nullopt;
    return first + code - codes.first;
}

// The weather as it now stands, to the other computer of a network game.
void send_weather(core::Game& game) {
    game.Net_Message = core::Weather_Message(game.Illumination, game.High_Clouds, game.Low_Clouds,
                                             game.Moon_Phase);
    core::Send_Message(game, core::kKindMessage, game.Net_Message);
}

// The hour the night's weather is reported at, the night's first: the clock stands there until
// the night's first pulse has run.
constexpr const char* kNightWeatherTime = "1600";

}  // namespace

void Set_Weather_Effects(core::Game& game) {
    if (auto landing = Landing_Conditions_Of(game.Low_Clouds, game.Illumination)) {
        game.Landing_Conditions = std::move(*landing);
    }
    Restore_Bombing_Weather(game);
}

void Restore_Bombing_Weather(core::Game& game) {
    if (auto bombing = Bombing_Weather_Of(game.Low_Clouds, game.Illumination)) {
        game.Bombing_Weather = core::narrow<int16_t>(*bombing);
    }
}

std::optional<Sun_Times_Row> Sun_Times_Of_Week(int week) {
    if (!kSunTableWeeks.contains(week)) return std::nullopt;
    return kSunTable[static_cast<std::size_t>(week - kSunTableWeeks.first)];
}

std::optional<int> Moon_Value(int phase) {
    switch (phase) {
        case 1:
            return -1;
        case 2:
        case 4:
            return 3;
        case 3:
            return 6;
        default:
            return std::nullopt;
    }
}

Month_Group Month_Group_Of(std::string_view month) {
    if (month == "Dec" || month == "Jan" || month == "Feb") return Month_Group::Winter;
    if (month == "Mar" || month == "Apr" || month == "May" || month == "Nov") {
        return Month_Group::Changeable;
    }
    return Month_Group::Late_Summer;
}

int Weekly_Cloud_Cover(Month_Group group, bool low_cloud, int roll, int previous) {
    if (roll < 1 || roll > 10) return previous;
    const Weekly_Table& table = group == Month_Group::Winter       ? kWinterWeekly
                                : group == Month_Group::Changeable ? kChangeableWeekly
                                : low_cloud                        ? kLateSummerLow
                                                                   : kLateSummerHigh;
    const int cover = table[static_cast<std::size_t>(roll - 1)];
    return cover == 0 ? previous : cover;
}

int Nightly_Cloud_Cover(Month_Group group, int roll, int cover) {
    if (roll < 1 || roll > 10) return cover;
    const Nightly_Table& table = group == Month_Group::Winter       ? kWinterNightly
                                 : group == Month_Group::Changeable ? kChangeableNightly
                                                                    : kLateSummerNightly;
    int changed = cover;
    if (roll > table.clears) {
        changed = cover * 2;
    } else if (roll > table.stays) {
        changed = cover - 1;
    }
    return std::clamp(changed, core::kCloudCovers.first, core::kCloudCovers.last);
}

int Illumination_Of(int moon_value, int high_clouds) {
    return (moon_value - high_clouds + 5) * 10;
}

std::optional<std::string> Landing_Conditions_Of(int low_clouds, int illumination) {
    switch (low_clouds) {
        case core::kClear:
            return illumination < 30 ? "Good" : "Very Good";
        case core::kScattered:
            return illumination > 50 ? "Very Good" : "Good";
        case core::kBroken:
            return illumination > 50 ? "Good" : "Poor";
        case core::kOvercast:
            return illumination > 50 ? "Poor" : "Very Poor";
        default:
            return std::nullopt;
    }
}

std::optional<int> Bombing_Weather_Of(int low_clouds, int illumination) {
    constexpr std::array<int, 4> kBase = {75, 60, 50, 40};
    if (!core::kCloudCovers.contains(low_clouds)) return std::nullopt;
    const int moonlight = static_cast<int>(core::Int(static_cast<double>(illumination) / 4));
    return moonlight + kBase[static_cast<std::size_t>(low_clouds - core::kCloudCovers.first)];
}

std::string Illumination_Rating(int illumination) {
    if (illumination < 0) return {};
    if (illumination <= 20) return "Very Poor";
    if (illumination <= 40) return "Poor";
    if (illumination <= 60) return "Good";
    if (illumination <= 80) return "Very Good";
    return "Excellent";
}

std::string Bombing_Rating(int bombing_weather) {
    if (bombing_weather < 0) return {};
    if (bombing_weather <= 59) return "Very Poor";
    if (bombing_weather <= 69) return "Poor";
    if (bombing_weather <= 84) return "Good";
    if (bombing_weather <= 99) return "Very Good";
    if (bombing_weather == 100) return "Excellent";
    return {};
}

std::string Cloud_Cover_Name(int cover) {
    switch (cover) {
        case core::kClear:
            return "Clear";
        case core::kScattered:
            return "Scattered";
        case core::kBroken:
            return "Broken";
        case core::kOvercast:
            return "Overcast";
        default:
            return {};
    }
}

std::string High_Cloud_Text(int cover) {
    return "High Clouds: " + Cloud_Cover_Name(cover);
}

std::string Low_Cloud_Text(int cover) {
    return "Low Clouds: " + Cloud_Cover_Name(cover);
}

namespace {

Weather_Display weather_display(const core::GameState& state, bool night) {
    Weather_Display display;
    if (night) {
        display.imgMoon = picture_of(kNightMoonFirst, state.Moon_Phase, core::kMoonPhases);
        display.imgClouds = picture_of(kNightHighCloudFirst, state.High_Clouds, core::kCloudCovers);
        display.ImgLClouds = picture_of(kNightLowCloudFirst, state.Low_Clouds, core::kCloudCovers);
        display.Show_Moon_And_Clouds = true;
        display.lblIllumination = "Illumination: " + core::Str(state.Illumination) + "%";
        display.lblLight_Width =
            state.Illumination <= 0
                ? 0
                : static_cast<int>(core::Round_Half_Even(state.Illumination * 0.8 - 2));
        display.shpWorld_BorderColor = kNightFrameColour;
    } else {
        display.imgMoon = kDayMoon;
        display.lblIllumination = "Illumination: 100%";
        display.lblLight_Width = kFullLightWidth;
        display.imgClouds = picture_of(kDayHighCloudFirst, state.High_Clouds, core::kCloudCovers);
        display.ImgLClouds = picture_of(kDayLowCloudFirst, state.Low_Clouds, core::kCloudCovers);
        if (state.Player_Side == core::kBritish) {
            display.shpWorld_BorderColor = kBritishDayFrameColour;
        } else if (state.Player_Side == core::kGerman) {
            display.shpWorld_BorderColor = kGermanDayFrameColour;
        }
    }
    display.lblCloud = High_Cloud_Text(state.High_Clouds);
    display.lblLowClouds = Low_Cloud_Text(state.Low_Clouds);
    return display;
}

}  // namespace

Weather_Display Weather_Display_Of(const core::GameState& state) {
    return weather_display(state, state.Day_Night != "Day");
}

Weather_Display Tonight_Weather_Display_Of(const core::GameState& state) {
    return weather_display(state, true);
}

Sun_Labels Sun_Labels_Of(const core::GameState& state) {
    return {"Sunset: " + state.Sunset_Time, "Sunrise: " + state.Sunrise_Time};
}

Weather_Display Show_Weather(core::Game& game) {
    Weather_Display display = Weather_Display_Of(game.state());
    game.views().main_window().show_weather(display);
    if (game.Game_Mode == core::kModeHost) send_weather(game);
    return display;
}

bool Night_Weather_Being_Reported(const core::GameState& state) {
    const bool night = state.Game_State == core::kStatePulse ||
                       state.Game_State == core::kStateReplaying ||
                       state.Game_State == core::kStateNightRunning;
    return night && state.Game_Time == kNightWeatherTime;
}

Weather_Display Show_Received_Weather(core::Game& game) {
    if (!Night_Weather_Being_Reported(game.state())) return Show_Weather(game);
    Weather_Display display = Tonight_Weather_Display_Of(game.state());
    game.views().main_window().show_weather(display);
    return display;
}

void Restore_Sun_Pulses(core::Game& game) {
    if (const auto row = Sun_Times_Of_Week(game.Current_Week)) {
        game.Night_Pulses = row->Night_Pulses;
        game.Sunset_Pulse = row->Sunset_Pulse;
    }
    game.views().main_window().show_sun_labels(Sun_Labels_Of(game.state()));
}

void Take_Sun_Times(core::Game& game) {
    if (const auto row = Sun_Times_Of_Week(game.Current_Week)) {
        game.Sunrise_Time = row->Sunrise_Time;
        game.Sunset_Time = row->Sunset_Time;
        game.Night_Pulses = row->Night_Pulses;
        game.Sunset_Pulse = row->Sunset_Pulse;
    }
    game.views().main_window().show_sun_labels(Sun_Labels_Of(game.state()));
}

void Set_Sun_Times(core::Game& game) {
    Take_Sun_Times(game);
    game.Moon_Phase = core::narrow<int16_t>(game.Moon_Phase + 1);
    if (game.Moon_Phase == 5) game.Moon_Phase = 1;
    // The moon's value stands in Illumination until the cloud is known; a phase without a value
    // leaves what Illumination held.
    game.Illumination =
        core::narrow<int16_t>(Moon_Value(game.Moon_Phase).value_or(game.Illumination));

    const Month_Group group = Month_Group_Of(game.Game_Month);
    core::Roll(game, 10);
    game.High_Clouds =
        core::narrow<int16_t>(Weekly_Cloud_Cover(group, false, game.Dieroll, game.High_Clouds));
    core::Roll(game, 10);
    game.Low_Clouds =
        core::narrow<int16_t>(Weekly_Cloud_Cover(group, true, game.Dieroll, game.Low_Clouds));
    game.Illumination = core::narrow<int16_t>(Illumination_Of(game.Illumination, game.High_Clouds));

    Set_Weather_Effects(game);
    Show_Weather(game);
}

void Change_Weather(core::Game& game) {
    core::Log_Trace(game, "** Change Weather?...");
    const int illumination_before = game.Illumination;
    game.Illumination =
        core::narrow<int16_t>(Moon_Value(game.Moon_Phase).value_or(game.Illumination));

    const Month_Group group = Month_Group_Of(game.Game_Month);
    core::Roll(game, 10);
    game.High_Clouds =
        core::narrow<int16_t>(Nightly_Cloud_Cover(group, game.Dieroll, game.High_Clouds));
    core::Roll(game, 10);
    game.Low_Clouds =
        core::narrow<int16_t>(Nightly_Cloud_Cover(group, game.Dieroll, game.Low_Clouds));
    game.Illumination = core::narrow<int16_t>(Illumination_Of(game.Illumination, game.High_Clouds));
    game.Game_Time = kNightWeatherTime;
    // The panel agrees with the report from its first line, also while the clock still stands
    // in the afternoon's daylight; the other computer of a network game hears the weather now,
    // so that its panel shows it with the report too.
    game.views().main_window().show_weather(Tonight_Weather_Display_Of(game.state()));
    if (game.Game_Mode == core::kModeHost) send_weather(game);

    // Each report may wait, and a game replaced meanwhile hears no more of this one's weather.
    const core::StillRunning running(game);
    if (game.Illumination != illumination_before) {
        core::post_report(game, "Weather changes...");
        if (!running()) return;
    } else {
        core::Log_Trace(game, "Weather does not change");
    }
    Set_Weather_Effects(game);

    const std::string reports[] = {
        "Tonight's Weather... ",
        "    " + High_Cloud_Text(game.High_Clouds),
        "    " + Low_Cloud_Text(game.Low_Clouds),
        "    Illumination: " + core::Str(game.Illumination) + "%",
        "Weather Effects...",
        "    Interception: " + Illumination_Rating(game.Illumination),
        "    Bombing:      " + Bombing_Rating(game.Bombing_Weather),
        "    Landing:       " + game.Landing_Conditions,
    };
    for (const std::string& report : reports) {
        core::post_report(game, report);
        if (!running()) return;
    }
    Show_Weather(game);
}

}  // namespace simulation
