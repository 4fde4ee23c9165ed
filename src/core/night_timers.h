// The main window's timers that the rules switch on and off: the game timer that ticks the night,
// the speed button's blink, the night's clock of real seconds, the network status line's blink
// and the two timers that chain the automatic computer-against-computer games. The rules keep
// which are on, so that a game without a window can run them itself.
#pragma once

#include <array>
#include <cstddef>

namespace core {

class Game;
struct GameState;

enum class NightTimer : std::size_t {
    Game,       // tmrGame: one tick of the night, its interval Game_Speed
    GameSpeed,  // tmrGSpeed: the speed button blinks at the fast speeds
    Time,       // tmrTime: the real seconds of the night
    MPStatus,   // tmrMPStatus: the network status line blinks
    Test,       // tmrTest: the automatic game's night starts
    NewGame,    // tmrNewGame: the next automatic game is set up
};
inline constexpr std::size_t kNightTimerCount = 6;

// Which timers are on, by NightTimer.
using NightTimerFlags = std::array<bool, kNightTimerCount>;

// Switches timer `which` on or off and tells the main window.
void Set_Timer(Game& game, NightTimer which, bool on);
bool Timer_On(const GameState& state, NightTimer which);

// The game timer, the speed blink and the night's clock off, as a night is abandoned or a new
// game starts.
void Stop_Night_Timers(Game& game);

}  // namespace core
