// Saved in block 1: the campaign week, the game date and clock, and the week's weather.
#pragma once

#include <cstdint>
#include <string>

namespace core {

struct ClockState {
    int16_t Current_Week = 0;
    int16_t Game_Day = 0;
    std::string Game_Month;
    // 0..24; 24 stands for midnight until the next clock step turns it into 0.
    int16_t Game_Hour = 0;
    int16_t Game_Minute = 0;
    std::string Game_Time;
    std::string Sunrise_Time, Sunset_Time;
};

struct WeatherState {
    int16_t Moon_Phase = 0;
    int16_t High_Clouds = 0;
    int16_t Low_Clouds = 0;
    int16_t Illumination = 0;
    std::string Landing_Conditions;
};

}  // namespace core
