// Drives windows through the headless backend as a player would: mouse on controls, keys, time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/backend/headless.h"
#include "platform/ui/application.h"

namespace platform::backend {

// Each action is queued on the backend's script at the control's current place on the screen;
// run() then plays the script through the application's event loop, firing timers as the
// virtual clock moves. Queue actions from a callback (call()) to act on a window that only
// appears later, such as a modal box.
class HeadlessDriver {
public:
    HeadlessDriver(ui::Application& app, HeadlessBackend& backend)
        : m_app(app), m_backend(backend) {}

    ui::Application& app() { return m_app; }
    HeadlessBackend& backend() { return m_backend; }

    // The control of `form` with this name (and element index); throws when there is none.
    static ui::Control& control(const ui::Form& form, std::string_view name, int index = -1);
    // Frame pixels of a control's centre, or of a point given in the control's pixels.
    static render::Point centre(const ui::Control& c);
    static render::Point at(const ui::Control& c, int x, int y);

    // Mouse. Coordinates of the *_at forms are the control's pixels and may lie outside it.
    void press(const ui::Control& c, int button = ui::kLeftButton, int shift = 0);
    void press_at(const ui::Control& c, int x, int y, int button = ui::kLeftButton, int shift = 0);
    void release(const ui::Control& c, int button = ui::kLeftButton, int shift = 0);
    void release_at(const ui::Control& c, int x, int y, int button = ui::kLeftButton,
                    int shift = 0);
    // `buttons` is the mask of buttons held during the move.
    void move(const ui::Control& c, int buttons = 0, int shift = 0);
    void move_at(const ui::Control& c, int x, int y, int buttons = 0, int shift = 0);
    void click(const ui::Control& c, int button = ui::kLeftButton, int shift = 0);
    void click_at(const ui::Control& c, int x, int y, int button = ui::kLeftButton, int shift = 0);
    // Press, release, second press (clicks == 2), release.
    void double_click(const ui::Control& c, int button = ui::kLeftButton);
    // The mouse wheel turned `notches` (positive up) with the pointer over the control's centre.
    void wheel(const ui::Control& c, int notches);
    // Raw events in frame pixels.
    void mouse(InputEvent::Type type, render::Point p, int button, int shift = 0, int clicks = 1);

    // Keys: virtual-key codes; text as Windows-1252 bytes, as the game holds it.
    void key_down(int key, int shift = 0);
    void key_up(int key, int shift = 0);
    void key(int key, int shift = 0);
    void type(std::string_view cp1252);
    void close_window();
    // The system tells the program to end (a termination signal).
    void terminate();

    // Time and callbacks.
    void advance(int64_t ms) { m_backend.push_advance(ms); }
    void call(std::function<void()> callback) { m_backend.push_callback(std::move(callback)); }

    // Plays the whole script; the event loop runs until the script is used up.
    void run();
    // Queues an advance of `ms` and plays everything up to its end.
    void run_for(int64_t ms);

private:
    ui::Application& m_app;
    HeadlessBackend& m_backend;
};

}  // namespace platform::backend
