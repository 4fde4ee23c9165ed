// Two copies of the program meet over the network, each in its own real SDL2 window under an X
// server: the same start-up, windows, real clock and ENet as the game, with a scripted player
// whose clicks, keys and typing go into SDL's own event queue. Run twice at once by
// tests/smoke/network_smoke.sh (./build.sh smoke), once as the host and once as the joiner, each
// with its own data folder; the two hand each other the host's port and their progress through
// small files in a folder they share:
//
//   network_smoke host|join SHARED_FOLDER [SCREENSHOT_FOLDER]
//
// Host and join by address, a radio line each way, a new campaign, both in planning, both leave
// planning and the night's clock moves on both; the host runs the night at the fast speed to its
// end, and in week 2 each opens Weather Forecast and Campaign Status and hands over what they show
// (the script compares them); then the script outside stops the joiner (SIGSTOP) for longer than
// the shortened loss timeout and lets it go on, and each shows its loss notice and comes back to
// the set-up menu. The frames at the marked steps go to SCREENSHOT_FOLDER as network-host.png,
// network-join.png, network-radio.png, network-campaign-status.png and network-lost.png. Prints one
// line per step, the longest frame while the join window searches and how long a radio line took to
// show on the other computer (measured, never judged), and exits 0 only when every step passed.
//
// Files in SHARED_FOLDER: host.port (the port the host listens on), host.radio-ready (the host
// has its picture and waits for the joiner's radio line), join.radio-sent and
// host.radio-sent (when the radio line left, microseconds of the machine's monotonic clock),
// join.radio-shot (the joiner has its picture of the radio: the host may start the campaign),
// host.night and join.night (the night's clock has moved there, and what it read), host.week2
// and join.week2 (what Weather Forecast and Campaign Status show in week 2, one label a line:
// "briefing: label<TAB>text"), host.lost (the host has shown its loss notice), join.done (the
// joiner is back at its set-up menu); and host-failed.png or join-failed.png, the window when a
// step failed.
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "campaign/research.h"
#include "core/game.h"
#include "core/numbers.h"
#include "core/questions.h"
#include "core/records.h"
#include "core/startup.h"
#include "frontend/application_loop.h"
#include "frontend/frm_amessage.h"
#include "frontend/frm_answer.h"
#include "frontend/frm_player_side.h"
#include "frontend/frm_qrv_commo.h"
#include "frontend/frm_qrv_host.h"
#include "frontend/frm_qrv_join.h"
#include "frontend/frm_qrv_title.h"
#include "frontend/frm_settings.h"
#include "frontend/program.h"
#include "map/orders/raid_planner.h"
#include "network/join_window.h"
#include "network/leave_game.h"
#include "network/network_session.h"
#include "network/radio.h"
#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/load_main_window.h"
#include "panels/main_window/main_menu_strip.h"
#include "platform/backend/sdl_backend.h"
#include "platform/render/font.h"
#include "platform/resources/resource_store.h"
#include "platform/ui/application.h"
#include "platform/ui/label.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;
namespace net = platform::net;
using frontend::frmAnswer;

// How long the other computer may stay silent before it is found lost: shortened from the
// game's 10 s so that the stopped joiner is found lost soon, yet long enough for a busy machine
// to carry both through the week's turn, whose saves may hold a copy for seconds.
constexpr std::int64_t kLossTimeoutMs = 6000;
// The whole run of one copy, after which it gives up even if its loop is stuck.
constexpr std::int64_t kHardLimitMs = 240'000;
// The loop never sleeps longer than this, so that the script's steps come round.
constexpr std::int64_t kLongestSleepMs = 10;

// The set-up menu's game types, and the buttons of the network windows.
constexpr int kHostOption = 2, kJoinOption = 3;
constexpr int kStartSession = 1, kConnect = 1, kJoin = 2, kStartGame = 3;
constexpr int kNewCampaign = 1;
constexpr int kSettingsOK = 0;
constexpr int kWeatherButton = 0, kPlanRaidButton = 2, kCampaignStatusButton = 4,
              kExitPlanningButton = 6;
constexpr int kExitRaidPlanner = 6;
constexpr int kCloseInfoPanel = 11, kCloseCampaignStatus = 12;
// The main menu's speed button, and the night's tick at its fast speed.
constexpr int kSpeedButton = 18;
constexpr int kFastTickMs = 200;
// The British home point on the map, from which the nearest city is chosen as the raid's target.
constexpr double kHomeX = 208, kHomeY = 556;
// The longest a night may take at the fast speed, from its first moves to the next planning.
constexpr std::int64_t kNightLimitMs = 150'000;

const std::string kJoinerLine = "Tally ho";
const std::string kHostLine = "Good hunting";

std::int64_t monotonic_us() {
    // The machine's monotonic clock, the same in both copies.
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::int64_t monotonic_ms() {
    return monotonic_us() / 1000;
}

// The window as a failed step left it, in the shared folder.
std::string failed_frame_name(const std::string& role) {
    return role + "-failed.png";
}

void say(const std::string& role, const std::string& line) {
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
        if (!control.shown_on_screen()) return false;
        const render::Point at = control.screen_origin();
        const render::Point centre{at.x + control.Width() / 2, at.y + control.Height() / 2};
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

// The two scripts, over one copy of the program.
class Script {
public:
    Script(ScriptedPlayer& player, ui::Application& app, core::Game& game, std::string role,
           const Handover& handover)
        : m_player(player),
          m_app(app),
          m_game(game),
          m_role(std::move(role)),
          m_handover(handover) {}

    void write_host_steps() {
        watch_radio(" From Joiner: " + kJoinerLine);
        common_start();
        step("the set-up menu's host opens the host window", 5000, [this] {
            if (host_window() != nullptr && host_window()->Visible()) return true;
            if (auto* menu = setup_menu()) press(menu->imgPOption[kHostOption]);
            return false;
        });
        step("the nick \"Host\" typed", 5000,
             [this] { return m_player.fill(host_window()->txtHostNick, "Host"); });
        step("Start a Session opens the session on 127.0.0.1", 5000, [this] {
            frontend::frmQRVHost* window = host_window();
            if (window->step() == network::Host_Step::Session_Open) {
                const net::Endpoint at = session()->local_endpoint();
                if (at.address != net::kLoopbackAddress || at.port == 0) {
                    say(m_role, "     listening on " + net::to_string(at) + ", not 127.0.0.1");
                    return false;
                }
                say(m_role, "     listening on " + net::to_string(at));
                return m_handover.put("host.port", std::to_string(at.port));
            }
            press(window->imgButton[kStartSession]);
            return false;
        });
        step("the joiner is listed and the radio is up", 90000, [this] {
            frontend::frmQRVHost* window = host_window();
            return m_game.Player_Count == 2 && window->lstPlayers.ListCount() == 2 &&
                   window->lblPlayer[2].Caption() == "Joiner" && radio_up();
        });
        shot("network-host.png");
        step("the host is ready for the radio", 1000,
             [this] { return m_handover.put("host.radio-ready", "ready"); });
        step("the joiner's radio line shows here", 30000,
             [this] { return shown_on_radio(" From Joiner: " + kJoinerLine, "join.radio-sent"); });
        say_radio_step(kHostLine, "host.radio-sent");
        step("the joiner has its picture of the radio", 30000,
             [this] { return m_handover.get("join.radio-shot").has_value(); });
        step("a new campaign chosen: the scenario settings are up", 5000, [this] {
            if (settings() != nullptr) return true;
            press(host_window()->imgScenario[kNewCampaign]);
            return false;
        });
        step("the settings accepted: Start Game enabled", 5000, [this] {
            frontend::frmQRVHost* window = host_window();
            if (window != nullptr && settings() == nullptr &&
                window->imgButton[kStartGame].Enabled()) {
                return true;
            }
            if (settings() != nullptr) press(settings()->imgButton[kSettingsOK]);
            return false;
        });
        step("Start Game: the host window closes", 5000, [this] {
            if (host_window() == nullptr) return true;
            press(host_window()->imgButton[kStartGame]);
            return false;
        });
        in_planning(" From Joiner: Ready to Play...", core::kGerman);
        night("host.night");
        // The host's clock runs the night on both computers.
        step("the speed button: the night runs fast", 5000, [this] {
            if (m_game.Game_Speed == kFastTickMs) return true;
            press(main_window().imgMMenu[kSpeedButton]);
            return false;
        });
        week_two();
        read_briefings();
        close_campaign_status();
        hand_over_briefings("host.week2");
        step("the loss notice shows", 60000, [this] { return notice_shown(network::kClientLost); });
        shot("network-lost.png");
        step("the loss notice told the script", 1000,
             [this] { return m_handover.put("host.lost", "lost"); });
        back_at_setup_menu();
        step("the joiner is back at its set-up menu", 90000,
             [this] { return m_handover.get("join.done").has_value(); });
    }

    void write_join_steps() {
        watch_radio(" From Host: " + kHostLine);
        common_start();
        step("the host's port handed over", 120000,
             [this] { return m_handover.get("host.port").has_value(); });
        step("the set-up menu's join opens the join window", 5000, [this] {
            if (join_window() != nullptr && join_window()->Visible()) return true;
            if (auto* menu = setup_menu()) press(menu->imgPOption[kJoinOption]);
            return false;
        });
        step("the nick \"Joiner\" typed", 5000,
             [this] { return m_player.fill(join_window()->txtNickName, "Joiner"); });
        step("the host's address typed", 5000, [this] {
            return m_player.fill(join_window()->txtIP, "127.0.0.1:" + *m_handover.get("host.port"));
        });
        step("Connect starts the search", 5000, [this] {
            if (join_window()->step() == network::Join_Step::Searching) {
                m_player.time_frames(true);
                return true;
            }
            press(join_window()->imgButton[kConnect]);
            return false;
        });
        step("the search ends", 10000, [this] {
            if (join_window()->step() == network::Join_Step::Searching) return false;
            m_player.time_frames(false);
            say(m_role, "     longest frame while the search ran: " +
                            milliseconds(m_player.longest_frame_us()) + ", " +
                            milliseconds(m_player.longest_frame_at_us()) + " into it (" +
                            std::to_string(m_player.frames_timed()) + " frames)");
            return true;
        });
        step("the search found the host's session", 1000, [this] {
            frontend::frmQRVJoin* window = join_window();
            return window->step() == network::Join_Step::Searched &&
                   window->lstSessions.ListCount() == 1 && window->lstSessions.List(0) == "Host";
        });
        step("Join: in the session, waiting for the host", 10000, [this] {
            frontend::frmQRVJoin* window = join_window();
            if (window->step() == network::Join_Step::Joined) {
                return m_game.Player_Count == 2 &&
                       window->Label8.Caption() == network::kWaitingForHost && radio_up();
            }
            press(window->imgButton[kJoin]);
            return false;
        });
        shot("network-join.png");
        // The line goes once the host's loop is free of its own picture, which would hold it.
        step("the host is ready for the radio", 60000,
             [this] { return m_handover.get("host.radio-ready").has_value(); });
        say_radio_step(kJoinerLine, "join.radio-sent");
        step("the host's radio line shows here", 30000,
             [this] { return shown_on_radio(" From Host: " + kHostLine, "host.radio-sent"); });
        // The list flashes for three seconds when a line comes in; the picture comes after.
        wait(3500);
        shot("network-radio.png");
        step("the picture of the radio told the host", 1000,
             [this] { return m_handover.put("join.radio-shot", "taken"); });
        step("the host's new campaign brings up the scenario settings", 60000,
             [this] { return settings() != nullptr; });
        step("the settings accepted", 5000, [this] {
            if (settings() == nullptr) return true;
            press(settings()->imgButton[kSettingsOK]);
            return false;
        });
        in_planning(" From Host: Let's Play...", core::kBritish);
        plan_raid();
        night("join.night", "host.night");
        week_two();
        read_briefings();
        // Campaign Status with the radio, which has shown the host's lines, out of its way.
        shot("network-campaign-status.png");
        close_campaign_status();
        hand_over_briefings("join.week2");
        step("the loss notice shows once the joiner goes on", 90000,
             [this] { return notice_shown(network::kHostLost); });
        back_at_setup_menu();
        step("the set-up menu told the host", 1000,
             [this] { return m_handover.put("join.done", "done"); });
    }

private:
    void step(std::string what, std::int64_t limit_ms, std::function<bool()> act) {
        m_player.add({std::move(what), limit_ms, [this, act = std::move(act)] {
                          if (!act()) return false;
                          m_clicked = false;
                          m_sent = false;
                          return true;
                      }});
    }
    // Clicks `control` once in the step (its action may come a moment after the release, and a
    // second press would put it off); again in a later pass while it cannot be clicked yet.
    void press(const ui::Control& control) {
        if (!m_clicked) m_clicked = m_player.click(control);
    }
    // Clicks `control` and, while the step is not done, again every 1.5 s: for a button whose
    // first click may come while its panel still takes none (the week's turn enables planning).
    void press_until_done(const ui::Control& control) {
        const std::int64_t now = monotonic_ms();
        if (now - m_last_press < 1500) return;
        if (m_player.click(control)) m_last_press = now;
    }
    void shot(const std::string& name) {
        step("frame " + name, 5000, [this, name, asked = false]() mutable {
            if (!asked) {
                m_player.shoot(name);
                asked = true;
                return false;
            }
            return m_player.shot_taken() && m_player.shot_ok();
        });
    }
    void wait(std::int64_t ms) {
        step("a wait of " + std::to_string(ms) + " ms", ms + 5000,
             [ms, until = std::int64_t(0)]() mutable {
                 if (until == 0) until = monotonic_ms() + ms;
                 return monotonic_ms() >= until;
             });
    }

    // From the title to the set-up menu, the window made a window of 1024 x 768 on the way so
    // that its pictures are the frame itself.
    void common_start() {
        step("the program leaves full screen", 20000, [this] {
            panels::frmQRV* main = m_app.loaded<panels::frmQRV>();
            if (main == nullptr) return false;
            if (main->WindowState() != 0) panels::imgMaxW_Click(*main);
            return main->WindowState() == 0;
        });
        step("the title hands over to the set-up menu", 30000, [this] {
            if (setup_menu() != nullptr) return true;
            // The still picture's time, then Esc ends the opening film, once a second.
            const std::int64_t now = monotonic_ms();
            if (m_app.loaded<frontend::frmQRVTitle>() != nullptr && now - m_last_key > 1000) {
                if (m_title_since == 0) m_title_since = now;
                if (now - m_title_since > frontend::kTitlePictureMs) {
                    m_player.key(SDLK_ESCAPE);
                    m_last_key = now;
                }
            }
            return false;
        });
    }

    // Types `line` into the radio and sends it with Enter, the moment it leaves handed over as
    // `sent_file`; done once the line shows in this radio's own list.
    void say_radio_step(const std::string& line, const std::string& sent_file) {
        step("the radio line \"" + line + "\" sent", 10000, [this, line, sent_file] {
            frontend::frmQRVCommo* radio = m_app.loaded<frontend::frmQRVCommo>();
            if (radio == nullptr) return false;
            if (radio->lstIMsg.ListCount() > 0 &&
                radio->lstIMsg.List(0).find(": " + line) != std::string::npos) {
                return true;
            }
            if (m_sent) return false;
            if (m_player.fill(radio->txtOMsg, line)) {
                m_handover.put(sent_file, std::to_string(monotonic_us()));
                m_player.key(SDLK_RETURN);
                m_sent = true;
            }
            return false;
        });
    }

    // Done once a frame has shown `line` in the radio's list (watched for from the start, since
    // it may come while an earlier step still waits); prints how long after it left the other
    // computer.
    bool shown_on_radio(const std::string& line, const std::string& sent_file) {
        const std::int64_t shown = m_watched[line];
        const std::optional<std::string> sent = m_handover.get(sent_file);
        if (shown == 0 || !sent) return false;
        say(m_role, "     radio line shown " + milliseconds(shown - std::stoll(*sent)) +
                        " after it was sent on the other computer");
        return true;
    }
    void watch_radio(const std::string& line) {
        m_watched[line] = 0;
        m_player.on_frame([this](std::int64_t at) {
            const frontend::frmQRVCommo* radio = m_app.loaded<frontend::frmQRVCommo>();
            if (radio == nullptr || !radio->Visible()) return;
            for (auto& [watched, shown] : m_watched) {
                for (int row = 0; shown == 0 && row < radio->lstIMsg.ListCount(); ++row) {
                    if (radio->lstIMsg.List(row) == watched) shown = at;
                }
            }
        });
    }

    void in_planning(const std::string& radio_line, int side) {
        step("both in planning, week 1", 30000, [this, radio_line, side] {
            const std::vector<std::string> lines = network::Radio_Lines(m_game.state());
            return m_game.Game_State == core::kStatePlanning && m_game.Current_Week == 1 &&
                   m_game.Player_Side == side && settings() == nullptr &&
                   host_window() == nullptr && join_window() == nullptr &&
                   std::find(lines.begin(), lines.end(), radio_line) != lines.end();
        });
    }

    // Leaves planning by its button and "Yes"; done once the night's clock has moved (and, when
    // `follow` names the other computer's file, has reached its reading), which `marker` hands
    // over with the clock's reading.
    void night(const std::string& marker, const std::string& follow = {}) {
        step("Exit Planning Phase asks", 10000, [this] {
            if (notice_shown("Are you sure you want to quit the planning phase?")) return true;
            if (panels::frmQRV* main = m_app.loaded<panels::frmQRV>()) {
                press(main->imgPButton[kExitPlanningButton]);
            }
            return false;
        });
        step("Yes: planning left", 5000, [this] {
            frmAnswer* box = m_app.loaded<frmAnswer>();
            if (box == nullptr || !box->Visible()) return true;
            press(box->imgButton[frmAnswer::kYes]);
            return false;
        });
        step("the night begins", 60000, [this] {
            if (!night_running()) return false;
            m_clock_times = {m_game.Game_Time};
            return true;
        });
        // The first change may be the clock run on to the first take-off at once; a second
        // comes with a pulse of the night. The joiner's clock, which the host's messages move,
        // must also reach what the host's read then.
        step("the night's clock moves", 60000, [this, marker, follow] {
            if (!night_running()) {
                say(m_role, "     the night ended with the clock at " + m_game.Game_Time);
                return false;
            }
            if (m_game.Game_Time != m_clock_times.back()) m_clock_times.push_back(m_game.Game_Time);
            if (m_clock_times.size() < 3) return false;
            if (!follow.empty()) {
                const std::optional<std::string> host_clock = m_handover.get(follow);
                if (!host_clock || night_minutes(m_game.Game_Time) < night_minutes(*host_clock)) {
                    return false;
                }
            }
            std::string times;
            for (const std::string& time : m_clock_times) times += " " + time;
            say(m_role, "     the night's clock read" + times);
            return m_handover.put(marker, m_game.Game_Time);
        });
    }

    // The night flies to its end and the week turns over, on the host by its pulses and on the
    // joiner by the host's messages; the planning of week 2 opens with its command points report.
    void week_two() {
        step("the night ends and week 2's planning opens", kNightLimitMs, [this] {
            if (answer_notice()) return false;
            return m_game.Current_Week == 2 && m_game.Game_State == core::kStatePlanning &&
                   main_window().picPlanning.shown_on_screen();
        });
        // The week's event is drawn on the British player's computer: the German player's report
        // opens when it arrives, once the joiner's week has turned too.
        step("the command points report read and closed", 15000, [this] {
            if (answer_notice()) return false;
            panels::frmQRV& w = main_window();
            if (w.picInfo.shown_on_screen()) {
                m_report_read = true;
                press_until_done(w.imgExit[kCloseInfoPanel]);
                return false;
            }
            return m_report_read && w.picPlanning.Enabled();
        });
    }

    // A notice that comes up on the way (the squadrons the week brought, a new aircraft) is
    // read and closed as a player would: OK on the question box, the close box of the others.
    // True while one is up.
    bool answer_notice() {
        if (frmAnswer* box = m_app.loaded<frmAnswer>(); box != nullptr && box->Visible()) {
            if (m_game.Answer_Buttons == core::kButtonsOK) {
                if (m_notice != m_game.Answer_Text)
                    say(m_role, "     OK to \"" + m_game.Answer_Text + "\"");
                m_notice = m_game.Answer_Text;
                press_until_done(box->imgButton[frmAnswer::kOK]);
            }
            return true;
        }
        if (auto* notice = m_app.loaded<frontend::frmAMessage>();
            notice != nullptr && notice->Visible()) {
            if (m_notice != m_game.Answer_Text)
                say(m_role, "     closed \"" + m_game.Answer_Text + "\"");
            m_notice = m_game.Answer_Text;
            press_until_done(notice->picExit);
            return true;
        }
        return false;
    }

    // Weather Forecast and then Campaign Status opened from the planning buttons, and what each
    // shows in words kept, to be handed over and compared with the other computer's.
    void read_briefings() {
        step("Weather Forecast opens", 10000, [this] {
            if (answer_notice()) return false;
            panels::frmQRV& w = main_window();
            if (w.picIntel.shown_on_screen() && w.lblHeader.Caption() == " Tonight's Forecast") {
                m_briefings = shown_texts(w.picInfo, "Weather Forecast");
                return true;
            }
            press_until_done(w.imgPButton[kWeatherButton]);
            return false;
        });
        step("Weather Forecast closes", 10000, [this] {
            if (answer_notice()) return false;
            panels::frmQRV& w = main_window();
            if (!w.picInfo.shown_on_screen()) return true;
            press_until_done(w.imgExit[kCloseInfoPanel]);
            return false;
        });
        step("Campaign Status opens", 10000, [this] {
            if (answer_notice()) return false;
            panels::frmQRV& w = main_window();
            if (w.picVStatus.shown_on_screen() && w.picOpsBriefing.shown_on_screen()) {
                m_briefings += shown_texts(w.picVStatus, "Campaign Status");
                m_briefings += research_held();
                return true;
            }
            press_until_done(w.imgPButton[kCampaignStatusButton]);
            return false;
        });
    }
    void close_campaign_status() {
        step("Campaign Status closes", 10000, [this] {
            if (answer_notice()) return false;
            panels::frmQRV& w = main_window();
            if (!w.picVStatus.shown_on_screen()) return true;
            press_until_done(w.imgExit[kCloseCampaignStatus]);
            return false;
        });
    }
    // The briefings' texts handed over to the script, which compares the two computers'.
    void hand_over_briefings(const std::string& file) {
        step("the briefings' texts handed over", 1000,
             [this, file] { return m_handover.put(file, m_briefings); });
    }

    // Every label that `panel` shows on the screen, one line each: the panel's title, the label's
    // name, a tab and its caption, in the order of the controls. The research values name the
    // side they belong to, not the column they stand in, which differs between the two sides.
    std::string shown_texts(const ui::Control& panel, const std::string& title) const {
        std::string lines;
        std::function<void(const ui::Control&)> walk = [&](const ui::Control& control) {
            for (const ui::Control* child : control.children()) {
                if (!child->shown_on_screen()) continue;
                const render::Point at = child->screen_origin();
                if (at.x + child->Width() <= 0 || at.y + child->Height() <= 0 ||
                    at.x >= ui::kScreenWidth || at.y >= ui::kScreenHeight) {
                    continue;
                }
                if (const auto* label = dynamic_cast<const ui::Label*>(child)) {
                    const std::string name = label_name(*label);
                    if (!name.empty())
                        lines += title + ": " + name + "\t" + label->Caption() + "\n";
                }
                walk(*child);
            }
        };
        walk(panel);
        return lines;
    }
    // What this computer holds of the research rows the other computer shows: its own side's
    // levels as reported to the other side, and the other side's true levels. Each side sees the
    // other's research as it stood at the week's start, so a level raised since (by the week's
    // event, say) differs from what the other side is shown, and the two are compared apart.
    std::string research_held() const {
        const int own = m_game.Player_Side == core::kBritish ? core::kBritish : core::kGerman;
        const int other = own == core::kBritish ? core::kGerman : core::kBritish;
        std::string lines;
        for (int slot = 1; slot < campaign::kResearchSlots; ++slot) {
            lines += "Campaign Status: reported research, " + side_name(own) + " row " +
                     std::to_string(slot) + "\t" +
                     core::Str(campaign::Reported_Level_Of(
                         m_game, campaign::Research_Category(own, slot))) +
                     "\n";
            lines += "Campaign Status: research, " + side_name(other) + " row " +
                     std::to_string(slot) + "\t" +
                     core::Str(m_game.Research_Level[campaign::Research_Category(other, slot)]) +
                     "\n";
        }
        return lines;
    }
    static std::string side_name(int side) { return side == core::kBritish ? "British" : "German"; }
    std::string label_name(const ui::Label& label) const {
        std::string name = label.Name();
        if (label.Index() >= 0) name += "(" + std::to_string(label.Index()) + ")";
        if (label.Name() != "lblValue") return name;
        // The own side's column (111 to 113 and 0) and the other side's (211 to 213), by row.
        const bool british = m_game.Player_Side == core::kBritish;
        const int row = label.Index() % 10;
        const bool own = label.Index() < 200;
        // The fourth row (bombing accuracy, He 219 production) is shown to its own side only.
        if (row == 0) return {};
        const bool row_british = own == british;
        return std::string(own ? "research, " : "reported research, ") +
               side_name(row_british ? core::kBritish : core::kGerman) + " row " +
               std::to_string(row);
    }

    bool night_running() const {
        return m_game.Current_Week == 1 && (m_game.Game_State == core::kStatePulse ||
                                            m_game.Game_State == core::kStateNightRunning);
    }

    // The British player's raid for the night, in the raid planner: a new raid, its type, the
    // nearest city pressed on the map as its target, two squadrons from the list, the planner
    // closed.
    void plan_raid() {
        step("Plan Raid opens the raid planner", 5000, [this] {
            panels::frmQRV& w = main_window();
            if (w.picBMission.Visible()) return true;
            press(w.imgPButton[kPlanRaidButton]);
            return false;
        });
        step("a new raid", 5000, [this] {
            const int slot = m_game.Current_Mission;
            if (m_clicked && core::kBritishRaids.contains(slot) &&
                m_game.Missions[slot].Activity == core::kActivityOrdered) {
                m_raid = slot;
                return true;
            }
            press(main_window().imgNewM);
            return false;
        });
        step("its type chosen: the planner asks for a target", 5000, [this] {
            if (m_game.Pending_Action == map::kPickTargetAction) return true;
            if (!m_clicked) {
                main_window().CboMissionT.ListIndex(0);
                m_clicked = true;
            }
            return false;
        });
        step("a city pressed on the map is the raid's target", 5000, [this] {
            if (m_target != 0 && m_game.Missions[m_raid].Target == m_target) return true;
            if (m_clicked) return false;
            panels::frmQRV& w = main_window();
            // The nearest city the map shows, so that the night is short.
            std::vector<std::pair<double, int>> cities;
            for (int location : core::kLocations) {
                const core::Target& city = m_game.Targets[location];
                if (city.Kind != core::kKindCity) continue;
                const double dx = city.X - kHomeX, dy = city.Y - kHomeY;
                cities.emplace_back(dx * dx + dy * dy, location);
            }
            std::sort(cities.begin(), cities.end());
            for (const auto& [distance, location] : cities) {
                for (ui::Image* icon : {&w.imgTarget[location], &w.imgTarget2[location]}) {
                    if (!m_clicked && m_player.click(*icon)) {
                        m_clicked = true;
                        m_target = location;
                    }
                }
                if (m_clicked) break;
            }
            return false;
        });
        step("two squadrons from the list", 5000, [this] {
            if (m_game.Missions[m_raid].Unit_Count >= 2) return true;
            panels::frmQRV& w = main_window();
            if (w.lstAvailableU.ListCount() > 0) w.lstAvailableU.ListIndex(0);
            return false;
        });
        step("the raid planner closed", 5000, [this] {
            panels::frmQRV& w = main_window();
            if (!w.picBMission.Visible() && m_game.Game_State == core::kStatePlanning) return true;
            press(w.imgExit[kExitRaidPlanner]);
            return false;
        });
    }

    // The question box shows `text`; its picture is on the screen.
    bool notice_shown(const std::string& text) {
        frmAnswer* box = m_app.loaded<frmAnswer>();
        return box != nullptr && box->Visible() && m_game.Answer_Text == text;
    }

    // OK on the loss notice: the set-up menu in front, the network game over.
    void back_at_setup_menu() {
        step("OK: the set-up menu is back", 10000, [this] {
            frmAnswer* box = m_app.loaded<frmAnswer>();
            if (box != nullptr && box->Visible()) {
                press(box->imgButton[frmAnswer::kOK]);
                return false;
            }
            return setup_menu() != nullptr && m_game.Game_Mode == core::kModeNone &&
                   m_app.loaded<frontend::frmQRVCommo>() == nullptr;
        });
    }

    bool radio_up() const {
        const frontend::frmQRVCommo* radio = m_app.loaded<frontend::frmQRVCommo>();
        return radio != nullptr && radio->Visible();
    }
    frontend::frmPlayerSide* setup_menu() const {
        frontend::frmPlayerSide* menu = m_app.loaded<frontend::frmPlayerSide>();
        return menu != nullptr && menu->Visible() ? menu : nullptr;
    }
    panels::frmQRV& main_window() const { return *m_app.loaded<panels::frmQRV>(); }
    frontend::frmQRVHost* host_window() const { return m_app.loaded<frontend::frmQRVHost>(); }
    frontend::frmQRVJoin* join_window() const { return m_app.loaded<frontend::frmQRVJoin>(); }
    frontend::frmGLevel* settings() const {
        frontend::frmGLevel* window = m_app.loaded<frontend::frmGLevel>();
        return window != nullptr && window->Visible() ? window : nullptr;
    }
    net::Session* session() const { return network::Network_Of(m_game).session(); }

    // A reading of the clock ("2010") as minutes from noon, so that the night's times are in
    // order across midnight; -1 for one that is not a time.
    static int night_minutes(const std::string& time) {
        if (time.size() != 4 || time.find_first_not_of("0123456789") != std::string::npos) {
            return -1;
        }
        const int hour = std::stoi(time.substr(0, 2)) % 24;
        return (hour + 12) % 24 * 60 + std::stoi(time.substr(2));
    }
    static std::string milliseconds(std::int64_t us) {
        char text[32];
        std::snprintf(text, sizeof(text), "%.1f ms", double(us) / 1000.0);
        return text;
    }

    ScriptedPlayer& m_player;
    ui::Application& m_app;
    core::Game& m_game;
    std::string m_role;
    const Handover& m_handover;
    // Within a step: its button was clicked (and is not clicked again while its action waits),
    // its radio line sent.
    bool m_clicked = false;
    bool m_sent = false;
    // When press_until_done last clicked.
    std::int64_t m_last_press = 0;
    // The radio lines from the other computer watched for, and when a frame first showed each.
    std::map<std::string, std::int64_t> m_watched;
    std::int64_t m_last_key = 0;
    std::int64_t m_title_since = 0;
    // The night's clock as it read from the night's start, each change once.
    std::vector<std::string> m_clock_times;
    // What Weather Forecast and Campaign Status showed in week 2, and the last notice answered.
    std::string m_briefings;
    std::string m_notice;
    // The week's command points report has been seen and closed.
    bool m_report_read = false;
    // The British raid planned, and its target.
    int m_raid = 0;
    int m_target = 0;
};

// Ends the copy if its loop should ever stop coming round (the steps' own limits need it to).
class Watchdog {
public:
    explicit Watchdog(std::string role)
        : m_thread([this, role = std::move(role)] {
              const std::int64_t until = monotonic_ms() + kHardLimitMs;
              while (!m_done.load() && monotonic_ms() < until) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
              }
              if (!m_done.load()) {
                  say(role,
                      "FAIL the run took longer than " + std::to_string(kHardLimitMs) + " ms");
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

int run(const std::string& role, const fs::path& shared, const fs::path& shots) {
    Watchdog watchdog(role);
    std::string error;
    auto sdl = backend::SdlBackend::create({}, &error);
    if (!sdl) {
        say(role, "FAIL the window does not open: " + error);
        return 1;
    }
    const fs::path install_dir = VARNMOOR_GAME_DIR;
    ScriptedPlayer player(*sdl, role, shared, shots);
    const Handover handover(shared);
    int status = 0;
    {
        render::FontCache fonts;
        resources::ResourceStore pictures(install_dir, {}, &fonts);
        ui::Application app(player, fonts, pictures);
        player.attach(app);
        frontend::ApplicationLoop loop(app);
        core::GameConfig config;
        config.install_folder = install_dir;
        config.event_loop = &loop;
        config.seed = 1;
        core::Game game(config);
        // Under test: 127.0.0.1 only, the host on a free port, and a silent peer lost soon.
        network::NetworkSession& network = network::Network_Of(game);
        net::SessionOptions options = network.options();
        options.loopback_only = true;
        network.set_options(options);
        network.set_host_port(0);
        net::TransportSettings transport = network.transport_settings();
        transport.peer_timeout_ms = kLossTimeoutMs;
        network.set_transport_settings(transport);

        Script script(player, app, game, role, handover);
        if (role == "host") {
            script.write_host_steps();
        } else {
            script.write_join_steps();
        }
        status = frontend::Run_Program(
            game, app,
            [&] {
                panels::Load_Main_Window(app, game, core::Startup_Environment::From_System(), {});
            },
            [&role](const std::string& text) { say(role, "notice: " + text); });
        if (status == 0 && (player.failed() || !player.finished())) status = 1;
        if (status != 0) {
            say(role, "the end of the program log:");
            const std::vector<std::string>& lines = game.program_log().lines();
            for (std::size_t i = lines.size() > 40 ? lines.size() - 40 : 0; i < lines.size(); ++i) {
                std::printf("    %s\n", lines[i].c_str());
            }
        }
    }
    sdl.reset();
    say(role, status == 0 ? "all steps passed" : "failed");
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string role = argc > 1 ? argv[1] : "";
    if ((role != "host" && role != "join") || argc < 3) {
        std::fprintf(stderr, "usage: network_smoke host|join SHARED_FOLDER [SCREENSHOT_FOLDER]\n");
        return 2;
    }
    return run(role, argv[2], argc > 3 ? fs::path(argv[3]) : fs::path());
}
