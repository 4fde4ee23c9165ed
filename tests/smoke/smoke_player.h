// The scripted player of the real-window smoke programs: the SDL2 backend with a script in
// front of it whose clicks, keys and typing go into SDL's own event queue, steps with their limits
// in real time, the small files two copies hand each other, and a watchdog for a stuck loop.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend/sdl_backend.h"
#include "platform/render/bitmap.h"
#include "platform/ui/application.h"
#include "platform/ui/control.h"
#include "platform/ui/list_box.h"
#include "platform/ui/text_box.h"

namespace smoke {

namespace fs = std::filesystem;
namespace backend = platform::backend;
namespace render = platform::render;
namespace ui = platform::ui;

// The loop never sleeps longer than this, so that the script's steps come round.
inline constexpr std::int64_t kLongestSleepMs = 10;

inline std::int64_t monotonic_us() {
    // The machine's monotonic clock, the same in both copies.
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

inline std::int64_t monotonic_ms() {
    return monotonic_us() / 1000;
}

// The window as a failed step left it, in the shared folder.
inline std::string failed_frame_name(const std::string& role) {
    return role + "-failed.png";
}

inline void say(const std::string& role, const std::string& line) {
    std::printf("network_smoke %s: %s\n", role.c_str(), line.c_str());
    std::fflush(stdout);
}

// The small files the two copies hand each other: written whole under another name and renamed,
// so that the other copy never reads half of one.
class Handover {
public:
    explicit Handover(fs::path folder) : m_folder(std::move(folder)) {}

    bool put(const std::string& name, const std::string& text) const {
        const fs::path part = m_folder / (name + ".part");
        {
            std::ofstream out(part, std::ios::trunc);
            out << text;
            if (!out) return false;
        }
        std::error_code error;
        fs::rename(part, m_folder / name, error);
        return !error;
    }
    std::optional<std::string> get(const std::string& name) const {
        std::ifstream in(m_folder / name);
        if (!in) return std::nullopt;
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    fs::path m_folder;
};

// One step of the scripted player: `act` runs once each pass of the event loop until it says the
// step is done; more than `limit_ms` of real time fails the run.
struct Step {
    std::string what;
    std::int64_t limit_ms;
    std::function<bool()> act;
};

// The real SDL2 backend with the scripted player in front of it: each pass of any event loop
// (modal ones too) first lets the current step act, and the step's input goes into SDL's queue,
// where the backend takes it as it would the player's. Frames are timed as they are shown.
class ScriptedPlayer final : public backend::Backend {
public:
    ScriptedPlayer(backend::SdlBackend& sdl, std::string role, fs::path shared, fs::path shots)
        : m_sdl(sdl),
          m_role(std::move(role)),
          m_shared(std::move(shared)),
          m_shots(std::move(shots)) {}

    void attach(ui::Application& app) { m_app = &app; }
    void add(Step step) { m_steps.push_back(std::move(step)); }
    bool finished() const { return m_next >= m_steps.size(); }
    bool failed() const { return m_failed; }

    // Backend.
    int64_t now_ms() override { return m_sdl.now_ms(); }
    bool poll(backend::InputEvent& event) override {
        // Once a pass: the first poll after one that found nothing.
        if (m_pass_starts) run_script();
        m_pass_starts = !m_sdl.poll(event);
        return !m_pass_starts;
    }
    void wait_until(int64_t until_ms) override {
        m_sdl.wait_until(std::min(until_ms, m_sdl.now_ms() + kLongestSleepMs));
    }
    void present(const render::Bitmap& frame) override {
        m_sdl.present(frame);
        const std::int64_t now = monotonic_us();
        if (m_timing_frames && m_last_frame_us != 0) {
            if (now - m_last_frame_us > m_longest_frame_us) {
                m_longest_frame_us = now - m_last_frame_us;
                m_longest_frame_at_us = m_last_frame_us - m_timing_since_us;
            }
            ++m_frames_timed;
        }
        m_last_frame_us = now;
        if (m_on_frame) m_on_frame(now);
        if (!m_shot.empty()) take_shot();
    }
    void set_cursor(const backend::Cursor& cursor) override { m_sdl.set_cursor(cursor); }
    render::Point mouse_position() override { return m_sdl.mouse_position(); }
    void beep(int frequency_hz, int duration_ms) override { m_sdl.beep(frequency_hz, duration_ms); }
    void set_full_screen(bool full_screen) override { m_sdl.set_full_screen(full_screen); }

    // The player's hands. A click lands only where the control (or one inside it) is the one
    // under the mouse (no other window over it, nothing modal in the way): false, and nothing
    // sent, when it is not.
    bool click(const ui::Control& control) {
        return click_at(control, {control.Width() / 2, control.Height() / 2});
    }
    // Clicks the visible row `row` of a list, as a player picks it: its handler then runs in the
    // program's own loop, never inside a step.
    bool click_row(const ui::ListBox& list, int row) {
        const int shown = row - list.TopIndex();
        if (shown < 0 || (shown + 1) * list.row_height() > list.Height()) return false;
        return click_at(list,
                        {list.Width() / 3, shown * list.row_height() + list.row_height() / 2});
    }
    // Clicks `control` at `offset` from its top left corner.
    bool click_at(const ui::Control& control, render::Point offset) {
        if (!control.shown_on_screen()) return false;
        const render::Point at = control.screen_origin();
        const render::Point centre{at.x + offset.x, at.y + offset.y};
        // The control, or one that lies inside it (the close box's picture in its box).
        const ui::Control* hit = m_app->control_at(centre.x, centre.y);
        while (hit != nullptr && hit != &control) hit = hit->Container();
        if (hit == nullptr) return false;
        const render::Point window = to_window(centre);
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(m_sdl.window());
        e.motion.x = window.x;
        e.motion.y = window.y;
        SDL_PushEvent(&e);
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            e = {};
            e.type = type;
            e.button.windowID = SDL_GetWindowID(m_sdl.window());
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = window.x;
            e.button.y = window.y;
            SDL_PushEvent(&e);
        }
        return true;
    }
    void key(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.windowID = SDL_GetWindowID(m_sdl.window());
            e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.key.keysym.sym = key;
            e.key.keysym.mod = mod;
            SDL_PushEvent(&e);
        }
    }
    void type(const std::string& text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = SDL_GetWindowID(m_sdl.window());
        std::snprintf(e.text.text, sizeof(e.text.text), "%s", text.c_str());
        SDL_PushEvent(&e);
    }
    // Clicks into a text box and types `text` over what it held: true once the box holds it.
    bool fill(ui::TextBox& box, const std::string& text) {
        if (box.Text() == text) return true;
        if (m_app->focused() != &box) {
            click(box);
            return false;
        }
        key(SDLK_HOME);
        key(SDLK_END, KMOD_LSHIFT);
        key(SDLK_DELETE);
        type(text);
        return false;
    }

    // The window as it is shown, saved as `name` in the screenshot folder at the next frame.
    void shoot(const std::string& name) {
        m_shot = name;
        m_shot_ok = false;
    }
    bool shot_taken() const { return m_shot.empty(); }
    // The last picture was the whole frame, drawn, and saved.
    bool shot_ok() const { return m_shot_ok; }

    // Frames are timed while `on`: the longest time from one frame to the next.
    void time_frames(bool on) {
        m_timing_frames = on;
        if (!on) return;
        m_longest_frame_us = 0;
        m_frames_timed = 0;
        m_timing_since_us = monotonic_us();
    }
    std::int64_t longest_frame_us() const { return m_longest_frame_us; }
    // Where the longest frame began, from the start of the timing.
    std::int64_t longest_frame_at_us() const { return m_longest_frame_at_us; }
    int frames_timed() const { return m_frames_timed; }
    // Runs after each frame is shown, with its time.
    void on_frame(std::function<void(std::int64_t)> watch) { m_on_frame = std::move(watch); }

private:
    void run_script() {
        // A step that calls a handler may run a loop inside it; the step is not run again there.
        if (m_failed || finished() || m_acting) return;
        const Step& step = m_steps[m_next];
        const std::int64_t now = monotonic_ms();
        if (m_step_started == 0) m_step_started = now;
        m_acting = true;
        const bool done = step.act();
        m_acting = false;
        if (done) {
            say(m_role, "ok   " + step.what);
            ++m_next;
            m_step_started = 0;
            if (finished()) m_app->quit();
            return;
        }
        if (now - m_step_started > step.limit_ms) {
            say(m_role,
                "FAIL " + step.what + " (not within " + std::to_string(step.limit_ms) + " ms)");
            m_failed = true;
            m_shot = failed_frame_name(m_role);
            m_app->quit();
        }
    }

    // Frame pixels to the window's pixels, bars and scale included.
    render::Point to_window(render::Point frame) const {
        const render::Rect dest = m_sdl.view().dest();
        render::Point p{dest.x + frame.x * dest.w / ui::kScreenWidth,
                        dest.y + frame.y * dest.h / ui::kScreenHeight};
        // Output pixels to window units, which differ on scaled screens.
        int ww = 0, wh = 0;
        SDL_GetWindowSize(m_sdl.window(), &ww, &wh);
        const render::Point out = m_sdl.output_size();
        if (out.x > 0 && out.y > 0 && (ww != out.x || wh != out.y)) {
            p = {p.x * ww / out.x, p.y * wh / out.y};
        }
        return p;
    }

    void take_shot() {
        const std::string name = m_shot;
        m_shot.clear();
        // The frame of a failed step goes to the shared folder, never among the screenshots.
        // Without a screenshot folder the frame is checked and not kept.
        const fs::path folder = name == failed_frame_name(m_role) ? m_shared : m_shots;
        std::optional<render::Bitmap> shown = m_sdl.read_window_pixels();
        if (!shown) {
            say(m_role, "     no picture of the window for " + name);
            return;
        }
        if (shown->width() != ui::kScreenWidth || shown->height() != ui::kScreenHeight) {
            say(m_role, "     the window is " + std::to_string(shown->width()) + " x " +
                            std::to_string(shown->height()) + ", not the frame's size");
            return;
        }
        std::set<std::uint32_t> colours;
        for (int y = 0; y < shown->height(); y += 8) {
            for (int x = 0; x < shown->width(); x += 8) colours.insert(shown->pixel(x, y).argb());
        }
        if (colours.size() < 16) {
            say(m_role, "     the window shows next to nothing for " + name);
            return;
        }
        if (folder.empty()) {
            m_shot_ok = true;
            return;
        }
        std::error_code error;
        fs::create_directories(folder, error);
        m_shot_ok = render::write_png(*shown, (folder / name).string());
        say(m_role, "     saved " + (folder / name).string());
    }

    backend::SdlBackend& m_sdl;
    std::string m_role;
    fs::path m_shared;
    fs::path m_shots;
    ui::Application* m_app = nullptr;
    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    std::int64_t m_step_started = 0;
    bool m_failed = false;
    bool m_acting = false;
    bool m_pass_starts = true;
    std::string m_shot;
    bool m_shot_ok = false;
    bool m_timing_frames = false;
    std::int64_t m_last_frame_us = 0;
    std::int64_t m_longest_frame_us = 0;
    std::int64_t m_longest_frame_at_us = 0;
    std::int64_t m_timing_since_us = 0;
    int m_frames_timed = 0;
    std::function<void(std::int64_t)> m_on_frame;
};

// Ends the copy if its loop should ever stop coming round (the steps' own limits need it to).
class Watchdog {
public:
    Watchdog(std::string role, std::int64_t limit_ms)
        : m_thread([this, role = std::move(role), limit_ms] {
              const std::int64_t until = monotonic_ms() + limit_ms;
              while (!m_done.load() && monotonic_ms() < until) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
              }
              if (!m_done.load()) {
                  say(role, "FAIL the run took longer than " + std::to_string(limit_ms) + " ms");
                  std::_Exit(3);
              }
          }) {}
    ~Watchdog() {
        m_done.store(true);
        m_thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

}  // namespace smoke
