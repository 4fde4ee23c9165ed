// The network session's pump in the event loop: what arrives is handed on only by the outermost
// loop, one message a pass, never inside a modal window or a wait, and without sleeping while
// messages wait; a long modal window still keeps the other computer; leaving the network inside
// a dispatch lets go of the session only once the dispatch is over.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../support/game_harness.h"
#include "../support/memory_link.h"
#include "core/game.h"
#include "core/questions.h"
#include "core/send_message.h"
#include "core/text.h"
#include "core/wait.h"
#include "frontend/frm_answer.h"
#include "network/network_session.h"
#include "network/session_steps.h"
#include "platform/net/enet_transport.h"

namespace frontend {
namespace {
namespace VARNMOOR_UNITY_ID {

using test_support::GameHarness;
using test_support::HarnessOptions;
using test_support::NetworkPair;

const std::string kTestMessage = "300" + std::string(core::kFieldSeparatorText);

HarnessOptions recording(const std::string& tag) {
    HarnessOptions options = NetworkPair::side(tag);
    options.record_views = true;
    options.record_only = {"set_test_caption"};
    return options;
}

void close_question_box(GameHarness& h) {
    auto* box = h.app.loaded<frmAnswer>();
    ASSERT_NE(box, nullptr) << "no question box is up";
    box->Hide();
}

// A host that records its test caption, and its client; both in a network game.
class NetworkPumpTest : public ::testing::Test {
protected:
    NetworkPumpTest() {
        pair.host.game.Game_Mode = core::kModeHost;
        pair.client.game.Game_Mode = core::kModeClient;
    }

    void client_sends_test_message() {
        core::Send_Message(pair.client.game, core::kKindMessage, kTestMessage);
    }
    // Test messages the host has handed on to its case so far.
    std::size_t host_dispatched() const { return pair.host.recorder.of("set_test_caption").size(); }

    NetworkPair pair{recording("host"), recording("client")};
    GameHarness& host = pair.host;
};

TEST_F(NetworkPumpTest, AMessageArrivingDuringAModalWindowOrAWaitIsHandedOnAfterIt) {
    host.install_dialogs();
    const struct {
        const char* name;
        std::function<void()> open;   // runs a nested loop, which plays the steps queued after
        std::function<void()> close;  // ends it, when it does not end by itself
    } cases[] = {
        {"question box", [&] { core::Show_Question_Box(host.game, 1); },
         [&] { close_question_box(host); }},
        {"wait", [&] { core::Wait_Milliseconds(host.game, 500); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = host_dispatched();
        std::size_t during = 0;
        bool nested = false;
        host.driver.call(c.open);
        host.driver.advance(50);
        host.driver.call([&] {
            nested = host.app.nesting() > 0;
            client_sends_test_message();
        });
        // Long enough for many passes of the nested loop.
        host.driver.advance(200);
        host.driver.call([&] { during = host_dispatched(); });
        if (c.close) host.driver.call(c.close);

        host.run_for(1000);

        EXPECT_TRUE(nested);
        EXPECT_EQ(during, before) << "handed on inside the nested loop";
        EXPECT_EQ(host_dispatched(), before + 1) << "not handed on after it";
    }
}

TEST_F(NetworkPumpTest, WaitingMessagesAreHandedOnOneAPassWithoutTheClockMoving) {
    constexpr int kMessages = 40;
    for (int i = 0; i < kMessages; ++i) client_sends_test_message();
    const int64_t start = host.backend.now_ms();

    host.run_for(1);

    EXPECT_EQ(host_dispatched(), static_cast<std::size_t>(kMessages));
    EXPECT_EQ(host.backend.now_ms(), start + 1);
}

// Leaves the network from inside the dispatch of the test message, as a case may.
class LeaveOnTestCaption : public core::MainWindowView {
public:
    explicit LeaveOnTestCaption(core::Game& game) : m_game(game) {}
    void set_test_caption(const std::string&) override {
        ++captions;
        network::Exit_Network(m_game);
        // Still inside the dispatch: the session is kept until it returns.
        kept_during_dispatch = network::Find_Network(m_game)->session() != nullptr;
    }
    int captions = 0;
    bool kept_during_dispatch = false;

private:
    core::Game& m_game;
};

TEST_F(NetworkPumpTest, LeavingTheNetworkInsideADispatchLetsGoOfTheSessionAfterIt) {
    host.game.Test_Level = 0;
    LeaveOnTestCaption leave(host.game);
    host.game.views().install(leave);
    client_sends_test_message();
    client_sends_test_message();

    host.run_for(100);

    EXPECT_EQ(leave.captions, 1) << "what was queued behind the leaving is dropped";
    EXPECT_TRUE(leave.kept_during_dispatch);
    EXPECT_FALSE(host.game.Session_Open);
    EXPECT_EQ(network::Find_Network(host.game)->session(), nullptr);
    const auto& log = host.game.program_log().lines();
    EXPECT_NE(std::find(log.begin(), log.end(), "DirectPlay closed"), log.end());
    // Later passes of the loop find no session and change nothing.
    host.run_for(100);
    EXPECT_EQ(leave.captions, 1);
    host.game.views().remove(leave);
}

// Over ENet on 127.0.0.1 with a peer timeout of 300 ms: a modal window held open three times as
// long in real time keeps the other computer, whose message then arrives. The games meet with
// the usual timeout and take the short one once they have met. A try in which the machine held
// the test program still for half the timeout shows nothing of the window (neither program ran,
// so either may have found the other silent): it is played again, and once the window has gone
// whatever the host is told takes the default answer, so that no question waits on it.
TEST(NetworkPumpOverEnet, ALongModalWindowKeepsThePeer) {
    using Clock = std::chrono::steady_clock;
    constexpr int64_t kTimeoutMs = 300;
    constexpr int kTries = 5;
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        SCOPED_TRACE("try " + std::to_string(attempt));
        // Before the games, whose sessions make the transports to the end.
        std::vector<platform::net::EnetTransport*> transports;
        GameHarness host{NetworkPair::side("host")};
        GameHarness client{NetworkPair::side("client")};
        const auto enet = [&transports] {
            auto made = std::make_unique<platform::net::EnetTransport>();
            transports.push_back(made.get());
            return made;
        };
        test_support::Use_Transports(host.game, enet);
        test_support::Use_Transports(client.game, enet);
        test_support::Connect_Games(
            host.game, client.game,
            [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }, 3000);
        if (::testing::Test::HasFatalFailure()) return;
        platform::net::TransportSettings quick;
        quick.peer_timeout_ms = kTimeoutMs;
        quick.ping_interval_ms = 50;
        for (platform::net::EnetTransport* transport : transports) transport->set_timeouts(quick);
        NetworkPump host_pump(host.app, host.game);
        host.game.Game_Mode = core::kModeHost;
        client.game.Game_Mode = core::kModeClient;
        host.install_dialogs();

        // The longest the test program went without running either side.
        Clock::time_point last_turn = Clock::now();
        Clock::duration longest_still{};
        const auto turn = [&] {
            const Clock::time_point now = Clock::now();
            longest_still = std::max(longest_still, now - last_turn);
            last_turn = now;
        };
        host.driver.call([&] {
            turn();
            core::Show_Question_Box(host.game, 1);
        });
        // Each step sleeps 10 ms of real time while the client's own loop runs.
        for (int step = 0; step < 3 * kTimeoutMs / 10; ++step) {
            host.driver.call([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                turn();
                network::Find_Network(client.game)->pump_one();
            });
            host.driver.advance(10);
        }
        host.driver.call([&] {
            turn();
            core::Send_Message(client.game, core::kKindMessage, kTestMessage);
        });
        host.driver.call([&] {
            turn();
            // From here what the host is told takes the default answer: a window would wait.
            host.game.views().remove(*host.dialogs);
            close_question_box(host);
        });
        host.run_for(50);

        // The message arrives after the window, from a client still in the session.
        for (int pass = 0; pass < 500 && host.game.Lobby_Messages.empty(); ++pass) {
            turn();
            host.run_for(1);
            network::Find_Network(client.game)->pump_one();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        turn();
        if (2 * longest_still >= std::chrono::milliseconds(kTimeoutMs) && attempt < kTries) {
            continue;
        }
        const auto still =
            std::chrono::duration_cast<std::chrono::milliseconds>(longest_still).count();
        EXPECT_EQ(host.game.Player_Count, 2) << "the test stood still for " << still << " ms";
        EXPECT_EQ(client.game.Player_Count, 2) << "the test stood still for " << still << " ms";
        ASSERT_FALSE(host.game.Lobby_Messages.empty());
        EXPECT_EQ(host.game.Lobby_Messages.front(), kTestMessage);
        return;
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace frontend
