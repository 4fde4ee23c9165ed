// The millisecond wait that keeps the windows alive: it yields to the event loop until the time
// has passed.
#pragma once

namespace core {

class Game;

// Yields to the event loop at least once and returns once `milliseconds` have passed on the
// loop's monotonic clock (the virtual clock in tests), so timers and input run inside the wait.
// A wait across midnight lasts as long as any other. Without an event loop it returns at once.
void Wait_Milliseconds(Game& game, double milliseconds);

}  // namespace core
