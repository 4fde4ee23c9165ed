// What the event loop needs of a machine: time, input, a screen, a cursor and a beep.
#pragma once

#include <cstdint>
#include <string>

#include "platform/render/bitmap.h"

namespace platform::backend {

// One piece of input, in frame pixels (0..1023, 0..767) whatever the real window's size. Quit is
// the window's close box; Terminate is the system telling the program to end (a termination or
// interrupt signal), which no window may refuse.
struct InputEvent {
    enum class Type {
        MouseDown,
        MouseUp,
        MouseMove,
        MouseWheel,
        KeyDown,
        KeyUp,
        Text,
        Quit,
        Terminate
    };
    Type type = Type::MouseMove;
    int x = 0, y = 0;
    int button = 0;    // 1 left, 2 right, 4 middle; for MouseMove the buttons held (mask)
    int shift = 0;     // 1 shift, 2 ctrl, 4 alt
    int key = 0;       // Windows virtual-key code for KeyDown / KeyUp
    std::string text;  // Text: the characters typed, UTF-8
    int clicks = 1;    // MouseDown: 2 for the second press of a double click
    int wheel = 0;     // MouseWheel: notches turned, positive away from the player (up)
};

// The cursor the window shows.
struct Cursor {
    enum class Kind { Arrow, Hourglass, Cross, IBeam, Picture } kind = Kind::Arrow;
    const render::Bitmap* picture = nullptr;  // for Kind::Picture
    int hot_x = 0, hot_y = 0;
};

class Backend {
public:
    virtual ~Backend() = default;

    // Milliseconds on a monotonic clock (the virtual clock in tests).
    virtual int64_t now_ms() = 0;
    // Takes the next pending input; false when there is none right now.
    virtual bool poll(InputEvent& event) = 0;
    // Blocks until input may be pending or the clock reaches `until_ms`. The real backend sleeps;
    // the headless backend advances its virtual clock (or delivers the next scripted step).
    virtual void wait_until(int64_t until_ms) = 0;
    // Shows a finished frame (1024 x 768).
    virtual void present(const render::Bitmap& frame) = 0;
    // Whether the pass of the event loop that ends now should draw and present a frame. A real
    // screen shows every one; a test's backend may leave out those that nobody can see.
    // `drawn_again_after`: the pass ran inside a handler or timer of an outer pass (a wait of the
    // program's own), which comes to its own frame once the handler returns.
    virtual bool wants_frame(bool /*drawn_again_after*/) { return true; }
    virtual void set_cursor(const Cursor& cursor) = 0;
    // Where the mouse is, in frame pixels.
    virtual render::Point mouse_position() = 0;
    virtual void beep(int frequency_hz, int duration_ms) = 0;
    // The real window fills the screen (true) or is a window among the others (false).
    virtual void set_full_screen(bool full_screen) {}
};

}  // namespace platform::backend
