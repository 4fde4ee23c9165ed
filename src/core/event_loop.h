// The event loop the rules yield to: waits, the program's end and the machine's beep, without
// knowing anything of the window system that runs it.
#pragma once

#include <cstdint>

namespace core {

// The screens tier adapts its window system's loop to this; a pure-logic game has none, and its
// waits return at once.
class EventLoop {
public:
    virtual ~EventLoop() = default;

    // Runs the input and the timers that are due, once, and returns.
    virtual void do_events() = 0;
    // The loop's monotonic clock in milliseconds (a virtual clock in tests).
    virtual int64_t now_ms() const = 0;
    // Runs input and timers for at most `ms` milliseconds, returning early after an event.
    virtual void wait_ms(int ms) = 0;

    // The program is ending: waits stop waiting.
    virtual bool quitting() const { return false; }
    // Tells the loop to end the program once the running handler returns.
    virtual void quit() {}
    // The machine's beep, for the start-up's warnings before any window shows.
    virtual void beep(int hz, int ms) {}
};

}  // namespace core
