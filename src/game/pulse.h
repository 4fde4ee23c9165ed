// The night, tick by tick and pulse by pulse: the game timer's tick, eight of which make a pulse
// of ten game minutes, and the pulse that opens the night, fast-forwards to the first take-off,
// runs the flight steps, ends the night when everything has landed and lands what is still up
// at its last pulse.
#pragma once

#include <optional>
#include <string>

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace game {

// The game timer's event: while paused it only shows and sends the pause; else the speed
// button's face and one tick.
void tmrGame_Timer(core::Game& game);

// One tick: Pulse_Tick 1..8, the tick sent to the other computer, the sweep hand, and on tick 1
// the pulse on the computer that runs the night. A tick of a recorded turn being replayed runs no
// pulse on any computer: it waits a game timer's interval instead.
void Game_Timer_Tick(core::Game& game);

// One pulse of the night. It runs with the game timer off; every wait inside it may run the
// player's input, and when that replaces the game (a new game, a load) the pulse returns at once
// without touching the new one.
void Game_Pulse(core::Game& game);

// The night's first take-off: the earliest take-off pulse of the raids, 96 when none takes off,
// and the computer opponent's patrol pulse six after it. The first pulse finds it, and the
// network client finds it as its night is set up.
void Find_First_Takeoff(core::Game& game);

// Ticks of the game timer to a pulse.
inline constexpr int kTicksPerPulse = 8;

// The game-speed button at normal speed: its face and, when it changes, whether it is enabled.
struct Speed_Button {
    int face = 0;
    std::optional<bool> enabled;

    bool operator==(const Speed_Button&) const = default;
};

// The speed button at normal speed: the British player may press it against the computer and by
// e-mail, never in a network game; the German player always sees it normal. The night's set-up
// (`night_set_up`) also enables it for the German player; the timer's tick leaves that alone.
Speed_Button Speed_Button_Of(const core::GameState& state, bool night_set_up);

// The turn log's header for the date-time group, and its line for pulse `pulse`.
std::string Turn_Log_Header(const std::string& date_time_group);
std::string Pulse_Line(int pulse);

// Whether the next event of a running game timer runs a pulse on this computer.
bool Next_Tick_Runs_Pulse(const core::GameState& state);

}  // namespace game
