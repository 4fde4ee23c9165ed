#include "simulation/clock.h"

#include <array>

#include "core/game.h"
#include "core/game_messages.h"
#include "core/network_mode.h"
#include "core/numbers.h"
#include "core/send_message.h"
#include "core/sound_effects.h"
#include "core/text.h"
#include "core/wait.h"
#include "map/logic/map_display.h"
#include "simulation/weather.h"

namespace simulation {

namespace {

// The status line's colours while paused: red, and light yellow while the network pause spreads.
constexpr int32_t kPausedColour = 255;
constexpr int32_t kPausingColour = 0x80FFFF;
// A refused order's sound, heard on this computer only.
constexpr int kRefusedOrderSound = 100;

// The sweep hand by tick 1..8.
constexpr std::array<Hand_Point, 8> kSweepHand = {
    {{12, 4}, {17, 7}, {20, 12}, {17, 17}, {12, 20}, {6, 17}, {4, 12}, {7, 7}}};

// The minute hand by minute / 10, for 0..50.
constexpr std::array<Hand_Point, 6> kMinuteHand = {
    {{12, 3}, {19, 8}, {20, 16}, {12, 21}, {4, 16}, {5, 8}}};

// The hour hand by hour modulo 12: at minutes 0..30, and at minutes above 30.
constexpr std::array<Hand_Point, 12> kHourHandEarly = {{{12, 5},
                                                        {14, 7},
                                                        {17, 9},
                                                        {19, 12},
                                                        {18, 15},
                                                        {14, 18},
                                                        {12, 19},
                                                        {8, 17},
                                                        {5, 14},
                                                        {5, 12},
                                                        {7, 9},
                                                        {9, 6}}};
constexpr std::array<Hand_Point, 12> kHourHandLate = {{{14, 6},
                                                       {17, 8},
                                                       {19, 11},
                                                       {19, 14},
                                                       {16, 17},
                                                       {13, 19},
                                                       {9, 18},
                                                       {6, 16},
                                                       {5, 13},
                                                       {6, 10},
                                                       {8, 7},
                                                       {11, 5}}};

// The clock's first pulse of the night, 16:00.
constexpr int kNightStartHour = 16;
// The one week whose night crosses the end of a month (31 October).
constexpr int kMonthEndWeek = 14;

// The number with a "0" in front of 0..9, else the number itself (24 stays 24).
std::string two_digits(int value) {
    const std::string text = core::Number_Text(value);
    return value >= 0 && value <= 9 ? "0" + text : text;
}

std::string clock_time_text(int hour, int minute) {
    return core::Trim(two_digits(hour) + two_digits(minute));
}

std::string day_or_night(const core::GameState& state, const std::string& game_time) {
    const double sunrise = core::Val(state.Sunrise_Time);
    const double sunset = core::Val(state.Sunset_Time);
    const double time = core::Val(game_time);
    return sunrise <= time && time < sunset ? "Day" : "Night";
}

}  // namespace

std::optional<Hand_Point> Sweep_Hand_Point(int tick) {
    if (tick < 1 || tick > 8) return std::nullopt;
    return kSweepHand[static_cast<std::size_t>(tick - 1)];
}

std::optional<Hand_Point> Minute_Hand_Point(int minute) {
    if (minute < 0 || minute > 60 || minute % 10 != 0) return std::nullopt;
    return kMinuteHand[static_cast<std::size_t>((minute % 60) / 10)];
}

std::optional<Hand_Point> Hour_Hand_Point(int hour, int minute) {
    if (hour < 0 || hour > 24) return std::nullopt;
    const auto row = static_cast<std::size_t>(hour % 12);
    return minute > 30 ? kHourHandLate[row] : kHourHandEarly[row];
}

Clock_Display Clock_Display_Of(const core::GameState& state) {
    Clock_Display display;
    display.Game_Time = clock_time_text(state.Game_Hour, state.Game_Minute);
    display.lblTime = core::Trim(display.Game_Time) + " hrs";
    display.lblTime2 = display.lblTime;
    display.lblDay = core::Number_Text(state.Game_Day);
    display.lblMonth = state.Game_Month;
    display.linMinute2 = Minute_Hand_Point(state.Game_Minute);
    display.linHour2 = Hour_Hand_Point(state.Game_Hour, state.Game_Minute);
    display.Day_Night = day_or_night(state, display.Game_Time);
    display.Day_Night_Changed = display.Day_Night != state.Day_Night;
    return display;
}

Clock_Display Update_Clock_Display(core::Game& game) {
    Clock_Display display = Clock_Display_Of(game.state());
    game.Game_Time = display.Game_Time;
    game.Day_Night = display.Day_Night;
    game.views().main_window().show_clock(display);
    if (display.Day_Night_Changed) {
        map::Load_Map(game);
        Show_Weather(game);
    }
    return display;
}

core::Pause_Display Pause_Display_Of(const core::GameState& state) {
    core::Pause_Display display;
    display.Paused = !state.Game_Running;
    display.Fast_Speed = state.Game_Speed == 100 || state.Game_Speed == 200;
    if (!display.Paused) {
        display.Pause_Tooltip = "Pause Game";
        return display;
    }
    display.Maps_Enabled = state.Player_Side == core::kGerman && state.German_Pause;
    display.Pause_Tooltip = "Resume Game";
    if (core::Network_Mode(state.Game_Mode)) {
        display.lblMPStatus = Paused_Status_Text(state, "Pausing Game...");
        display.lblMPStatus_BackColor = kPausingColour;
    } else {
        display.lblMPStatus = Paused_Status_Text(state, "Game Paused");
        display.lblMPStatus_BackColor = kPausedColour;
    }
    return display;
}

std::string Paused_Status_Text(const core::GameState& state, std::string usual) {
    const bool panels_usable = state.Player_Side == core::kGerman && state.German_Pause;
    if (state.Game_Running || !state.Paused_Press_Refused || panels_usable) return usual;
    return state.Player_Side == core::kGerman ? kPausedPressGerman : kPausedPressBritish;
}

void Paused_Press_Refused(core::Game& game) {
    const core::Pause_Display now = Pause_Display_Of(game.state());
    if (!now.Paused || now.Maps_Enabled) return;
    core::Play_SFX(game, kRefusedOrderSound);
    if (game.Paused_Press_Refused) return;
    game.Paused_Press_Refused = true;
    game.views().main_window().show_pause(Pause_Display_Of(game.state()));
}

void Pause_Game(core::Game& game) {
    game.Game_Running = !game.Game_Running;
    game.Paused_Press_Refused = false;
    if (game.Play_Sound) {
        if (game.Game_Running) {
            core::Play_Buffer(game, core::kAmbienceBuffer, true, true);
        } else if (auto& sound = game.sound_effects()) {
            sound->device().stop(sound->buffer(core::kAmbienceBuffer));
        }
    }
    game.Net_Message = core::Pause_State_Message(game.Game_Running ? 0 : 1);
    core::Send_Message(game, core::kKindMessage, game.Net_Message);
    game.views().main_window().show_pause(Pause_Display_Of(game.state()));
    core::Play_SFX(game, core::kPauseSound);
    core::Wait_Milliseconds(game, 1000);
}

void Advance_Game_Clock(core::Game& game) {
    if (const auto sweep = Sweep_Hand_Point(1)) game.views().main_window().show_sweep_hand(*sweep);
    if (game.Game_Hour == 24) game.Game_Hour = 0;
    game.Game_Minute = core::narrow<int16_t>(game.Game_Minute + 10);
    if (game.Game_Minute >= 60) {
        game.Game_Minute = core::narrow<int16_t>(game.Game_Minute - 60);
        game.Game_Hour = core::narrow<int16_t>(game.Game_Hour + 1);
        if (game.Game_Hour > 23) {
            // The hour stays 24 until the next step, so the clock reads 2400 at midnight.
            game.Game_Day = core::narrow<int16_t>(game.Game_Day + 1);
            if (game.Current_Week == kMonthEndWeek) {
                game.Game_Day = 1;
                game.Game_Month = "Nov";
            }
        }
    }
    Update_Clock_Display(game);
    if (game.Game_Mode != core::kModeClient) {
        game.Net_Message = core::Clock_Pulse_Message();
        core::Send_Message(game, core::kKindJournalled, game.Net_Message);
    }
    // A closed diary takes nothing: the night opens it before its first clock step.
    core::Log& diary = game.war_diary();
    if (diary.is_open()) {
        diary.blank_line();
        diary.write_line("-----------------Time: " + core::Trim(game.Game_Time) +
                         " -----------------------");
    }
}

std::string Pulse_To_Time(int pulse) {
    // Pulse x 10 is a 16-bit product, as every game number.
    int minutes = core::narrow<int16_t>(pulse * 10);
    int hours = 0;
    if (minutes >= 60) {
        hours = minutes / 60;
        minutes -= 60 * hours;
    }
    const int hour = kNightStartHour + hours;
    std::string hour_text;
    if (pulse >= 108) {
        // Beyond the second morning the single digit after "0" would no longer hold the hour.
        hour_text = two_digits(hour % 24);
    } else if (hour == 24) {
        hour_text = minutes == 0 ? "24" : "00";
    } else if (hour > 24) {
        hour_text = "0" + core::Number_Text(hour - 24);
    } else {
        hour_text = core::Number_Text(hour);
    }
    return hour_text + (minutes == 0 ? "00" : core::Number_Text(minutes));
}

}  // namespace simulation
