// Saved in block 1: the campaign week, the game date and clock, and the week's weather.
#pragma once

#include <cstdint>
#include <string>

#include "core/indexed_array.h"

namespace core {

// Codes of High_Clouds and Low_Clouds.
inline constexpr int kClear = 1;
inline constexpr int kScattered = 2;
inline constexpr int kBroken = 3;
inline constexpr int kOvercast = 4;
inline constexpr IndexRange kCloudCovers{kClear, kOvercast};

// Moon_Phase runs 1 (no moon), 2 (half), 3 (full), 4 (half), then 1 again.
inline constexpr IndexRange kMoonPhases{1, 4};

struct ClockState {
    int16_t Current_Week = 0;
    int16_t Game_Day = 0;
    std::string Game_Month;
    // 0..24; 24 stands for midnight until the next clock step turns it into 0.
    int16_t Game_Hour = 0;
    int16_t Game_Minute = 0;
    std::string Game_Time;
    std::string Sunrise_Time, Sunset_Time;

    bool operator==(const ClockState&) const = default;
};

struct WeatherState {
    int16_t Moon_Phase = 0;
    int16_t High_Clouds = 0;
    int16_t Low_Clouds = 0;
    int16_t Illumination = 0;
    std::string Landing_Conditions;

    bool operator==(const WeatherState&) const = default;
};

}  // namespace core
