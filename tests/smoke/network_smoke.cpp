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
// (the script compares them) and the host saves the game; then the script outside stops the joiner
// (SIGSTOP) for longer than the shortened loss timeout and lets it go on, and each shows its loss
// notice and comes back to the set-up menu. The host then opens a new session and resumes its
// saved game of week 2 under Saved Game; the joiner receives and loads it, a raid is flown into
// week 3 and both hand over week 3's briefings in the same way. The frames at the marked steps go
// to SCREENSHOT_FOLDER as network-host.png, network-join.png, network-radio.png,
// network-campaign-status.png, network-lost.png and network-resumed-status.png. Prints one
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
// joiner is back at its set-up menu), host.port2 (the resumed game's session), host.night3 and
// join.night3, host.week3 and join.week3 (as in week 2); and host-failed.png or join-failed.png,
// the window when a step failed.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/numbers.h"
#include "core/questions.h"
#include "core/records.h"
#include "core/startup.h"
#include "core/text.h"
#include "frontend/application_loop.h"
#include "frontend/file_dialog_form.h"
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
#include "platform/ui/list_box.h"
#include "smoke_briefings.h"
#include "smoke_player.h"

namespace {

using namespace platform;
using namespace smoke;
namespace fs = std::filesystem;
namespace net = platform::net;
using frontend::frmAnswer;

// How long the other computer may stay silent before it is found lost: shortened from the
// game's 10 s so that the stopped joiner is found lost soon, yet long enough for a busy machine
// to carry both through the week's turn, whose saves may hold a copy for seconds.
constexpr std::int64_t kLossTimeoutMs = 6000;
// The whole run of one copy, after which it gives up even if its loop is stuck.
constexpr std::int64_t kHardLimitMs = 240'000;

// The set-up menu's game types, and the buttons of the network windows.
constexpr int kHostOption = 2, kJoinOption = 3;
constexpr int kStartSession = 1, kConnect = 1, kJoin = 2, kStartGame = 3;
constexpr int kNewCampaign = 1, kSavedGame = 2;
constexpr int kSettingsOK = 0;
constexpr int kWeatherButton = 0, kPlanRaidButton = 2, kCampaignStatusButton = 4,
              kExitPlanningButton = 6;
constexpr int kExitRaidPlanner = 6;
constexpr int kCloseInfoPanel = 11, kCloseCampaignStatus = 12;
// The main menu's save and speed buttons, and the night's tick at its fast speed.
constexpr int kSaveGameButton = 1, kSpeedButton = 18;
constexpr int kFastTickMs = 200;
// The British home point on the map, from which the nearest city is chosen as the raid's target.
constexpr double kHomeX = 208, kHomeY = 556;
// The longest a night may take at the fast speed, from its first moves to the next planning.
constexpr std::int64_t kNightLimitMs = 150'000;

// The name the host saves its game of week 2 under, to resume it later.
constexpr const char* kSavedWeek = "Week 2";
constexpr const char* kQuitPlanningQuestion = "Are you sure you want to quit the planning phase?";

const std::string kJoinerLine = "Tally ho";
const std::string kHostLine = "Good hunting";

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
        open_host_session("host.port");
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
        accept_settings_and_start();
        in_planning(" From Joiner: Ready to Play...", core::kGerman, 1, 1);
        night(1, "host.night");
        night_runs_fast();
        week_turns(2);
        read_briefings();
        close_campaign_status();
        save_game(kSavedWeek);
        hand_over_briefings("host.week2");
        step("the loss notice shows", 60000, [this] { return notice_shown(network::kClientLost); });
        shot("network-lost.png");
        step("the loss notice told the script", 1000,
             [this] { return m_handover.put("host.lost", "lost"); });
        back_at_setup_menu();
        step("the joiner is back at its set-up menu", 90000,
             [this] { return m_handover.get("join.done").has_value(); });

        // The saved game of week 2 resumed over the network, into week 3.
        open_host_session("host.port2");
        step("the joiner is listed again", 90000, [this] {
            frontend::frmQRVHost* window = host_window();
            return m_game.Player_Count == 2 && window->lstPlayers.ListCount() == 2 &&
                   window->lblPlayer[2].Caption() == "Joiner";
        });
        step("Saved Game lists the saved games", 5000, [this] {
            frontend::frmQRVHost* window = host_window();
            if (window->File1.Visible() && saved_game_row(window->File1) >= 0) return true;
            press(window->imgScenario[kSavedGame]);
            return false;
        });
        step("the saved game of week 2 chosen: sent, and the scenario settings are up", 10000,
             [this] {
                 if (settings() != nullptr) return m_game.Current_Week == 2;
                 if (!m_clicked) {
                     const ui::ListBox& list = host_window()->File1;
                     m_clicked = m_player.click_row(list, saved_game_row(list));
                 }
                 return false;
             });
        accept_settings_and_start();
        in_planning(" From Joiner: Ready to Play...", core::kGerman, 2, 2);
        night(2, "host.night3");
        night_runs_fast();
        week_turns(3);
        read_briefings();
        close_campaign_status();
        hand_over_briefings("host.week3");
        step("the joiner's briefings of week 3 handed over", 60000,
             [this] { return m_handover.get("join.week3").has_value(); });
    }

    void write_join_steps() {
        watch_radio(" From Host: " + kHostLine);
        common_start();
        join_session("host.port");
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
        in_planning(" From Host: Let's Play...", core::kBritish, 1, 1);
        plan_raid();
        night(1, "join.night", "host.night");
        week_turns(2);
        read_briefings();
        // Campaign Status with the radio, which has shown the host's lines, out of its way.
        shot("network-campaign-status.png");
        close_campaign_status();
        step("the host's game of week 2 kept here too", 30000,
             [this] { return fs::exists(saved_games() / (std::string(kSavedWeek) + ".btl")); });
        hand_over_briefings("join.week2");
        step("the loss notice shows once the joiner goes on", 90000,
             [this] { return notice_shown(network::kHostLost); });
        back_at_setup_menu();
        step("the set-up menu told the host", 1000,
             [this] { return m_handover.put("join.done", "done"); });

        // The host resumes its saved game of week 2: it arrives here beside this computer's own
        // copy of that name, and is loaded.
        join_session("host.port2");
        step("the host's saved game arrives and is loaded", 120000, [this] {
            const std::string path = core::Trim(m_game.Game_File_Path.view());
            if (m_game.Current_Week != 2 || path.find(kSavedWeek) == std::string::npos) {
                return false;
            }
            say(m_role, "     loaded " + path);
            return true;
        });
        step("the host's Start Game brings up the scenario settings", 60000,
             [this] { return settings() != nullptr; });
        step("the settings accepted", 5000, [this] {
            if (settings() == nullptr) return true;
            press(settings()->imgButton[kSettingsOK]);
            return false;
        });
        in_planning(" From Host: Let's Play...", core::kBritish, 2, 2);
        plan_raid();
        night(2, "join.night3", "host.night3");
        week_turns(3);
        read_briefings();
        shot("network-resumed-status.png");
        close_campaign_status();
        hand_over_briefings("join.week3");
        step("the host's briefings of week 3 handed over", 60000,
             [this] { return m_handover.get("host.week3").has_value(); });
    }

private:
    // The set-up menu's host, the nick and Start a Session; the port the session listens on
    // handed over as `port_file`.
    void open_host_session(const std::string& port_file) {
        step("the set-up menu's host opens the host window", 5000, [this] {
            if (host_window() != nullptr && host_window()->Visible()) return true;
            if (auto* menu = setup_menu()) press(menu->imgPOption[kHostOption]);
            return false;
        });
        step("the nick \"Host\" typed", 5000,
             [this] { return m_player.fill(host_window()->txtHostNick, "Host"); });
        step("Start a Session opens the session on 127.0.0.1", 5000, [this, port_file] {
            frontend::frmQRVHost* window = host_window();
            if (window->step() == network::Host_Step::Session_Open) {
                const net::Endpoint at = session()->local_endpoint();
                if (at.address != net::kLoopbackAddress || at.port == 0) {
                    say(m_role, "     listening on " + net::to_string(at) + ", not 127.0.0.1");
                    return false;
                }
                say(m_role, "     listening on " + net::to_string(at));
                return m_handover.put(port_file, std::to_string(at.port));
            }
            press(window->imgButton[kStartSession]);
            return false;
        });
    }

    // The host's port as `port_file` hands it over, the set-up menu's join, the nick and the
    // address, the search and Join: in the session, waiting for the host.
    void join_session(const std::string& port_file) {
        step("the host's port handed over", 120000,
             [this, port_file] { return m_handover.get(port_file).has_value(); });
        step("the set-up menu's join opens the join window", 5000, [this] {
            if (join_window() != nullptr && join_window()->Visible()) return true;
            if (auto* menu = setup_menu()) press(menu->imgPOption[kJoinOption]);
            return false;
        });
        step("the nick \"Joiner\" typed", 5000,
             [this] { return m_player.fill(join_window()->txtNickName, "Joiner"); });
        step("the host's address typed", 5000, [this, port_file] {
            return m_player.fill(join_window()->txtIP, "127.0.0.1:" + *m_handover.get(port_file));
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
    }

    // The host's scenario settings accepted, which enables Start Game, and Start Game.
    void accept_settings_and_start() {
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
    }

    // Save Game on the main menu: the save dialog, the name typed and OK; done once the file is
    // in "Saved Games".
    void save_game(const std::string& name) {
        step("Save Game opens the save dialog", 5000, [this] {
            if (save_dialog() != nullptr) return true;
            press(main_window().imgMMenu[kSaveGameButton]);
            return false;
        });
        step("the name \"" + name + "\" typed", 5000,
             [this, name] { return m_player.fill(save_dialog()->txtFileName, name); });
        step("OK: the game saved as \"" + name + ".btl\"", 10000, [this, name] {
            if (save_dialog() == nullptr) return fs::exists(saved_games() / (name + ".btl"));
            press(save_dialog()->imgAnswer[frontend::frmQRVFile::kOK]);
            return false;
        });
    }
    // The row of the saved game of week 2 in the host window's list of saved games; -1 when it
    // is not listed.
    static int saved_game_row(const ui::ListBox& list) {
        for (int row = 0; row < list.ListCount(); ++row) {
            if (list.List(row) == std::string(kSavedWeek) + ".btl") return row;
        }
        return -1;
    }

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

    // Both in the planning of `week` on `side`, with the other player's `radio_line` heard as
    // many times as games were started (the radio keeps the lines of the run).
    void in_planning(const std::string& radio_line, int side, int week, int games_started) {
        step("both in planning, week " + std::to_string(week), 30000,
             [this, radio_line, side, week, games_started] {
                 const std::vector<std::string> lines = network::Radio_Lines(m_game.state());
                 return m_game.Game_State == core::kStatePlanning && m_game.Current_Week == week &&
                        m_game.Player_Side == side && settings() == nullptr &&
                        host_window() == nullptr && join_window() == nullptr &&
                        std::count(lines.begin(), lines.end(), radio_line) >= games_started;
             });
    }

    // Leaves the planning of `week` by its button and "Yes"; done once the night's clock has moved
    // (and, when `follow` names the other computer's file, has reached its reading), which `marker`
    // hands over with the clock's reading.
    void night(int week, const std::string& marker, const std::string& follow = {}) {
        leave_planning();
        step("the night of week " + std::to_string(week) + " to come", 1000, [this, week] {
            m_night_week = week;
            return true;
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

    // The host's clock runs the night on both computers, at the fast speed.
    void night_runs_fast() {
        step("the speed button: the night runs fast", 5000, [this] {
            if (m_game.Game_Speed == kFastTickMs) return true;
            press(main_window().imgMMenu[kSpeedButton]);
            return false;
        });
    }

    // Exit Planning Phase and "Yes", a notice on the way read and closed.
    void leave_planning() {
        step("Exit Planning Phase asks", 10000, [this] {
            if (notice_shown(kQuitPlanningQuestion)) return true;
            if (answer_notice()) return false;
            if (panels::frmQRV* main = m_app.loaded<panels::frmQRV>()) {
                press_until_done(main->imgPButton[kExitPlanningButton]);
            }
            return false;
        });
        step("Yes: planning left", 5000, [this] {
            frmAnswer* box = m_app.loaded<frmAnswer>();
            if (box == nullptr || !box->Visible()) return true;
            press(box->imgButton[frmAnswer::kYes]);
            return false;
        });
    }

    // The night flies to its end and the week turns over, on the host by its pulses and on the
    // joiner by the host's messages; the planning of `week` opens with its command points report.
    void week_turns(int week) {
        step("the night ends and week " + std::to_string(week) + "'s planning opens", kNightLimitMs,
             [this, week] {
                 if (answer_notice()) return false;
                 if (m_game.Current_Week != week || m_game.Game_State != core::kStatePlanning ||
                     !main_window().picPlanning.shown_on_screen()) {
                     return false;
                 }
                 m_report_read = false;
                 return true;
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
                m_briefings = shown_texts(m_game, w.picInfo, "Weather Forecast");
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
                m_briefings += shown_texts(m_game, w.picVStatus, "Campaign Status");
                m_briefings += research_held(m_game);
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

    bool night_running() const {
        return m_game.Current_Week == m_night_week &&
               (m_game.Game_State == core::kStatePulse ||
                m_game.Game_State == core::kStateNightRunning);
    }

    // The British player's raid for the night, in the raid planner: a new raid, its type, the
    // nearest city pressed on the map as its target, two squadrons from the list, the planner
    // closed.
    void plan_raid() {
        step("Plan Raid opens the raid planner", 5000, [this] {
            m_target = 0;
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
    frontend::frmQRVFile* save_dialog() const {
        frontend::frmQRVFile* dialog = m_app.loaded<frontend::frmQRVFile>();
        return dialog != nullptr && dialog->Visible() ? dialog : nullptr;
    }
    fs::path saved_games() const { return m_game.data_folder() / "Saved Games"; }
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
    // The week whose night is flown.
    int m_night_week = 1;
    int m_target = 0;
};

int run(const std::string& role, const fs::path& shared, const fs::path& shots) {
    Watchdog watchdog(role, kHardLimitMs);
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
