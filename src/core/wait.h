// The millisecond wait that keeps the windows alive: it yields to the event loop until the time
// has passed.
#pragma once

namespace core {

class Game;

// Yields to the event loop at least once and returns once the loop's monotonic clock (the
// virtual clock in tests) is strictly past the start plus `milliseconds`, so timers and input
// run inside the wait; even a wait of 0 ms lasts until the clock has moved on. A wait across
// midnight lasts as long as any other. Without an event loop it returns at once.
//
// The player's input inside the wait may start a new game or load one. The result says whether
// the game is still the one the wait began in; when it is not, the caller's game is gone and it
// returns at once. Callers with nothing left to do after their wait may ignore it.
bool Wait_Milliseconds(Game& game, double milliseconds);

// The same wait, which ends as soon as the game is replaced inside it rather than at its end: it
// looks after every slice of at most kReplacedCheckMs. For the waits of a play-back, where the
// player may quit the game while it waits.
inline constexpr double kReplacedCheckMs = 10;
bool Wait_Unless_Replaced(Game& game, double milliseconds);

}  // namespace core
