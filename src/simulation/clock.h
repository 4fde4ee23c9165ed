// The night's game clock: the ten-minute clock step with its day and month change, the clock
// time of a pulse, and what the clock display shows (texts, the small clock's hands, day or night).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace simulation {

// The outer end point (X2, Y2) of a hand of the small clock, in the clock face's own units; every
// hand starts at the face's centre (12, 12).
struct Hand_Point {
    int16_t X2 = 0;
    int16_t Y2 = 0;

    bool operator==(const Hand_Point&) const = default;
};

// The sweep hand that counts the ticks of a pulse, for tick 1..8; none for any other tick.
std::optional<Hand_Point> Sweep_Hand_Point(int tick);
// The minute hand for minute 0, 10, .. 60 (60 points as 0); none (the hand stays) for any other.
std::optional<Hand_Point> Minute_Hand_Point(int minute);
// The hour hand for hour 0..24 (h and h + 12 share a point, 24 that of 0), a step further on
// above minute 30; none (the hand stays) for an hour outside 0..24.
std::optional<Hand_Point> Hour_Hand_Point(int hour, int minute);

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

// The clock display of the state's hour, minute, date and sun times; the state is not changed.
Clock_Display Clock_Display_Of(const core::GameState& state);

// Sets Game_Time and Day_Night from the clock; when day turns to night or back, the weather
// display is shown again (Show_Weather). Returns what the display shows.
Clock_Display Update_Clock_Display(core::Game& game);

// One clock step of ten minutes, run by every pulse and, on the other computer, by the clock
// message: midnight shows as 2400 with the day already advanced and turns to 0010 at the next
// step; the midnight of week 14 is 1 November. Every computer but the network client sends the
// clock message; the war diary, when open, gets the new time under a blank line.
void Advance_Game_Clock(core::Game& game);

// The clock time "HHMM" of pulse `pulse` of the night, ten minutes a pulse from 16:00: 0 gives
// "1600", 48 "2400" (midnight), 49 "0010", 96 "0800". A late landing time can lie beyond the next
// afternoon: from pulse 108 on, the hour is taken modulo 24 (108 gives "1000", 144 "1600").
std::string Pulse_To_Time(int pulse);

}  // namespace simulation
