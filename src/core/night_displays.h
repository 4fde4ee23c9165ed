// What the night's displays of the main window show: the clock with its small face, the weather,
// the sun times and the pause. The night's rules compute them; the main window view applies them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace core {

// The outer end point (X2, Y2) of a hand of the small clock, in the clock face's own units; every
// hand starts at the face's centre (12, 12).
struct Hand_Point {
    int16_t X2 = 0;
    int16_t Y2 = 0;

    bool operator==(const Hand_Point&) const = default;
};

// What the clock display shows for the state: the main window applies it.
struct Clock_Display {
    // "HHMM": the hour in two digits (24 at midnight until the next step), the minute in two.
    std::string Game_Time;
    // Game_Time followed by " hrs", on the main clock and on the small one.
    std::string lblTime;
    std::string lblTime2;
    // The day of the month without blanks, and the month.
    std::string lblDay;
    std::string lblMonth;
    // End points of the small clock's hands; none leaves a hand where it is.
    std::optional<Hand_Point> linMinute2;
    std::optional<Hand_Point> linHour2;
    // "Day" from sunrise up to (not including) sunset, else "Night".
    std::string Day_Night;
    // True when Day_Night differs from the state's: the maps and the weather display follow.
    bool Day_Night_Changed = false;

    bool operator==(const Clock_Display&) const = default;
};

// What the weather display of the main window shows; a field that is none leaves its control
// as it is.
struct Weather_Display {
    // Picture numbers of the moon, the high cloud and the low cloud.
    std::optional<int> imgMoon;
    std::optional<int> imgClouds;
    std::optional<int> ImgLClouds;
    // By night the moon and the high cloud are made visible; by day their visibility stays.
    bool Show_Moon_And_Clouds = false;
    std::string lblIllumination;
    // Width of the illumination bar lblLight(1), in pixels.
    int lblLight_Width = 0;
    // The frame of the overview map, as a colour number (red + 256 x green + 65536 x blue); none
    // for a computer with no side chosen, by day.
    std::optional<int32_t> shpWorld_BorderColor;
    std::string lblCloud;
    std::string lblLowClouds;

    bool operator==(const Weather_Display&) const = default;
};

// The sun labels of the main window: "Sunset: 1951" and "Sunrise: 0420".
struct Sun_Labels {
    std::string lblSunset;
    std::string lblSunrise;

    bool operator==(const Sun_Labels&) const = default;
};

// What the main window shows as a night is paused or resumed.
struct Pause_Display {
    // True while the night is paused.
    bool Paused = false;
    // The two maps and the two unit panels: disabled while paused, unless the German player keeps
    // them usable (German_Pause).
    bool Maps_Enabled = true;
    // The game runs fast (Game_Speed 100 or 200): the speed button's blink stops and starts.
    bool Fast_Speed = false;
    // The pause button's tooltip.
    std::string Pause_Tooltip;
    // The status line while paused: its text and background colour number; empty when resumed.
    std::string lblMPStatus;
    int32_t lblMPStatus_BackColor = 0;

    bool operator==(const Pause_Display&) const = default;
};

}  // namespace core
