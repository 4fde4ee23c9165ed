// A game on the headless window system for tests, and the player's scripted steps in one place:
// clicks, the question box, the scenario settings, the load dialog, time. A placeholder picture
// drawn while it lives fails the test. Frames nobody can see are not drawn.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/game.h"
#include "core/startup.h"
#include "frontend/application_loop.h"
#include "frontend/file_dialog_form.h"
#include "frontend/frm_answer.h"
#include "frontend/frm_n_aircraft.h"
#include "frontend/frm_player_side.h"
#include "frontend/frm_qrv_title.h"
#include "frontend/frm_settings.h"
#include "frontend/modal_dialogs.h"
#include "frontend/network_pump.h"
#include "memory_link.h"
#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/load_main_window.h"
#include "platform/backend/headless.h"
#include "platform/backend/headless_driver.h"
#include "platform/render/font.h"
#include "platform/resources/resource_store.h"
#include "platform/ui/application.h"
#include "rules_harness.h"
#include "unanswered_modal.h"

namespace test_support {

// 12 December, 10:04:30 local time: the start-up's clock in tests.
inline std::tm fixed_time() {
    std::tm t{};
    t.tm_mday = 12;
    t.tm_mon = 11;
    t.tm_year = 126;
    t.tm_hour = 10;
    t.tm_min = 4;
    t.tm_sec = 30;
    return t;
}

// One running copy of the program on the headless backend: the virtual clock, scripted input,
// the build's pictures, a recording sound device. A test may hold two (a network host and its
// client): they share nothing but the process.
class GameHarness {
public:
    explicit GameHarness(HarnessOptions options = {})
        : options(std::move(options)),
          folder(this->options.tag),
          recorder(this->options.record_only),
          pictures{this->options.install_folder},
          game(config_of(this->options, folder, &loop, device)) {
        install_views(this->options, game, recorder, scripted);
        // Frames in the middle of a scripted stretch of time are never looked at; drawing them
        // was most of the time of a night played in the main window.
        backend.skip_unseen_frames(true);
        environment.first_choice = folder.path() / "first";
        environment.fallback = folder.path() / "fallback";
        environment.local_time = fixed_time;
    }
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // A window that showed a placeholder picture fails the test: every picture the game shows
    // is one the build makes.
    virtual ~GameHarness() {
        if (options.allow_placeholders) return;
        for (const std::string& missing : pictures.missing()) {
            ADD_FAILURE() << "a window showed the placeholder of the missing picture " << missing;
        }
    }

    // The configuration of this harness's game, for a second game on the same loop, folders
    // and sound device.
    core::GameConfig game_config() { return config_of(options, folder, &loop, device); }

    // The real modal dialogs (question box, notice box) as the question view, as the main
    // window installs them; for tests of windows without the main window.
    void install_dialogs() {
        if (!dialogs) dialogs = std::make_unique<frontend::ModalDialogs>(game);
        game.views().install(*dialogs);
    }

    // The program's start-up: loads the main window, which runs it.
    panels::frmQRV& start() {
        return panels::Load_Main_Window(app, game, environment, command_line);
    }
    panels::frmQRV* main_window() { return app.loaded<panels::frmQRV>(); }
    // The set-up menu, after the start-up and the title when it is not up yet.
    frontend::frmPlayerSide& setup_menu() {
        if (!app.loaded<frontend::frmPlayerSide>()) {
            start();
            leave_title(300);
        }
        return *app.loaded<frontend::frmPlayerSide>();
    }

    // From the title to the set-up menu: the still picture's five seconds and `extra_ms`; the
    // opening video, which stays longer, is ended with Esc.
    void leave_title(int64_t extra_ms = 200) {
        driver.run_for(frontend::kTitlePictureMs + extra_ms);
        if (!app.loaded<frontend::frmPlayerSide>() && app.loaded<frontend::frmQRVTitle>() &&
            !game.Quitting) {
            driver.key(27);
            driver.run_for(extra_ms);
        }
    }

    // Player steps. Each plays what it queues and lets the game settle for 50 ms.
    void run_for(int64_t ms) { driver.run_for(ms); }
    void click(const platform::ui::Control& c) {
        driver.click(c);
        driver.run_for(50);
    }
    // Answers the question box that is up (or comes up next) with its button `button`.
    void answer_question(int button) {
        driver.call([this, button] {
            auto* box = app.loaded<frontend::frmAnswer>();
            ASSERT_NE(box, nullptr) << "no question box is up";
            driver.click(box->imgButton[button]);
        });
        settle();
    }
    void click_and_answer(const platform::ui::Control& c, int button) {
        driver.click(c);
        answer_question(button);
    }
    // Accepts the scenario settings with their OK.
    void accept_settings() {
        driver.call([this] {
            auto* settings = app.loaded<frontend::frmGLevel>();
            ASSERT_NE(settings, nullptr) << "the scenario settings are not up";
            driver.click(settings->imgButton[0]);
        });
        settle();
    }
    void click_and_accept_settings(const platform::ui::Control& c) {
        driver.click(c);
        accept_settings();
    }
    // Cancels the load (or save) dialog.
    void cancel_load() {
        driver.call([this] {
            auto* dialog = app.loaded<frontend::frmQRVFile>();
            ASSERT_NE(dialog, nullptr) << "the load dialog is not up";
            driver.click(dialog->imgAnswer[frontend::frmQRVFile::kCancel]);
        });
        settle();
    }
    void click_and_cancel_load(const platform::ui::Control& c) {
        driver.click(c);
        cancel_load();
    }
    // Clicks `c` and closes the new aircraft notice the click may bring up on the way (closing
    // the week's command points report can).
    void click_past_notices(const platform::ui::Control& c) {
        driver.click(c);
        for (int pass = 0; pass < 30; ++pass) {
            driver.advance(100);
            driver.call([this] {
                frontend::frmNAircraft* notice = app.loaded<frontend::frmNAircraft>();
                if (notice != nullptr && notice->picExit.Click) notice->picExit.Click();
            });
        }
        driver.run();
        run_for(50);
    }
    // Against the computer, on `side`, a new campaign with the default settings: the main
    // window in the planning phase of week 1.
    void start_new_campaign(int side) {
        frontend::frmPlayerSide& menu = setup_menu();
        click(menu.imgPOption[1]);
        click(menu.imgside[side]);
        click_and_accept_settings(menu.imgNGame[0]);
    }

    // Queues the answer `word` to a question box that the actions queued before open, keeping
    // its text in `answered`; `then` runs once the box has gone. The box may come up only after
    // a few passes of the loop (the password scrambling yields), so the answer waits for it.
    void queue_answer(const std::string& word, std::function<void()> then = {}, int passes = 100) {
        driver.call([this, word, then, passes] {
            frontend::frmAnswer* box = app.loaded<frontend::frmAnswer>();
            if (box == nullptr && passes > 0) {
                // A moment of time ends the pass, so the retry comes after the next yield.
                driver.advance(1);
                queue_answer(word, then, passes - 1);
                return;
            }
            ASSERT_NE(box, nullptr) << "no question was asked";
            answered.push_back(game.Answer_Text);
            for (int i = 0; i <= 3; ++i) {
                if (word == frontend::frmAnswer::Button_Word(i)) driver.click(box->imgButton[i]);
            }
            if (!then) return;
            // The box stays up a moment after its button; `then` comes once it has gone.
            driver.advance(1000);
            driver.call(then);
        });
    }

    // While it lives, the runs draw no frame at their end: for a loop that steps the clock and
    // looks only at the game's state between the steps (the backend still draws one frame each
    // few seconds of the clock). Its end draws the state the loop stopped at, the frame a test
    // may look at next.
    class StateOnlyRuns {
    public:
        explicit StateOnlyRuns(GameHarness& harness) : m_harness(harness) {
            m_harness.backend.look_away(true);
        }
        ~StateOnlyRuns() {
            m_harness.backend.look_away(false);
            m_harness.app.refresh();
        }
        StateOnlyRuns(const StateOnlyRuns&) = delete;
        StateOnlyRuns& operator=(const StateOnlyRuns&) = delete;

    private:
        GameHarness& m_harness;
    };

    const HarnessOptions options;
    TempFolder folder;
    RecordingViews recorder;
    ScriptedQuestionView scripted;
    // The start-up's folders (below the temporary folder) and its fixed clock.
    core::Startup_Environment environment;
    // The program's command line; its test level replaces the environment's.
    core::Command_Line command_line;
    // The texts of the questions answered through queue_answer.
    std::vector<std::string> answered;

    // Declared before the game, which only borrows them.
    platform::audio::RecordingDevice device;
    platform::backend::HeadlessBackend backend;
    platform::render::FontCache fonts;
    platform::resources::ResourceStore pictures;
    platform::ui::Application app{backend, fonts, pictures};
    platform::backend::HeadlessDriver driver{app, backend};
    frontend::ApplicationLoop loop{app};
    core::Game game;
    std::unique_ptr<frontend::ModalDialogs> dialogs;
    // A modal window left up with nothing scripted to answer it fails the test and ends the run.
    UnansweredModalGuard unanswered{backend, app, game, options.tag};

private:
    void settle() {
        driver.run();
        driver.run_for(50);
    }
};

// Two programs side by side in one process, a network host and its client: each its own game,
// window system, clock and folders, joined by a session over the in-memory network (whose clock
// is the later of the two) and each pumped by its own event loop.
struct NetworkPair {
    static HarnessOptions side(const std::string& tag) {
        HarnessOptions options;
        options.tag = tag;
        return options;
    }
    explicit NetworkPair(HarnessOptions host_options = side("host"),
                         HarnessOptions client_options = side("client"))
        : host(std::move(host_options)), client(std::move(client_options)) {
        link.connect(host.game, client.game);
    }
    // Two programs that have not met: each makes its sessions over ENet, contacting nothing but
    // 127.0.0.1, the host listening on a free port; their host and join windows bring them
    // together. Searches last `search_ms` of the searching program's virtual clock, as do the
    // sessions' other windows, so that an answer the other program gives in its next turn is
    // in time however slowly the machine runs them; the search outlasts what a test runs of one
    // program alone after starting it (a button's action, 350 ms).
    struct OverEnet {
        std::int64_t search_ms = 1000;
    };
    explicit NetworkPair(OverEnet enet, HarnessOptions host_options = side("host"),
                         HarnessOptions client_options = side("client"))
        : host(std::move(host_options)), client(std::move(client_options)) {
        for (GameHarness* program : {&host, &client}) {
            network::NetworkSession& session = network::Network_Of(program->game);
            platform::net::SessionOptions options = session.options();
            options.loopback_only = true;
            options.search_ms = enet.search_ms;
            options.clock = [&backend = program->backend] { return backend.now_ms(); };
            session.set_options(options);
            session.set_host_port(0);
        }
    }

    // Runs both programs in turns of `slice_ms` of their clocks until `done`, at most `rounds`
    // turns and 20 s of real time; ENet's own clock is the real one, so each turn also lets a
    // millisecond of it pass.
    bool run_until(const std::function<bool()>& done, int rounds = 1000, int64_t slice_ms = 10) {
        const auto start = std::chrono::steady_clock::now();
        for (int round = 0; round < rounds && !done(); ++round) {
            host.run_for(slice_ms);
            client.run_for(slice_ms);
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(20)) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    // Declared first: the games' sessions use it to the end.
    MemoryLink link{[this] { return std::max(host.backend.now_ms(), client.backend.now_ms()); }};
    GameHarness host;
    GameHarness client;
    frontend::NetworkPump host_pump{host.app, host.game};
    frontend::NetworkPump client_pump{client.app, client.game};
};

}  // namespace test_support
