// Two programs play a network night in their windows, each on its own virtual clock, over the
// in-memory network at the game's own peer timeout: they meet through the host and join windows,
// start a new campaign, the British joiner plans a raid and both leave planning. A program that
// stops answering is told to the other within the timeout, however the night's first pulse
// waits on its reports, and the stopped one, running again, tells the loss before it plays
// anything the other sent meanwhile.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../support/fixture_night.h"
#include "../support/game_harness.h"
#include "core/game.h"
#include "frontend/frm_answer.h"
#include "frontend/frm_player_side.h"
#include "frontend/frm_qrv_host.h"
#include "frontend/frm_qrv_join.h"
#include "frontend/frm_settings.h"
#include "network/host_window.h"
#include "network/join_window.h"
#include "network/leave_game.h"
#include "network/network_session.h"
#include "panels/main_window/frm_qrv.h"
#include "platform/net/memory_transport.h"

namespace frontend {
namespace {
namespace VARNMOOR_UNITY_ID {

using panels::frmQRV;
using platform::backend::HeadlessDriver;
using test_support::GameHarness;
using test_support::NetworkPair;

constexpr int kHostOption = 2, kJoinOption = 3;
constexpr int kStartSession = 1, kConnect = 1, kJoin = 2, kStartGame = 3;
constexpr int kPlanRaidButton = 2, kExitPlanningButton = 6, kExitRaidPlanner = 6;
constexpr const char* kQuitPlanning = "Are you sure you want to quit the planning phase?";

// True when a press at the control's centre reaches the control itself, nothing over it.
bool in_front(GameHarness& h, const platform::ui::Control& c) {
    const platform::render::Point p = HeadlessDriver::centre(c);
    return h.app.control_at(p.x, p.y) == &c;
}

class NetworkNightWindows : public ::testing::Test {
protected:
    NetworkNightWindows() {
        // The game's own transport settings (a peer lost after 10 s of silence), in memory.
        for (GameHarness* h : {&pair.host, &pair.client}) {
            network::Network_Of(h->game).set_transport_maker([this] {
                return std::make_unique<platform::net::MemoryTransport>(
                    pair.link.network, network::Network_Of(pair.host.game).transport_settings());
            });
        }
    }

    GameHarness& host() { return pair.host; }
    GameHarness& client() { return pair.client; }
    frmQRVHost* host_window() { return host().app.loaded<frmQRVHost>(); }
    frmQRVJoin* join_window() { return client().app.loaded<frmQRVJoin>(); }

    // Both programs in turns of `slice_ms` of their clocks until `done`, at most `ms` of them.
    bool run_both_until(const std::function<bool()>& done, int64_t ms = 20'000,
                        int64_t slice_ms = 10) {
        for (int64_t ran = 0; ran < ms && !done(); ran += slice_ms) {
            host().run_for(slice_ms);
            client().run_for(slice_ms);
        }
        return done();
    }

    // A button of the host or join window: pressed, released, and its action 300 ms later.
    static void press_button(GameHarness& h, platform::ui::Control& button) {
        h.click(button);
        h.run_for(350);
    }

    // The host opens its session, the joiner finds it by address and joins, and a new campaign
    // with the default settings brings both to the planning of week 1.
    void meet_in_planning() {
        host().click(host().setup_menu().imgPOption[kHostOption]);
        host().run_for(50);
        ASSERT_NE(host_window(), nullptr);
        host_window()->txtHostNick.Text("Host");
        press_button(host(), host_window()->imgButton[kStartSession]);
        ASSERT_EQ(host_window()->step(), network::Host_Step::Session_Open);
        const auto port = network::Network_Of(host().game).session()->local_endpoint().port;

        client().click(client().setup_menu().imgPOption[kJoinOption]);
        client().run_for(50);
        ASSERT_NE(join_window(), nullptr);
        join_window()->txtNickName.Text("Joiner");
        join_window()->txtIP.Text("127.0.0.1:" + std::to_string(port));
        press_button(client(), join_window()->imgButton[kConnect]);
        ASSERT_TRUE(run_both_until(
            [this] { return join_window()->step() != network::Join_Step::Searching; }));
        ASSERT_EQ(join_window()->step(), network::Join_Step::Searched);
        press_button(client(), join_window()->imgButton[kJoin]);
        ASSERT_TRUE(run_both_until([this] {
            return join_window() != nullptr &&
                   join_window()->step() == network::Join_Step::Joined &&
                   host().game.Player_Count == 2;
        }));

        host().click_and_accept_settings(host_window()->imgScenario[1]);
        press_button(host(), host_window()->imgButton[kStartGame]);
        ASSERT_TRUE(run_both_until([this] { return client().app.loaded<frmGLevel>() != nullptr; }));
        client().accept_settings();
        ASSERT_TRUE(run_both_until([this] {
            return join_window() == nullptr && client().main_window() != nullptr &&
                   client().main_window()->picPlanning.shown_on_screen() &&
                   host().main_window()->picPlanning.shown_on_screen();
        }));
        ASSERT_EQ(host().game.Player_Side, core::kGerman);
        ASSERT_EQ(client().game.Player_Side, core::kBritish);
    }

    // The British joiner plans a Main Force raid in the raid planner: its first pressable city,
    // two squadrons, the planner's close box; the host holds it.
    void plan_raid() {
        GameHarness& h = client();
        frmQRV& w = *h.main_window();
        h.click(w.imgPButton[kPlanRaidButton]);
        ASSERT_TRUE(w.picBMission.shown_on_screen()) << "no raid planner";
        h.click(w.imgNewM);
        const int raid = h.game.Current_Mission;
        choose(h, w.CboMissionT, 0);
        const platform::ui::Image* icon = nullptr;
        int city = 0;
        for (int n = 1; icon == nullptr && n < 30; ++n) {
            const int candidate = test_support::Nth_Location(h.game, core::kKindCity, n);
            const platform::ui::Image& shown = w.imgTarget[candidate].shown_on_screen()
                                                   ? w.imgTarget[candidate]
                                                   : w.imgTarget2[candidate];
            if (!in_front(h, shown)) continue;
            city = candidate;
            icon = &shown;
        }
        ASSERT_NE(icon, nullptr) << "no city's icon can be pressed";
        h.click(*icon);
        ASSERT_EQ(h.game.Missions[raid].Target, city);
        choose(h, w.lstAvailableU, 0);
        choose(h, w.lstAvailableU, 0);
        ASSERT_EQ(h.game.Missions[raid].Unit_Count, 2);
        h.click(w.imgExit[kExitRaidPlanner]);
        ASSERT_TRUE(run_both_until([this, raid] {
            return host().game.Missions[raid].Unit_Count == 2 &&
                   host().game.Missions[raid].Takeoff_Pulse > 0;
        }));
    }

    template <class List>
    static void choose(GameHarness& h, List& list, int row) {
        h.driver.call([&list, row] { list.ListIndex(row); });
        h.driver.run();
        h.run_for(50);
    }

    // "Exit Planning Phase" pressed and answered "Yes" on `h`.
    static void leave_planning(GameHarness& h) {
        frmQRV& w = *h.main_window();
        ASSERT_TRUE(in_front(h, w.imgPButton[kExitPlanningButton]));
        h.driver.click(w.imgPButton[kExitPlanningButton]);
        h.queue_answer("Yes");
    }

    NetworkPair pair{NetworkPair::OverEnet{}};
};

// What a program shows when a notice comes up, and when: its clock, the game's pulse and state,
// the journal's length.
struct Told {
    std::string text;
    int64_t at_ms = -1;
    int pulse = -1;
    int hour = -1;
    int game_state = -1;
    int32_t journal = -1;
};

// Watches `h` every `step_ms` of its clock for the notice `text`: once it is up, what the game
// holds goes to `told` and the notice is answered "OK". At most `passes` looks; each look queues
// the next behind what is queued, so the program is run in steps of `step_ms` meanwhile.
void watch_for_notice(GameHarness& h, const std::string& text, Told& told, int passes = 4000,
                      int64_t step_ms = 10) {
    h.driver.call([&h, text, &told, passes, step_ms] {
        frmAnswer* box = h.app.loaded<frmAnswer>();
        const bool up = box != nullptr && box->Visible() && h.game.Answer_Text == text;
        if (!up) {
            if (passes > 0) {
                h.driver.advance(step_ms);
                watch_for_notice(h, text, told, passes - 1, step_ms);
            }
            return;
        }
        told = {text,
                h.backend.now_ms(),
                h.game.Current_Pulse,
                h.game.Game_Hour,
                h.game.Game_State,
                h.game.Replay_Count};
        h.answered.push_back(text);
        h.driver.click(box->imgButton[frmAnswer::kOK]);
    });
}

// The joiner leaves planning first and then stops answering; nine seconds later the host's
// player leaves planning too, and the night's first pulse posts the weather reports, each
// waiting on the report before: the loss falls due among them. The host tells it within the
// timeout, with the clock still standing at 16:00 (the night not played on to the take-off);
// the joiner, running again twenty seconds after it stopped, tells the loss at once, still in
// planning, having taken nothing of the night the host began.
TEST_F(NetworkNightWindows, AJoinerStoppedAtTheNightsStartIsToldOnBothWithinTheTimeout) {
    ASSERT_NO_FATAL_FAILURE(meet_in_planning());
    ASSERT_NO_FATAL_FAILURE(plan_raid());
    ASSERT_NO_FATAL_FAILURE(leave_planning(client()));
    ASSERT_TRUE(run_both_until([this] { return host().game.Planning_Done == 1; }));
    client().run_for(20);

    // From here the joiner's program stands still.
    const int64_t stopped_at = host().backend.now_ms();
    const int32_t journal_at_stop = client().game.Replay_Count;
    host().run_for(9000);
    ASSERT_EQ(host().game.Game_Mode, core::kModeHost) << "the loss was told before it was due";
    Told host_told;
    leave_planning(host());
    watch_for_notice(host(), network::kClientLost, host_told);
    for (int step = 0; step < 1500; ++step) host().run_for(10);

    EXPECT_EQ(host().answered, (std::vector<std::string>{kQuitPlanning, network::kClientLost}));
    ASSERT_EQ(host_told.text, network::kClientLost) << "the host never told the loss";
    EXPECT_LE(host_told.at_ms - stopped_at, 10'500) << "told late";
    EXPECT_NE(host_told.game_state, core::kStatePlanning) << "the night had not begun";
    EXPECT_EQ(host_told.hour, 16) << "the night was played on to the take-off";
    EXPECT_EQ(host().game.Game_Mode, core::kModeNone);
    EXPECT_NE(host().app.loaded<frmPlayerSide>(), nullptr);

    // The joiner runs again, twenty seconds after it stopped.
    Told client_told;
    const int64_t resumed_at = client().backend.now_ms();
    watch_for_notice(client(), network::kHostLost, client_told, 200);
    for (int step = 0; step < 300; ++step) client().run_for(10);
    ASSERT_EQ(client_told.text, network::kHostLost) << "the joiner never told the loss";
    EXPECT_LE(client_told.at_ms - resumed_at, 100) << "told late";
    EXPECT_EQ(client_told.game_state, core::kStatePlanning) << "the joiner played the night";
    EXPECT_EQ(client_told.journal, journal_at_stop) << "the joiner took what came meanwhile";
    EXPECT_EQ(client().game.Game_Mode, core::kModeNone);
}

// What each program's frames show of the night's clock as the night begins: the clock's caption
// and the map's day or night, each change once, in order.
std::vector<std::string> clock_changes(const std::vector<std::string>& frames) {
    std::vector<std::string> changes;
    for (const std::string& frame : frames) {
        if (changes.empty() || changes.back() != frame) changes.push_back(frame);
    }
    return changes;
}

// Both leave planning, the joiner first, then the host; in either order the two programs show
// the same clock from the night's first frame: 16:00 on the day's map while the weather is
// reported, then the raid's take-off on the night's map.
TEST_F(NetworkNightWindows, BothShowTheSameClockFromTheNightsFirstFrame) {
    ASSERT_NO_FATAL_FAILURE(meet_in_planning());
    ASSERT_NO_FATAL_FAILURE(plan_raid());
    const int takeoff = client().game.Missions[client().game.Current_Mission].Takeoff_Pulse;
    ASSERT_NO_FATAL_FAILURE(leave_planning(client()));
    ASSERT_TRUE(run_both_until([this] { return host().game.Planning_Done == 1; }));

    std::vector<std::string> frames[2];
    GameHarness* programs[2] = {&host(), &client()};
    for (int p = 0; p < 2; ++p) {
        GameHarness& h = *programs[p];
        h.backend.on_present([&h, &shown = frames[p]](const platform::render::Bitmap&) {
            if (h.game.Game_State == core::kStatePlanning) return;
            shown.push_back(h.main_window()->lblTime.Caption() + " " + h.game.Day_Night);
        });
    }
    leave_planning(host());
    run_both_until([this, takeoff] {
        return host().game.Current_Pulse > takeoff && client().game.Current_Pulse > takeoff;
    });
    for (GameHarness* h : programs) h->backend.on_present({});

    const int minutes = 16 * 60 + 10 * takeoff;
    char caption[16];
    std::snprintf(caption, sizeof caption, "%02d%02d hrs", minutes / 60 % 24, minutes % 60);
    const std::string at_takeoff = std::string(caption) + " Night";
    EXPECT_EQ(clock_changes(frames[1]), clock_changes(frames[0]));
    ASSERT_FALSE(frames[0].empty());
    EXPECT_EQ(frames[0].front(), "1600 hrs Day") << "the night's first frame on the host";
    ASSERT_FALSE(frames[1].empty());
    EXPECT_EQ(frames[1].front(), "1600 hrs Day") << "the night's first frame on the joiner";
    const std::vector<std::string> host_changes = clock_changes(frames[0]);
    ASSERT_GE(host_changes.size(), 2u);
    EXPECT_EQ(host_changes[1], at_takeoff);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace frontend
