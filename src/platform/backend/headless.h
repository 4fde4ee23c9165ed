// The backend of tests: a virtual clock, scripted input and frames kept in memory.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/backend/backend.h"

namespace platform::backend {

// Thrown when the event loop would wait for ever: no timer is due and the script has run out.
// Without it a test whose modal window nobody answers would hang.
class HeadlessStall : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The script is a queue of steps taken in order: input events, advances of the clock, and
// callbacks that run when their turn comes (they may look at the windows and queue more steps,
// appended at the end, so a test can answer a modal box once it is up). poll() hands out the
// input at the head of the script; wait_until() moves the clock towards its target but never
// past the end of a scripted advance, and stops at once when input or a callback is next.
class HeadlessBackend : public Backend {
public:
    HeadlessBackend() = default;

    // The script.
    void push_input(InputEvent event);
    void push_advance(int64_t ms);
    void push_callback(std::function<void()> callback);
    bool script_empty() const { return m_script.empty(); }
    size_t script_size() const { return m_script.size(); }
    void clear_script() { m_script.clear(); }

    // Backend.
    int64_t now_ms() override { return m_now; }
    bool poll(InputEvent& event) override;
    void wait_until(int64_t until_ms) override;
    void present(const render::Bitmap& frame) override;
    bool wants_frame(bool drawn_again_after) override;
    void set_cursor(const Cursor& cursor) override { m_cursor = cursor; }
    render::Point mouse_position() override { return m_mouse; }
    void beep(int frequency_hz, int duration_ms) override {
        m_beeps.emplace_back(frequency_hz, duration_ms);
    }
    void set_full_screen(bool full_screen) override { m_full_screen = full_screen; }

    // Leave out the frames nobody can see: while a scripted advance of the clock is still being
    // played, no test can look at the screen, so a pass draws only when the script's next step
    // is input or a callback, when the script has run out (the state a test looks at once a run
    // ends), while a present observer is set, and at least once each kSeenEveryMs of the virtual
    // clock so that long runs keep drawing. A night on the virtual clock draws a few hundred
    // frames instead of thousands. Once the script has run out, the passes of a wait inside a
    // handler (a journal played back from a button, say) are not seen either: the pass that
    // called the handler draws when it returns. Off by default: every pass presents.
    static constexpr int64_t kSeenEveryMs = 4000;
    void skip_unseen_frames(bool skip) { m_skip_unseen = skip; }
    // For a test that steps the clock and looks only at the game's state between the steps:
    // while it looks away, a run that uses up the script draws no frame of its own either.
    void look_away(bool away) { m_looking_away = away; }

    // Called when a loop would wait with the script used up, once `after_ms` of the clock have
    // passed since it ran out (at once when the loop would wait for ever), before the clock
    // moves: a test's harness looks there for a modal window that nothing scripted will answer,
    // which would otherwise hold the loop for ever, and ends the run. Null removes it.
    void on_script_spent(int64_t after_ms, std::function<void()> look) {
        m_spent_after_ms = after_ms;
        m_on_spent = std::move(look);
    }

    // What the program did with the machine.
    const render::Bitmap& last_frame() const { return m_frame; }
    int frames_presented() const { return m_frames; }
    // Called with each frame as it is presented, for tests that ask what was on the screen at
    // some moment inside a step (a window's load, say) rather than after it.
    void on_present(std::function<void(const render::Bitmap&)> observer) {
        m_on_present = std::move(observer);
    }
    bool snapshot(const std::filesystem::path& png) const;
    const Cursor& cursor() const { return m_cursor; }
    bool full_screen() const { return m_full_screen; }
    const std::vector<std::pair<int, int>>& beeps() const { return m_beeps; }

private:
    struct Step {
        enum class Kind { Input, Advance, Callback } kind;
        InputEvent event;
        int64_t ms = 0;  // what is left of an advance
        std::function<void()> callback;
    };
    void run_callback();
    void script_spent(bool for_ever);

    std::deque<Step> m_script;
    int64_t m_now = 0;
    std::function<void(const render::Bitmap&)> m_on_present;
    render::Bitmap m_frame;
    int m_frames = 0;
    bool m_skip_unseen = false;
    bool m_looking_away = false;
    int64_t m_last_present = 0;
    Cursor m_cursor;
    render::Point m_mouse;
    bool m_full_screen = false;
    std::vector<std::pair<int, int>> m_beeps;
    std::function<void()> m_on_spent;
    int64_t m_spent_after_ms = 0;
    // When the loops first waited with the script used up; -1 while it holds steps.
    int64_t m_spent_since = -1;
};

}  // namespace platform::backend
