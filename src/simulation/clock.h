// The night's game clock: the ten-minute clock step with its day and month change, the clock
// time of a pulse, and what the clock display shows (texts, the small clock's hands, day or night).
#pragma once

#include <optional>
#include <string>

#include "core/night_displays.h"

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace simulation {

using core::Hand_Point;

// The sweep hand that counts the ticks of a pulse, for tick 1..8; none for any other tick.
std::optional<Hand_Point> Sweep_Hand_Point(int tick);
// The minute hand for minute 0, 10, .. 60 (60 points as 0); none (the hand stays) for any other.
std::optional<Hand_Point> Minute_Hand_Point(int minute);
// The hour hand for hour 0..24 (h and h + 12 share a point, 24 that of 0), a step further on
// above minute 30; none (the hand stays) for an hour outside 0..24.
std::optional<Hand_Point> Hour_Hand_Point(int hour, int minute);

using core::Clock_Display;

// The clock display of the state's hour, minute, date and sun times; the state is not changed.
Clock_Display Clock_Display_Of(const core::GameState& state);

// Sets Game_Time and Day_Night from the clock; when day turns to night or back, the weather
// display is shown again (Show_Weather). Returns what the display shows.
Clock_Display Update_Clock_Display(core::Game& game);

// What the main window shows once Game_Running has its new value: paused or resumed, the maps
// and unit panels disabled while paused unless the German player keeps them (German_Pause), the
// speed button's blink at the fast speeds, the pause button's tooltip, and the status line
// ("Game Paused" on red against the computer and by e-mail, "Pausing Game..." on light yellow in
// a network game).
core::Pause_Display Pause_Display_Of(const core::GameState& state);

// The status line's words after a press on the disabled maps or unit panels of a paused night:
// why nothing happened, and for the German player the option that keeps them usable.
inline constexpr const char* kPausedPressGerman = "Paused: see German Pause Feature";
inline constexpr const char* kPausedPressBritish = "Paused: resume to give orders";
// The status line of a paused night: those words once a press went unheeded, else `usual`.
std::string Paused_Status_Text(const core::GameState& state, std::string usual);

// A press on the maps or unit panels that the pause has disabled: the refusal sound, and the
// status line says why (Paused_Status_Text) until the night is resumed. Nothing when the night
// is not paused or the panels are usable.
void Paused_Press_Refused(core::Game& game);

// Pauses a running night or resumes a paused one: the night ambience stops or plays again from
// its start, the other computer hears "12¦1¦" or "12¦0¦", the main window shows the pause, and
// after the pause sound the game waits a second (the player's input may run in the wait).
void Pause_Game(core::Game& game);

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
