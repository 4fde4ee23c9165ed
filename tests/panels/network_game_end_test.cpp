// The end of a network game in the middle of a night, over a real session: the link cut (in
// memory, and ENet with a short timeout), "Quit This Game" or the end of the program on either
// computer. Each game still in the session ends at the set-up menu with a fresh game and the
// notice its side gets; nothing is refused on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../support/network_week.h"
#include "core/game.h"
#include "core/shutdown.h"
#include "core/startup.h"
#include "game/night_driver.h"
#include "network/leave_game.h"
#include "network/network_session.h"
#include "panels/main_menu.h"
#include "platform/net/enet_transport.h"

namespace network::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

using test_support::RulesHarness;
using test_support::WeekPair;

// Both computers in the night: week 1 planned and planning left on both, some pulses of the host's
// night flown and carried to the client.
void Into_The_Night(WeekPair& pair) {
    test_support::Plan_Week(pair);
    pair.carry_all();
    pair.client_exits();
    pair.carry_all();
    pair.host_exits();
    pair.carry_all();
    ASSERT_NE(pair.host().Game_State, core::kStatePlanning);
    for (int events = 0; events < 40; ++events) {
        if (game::Run_Timers(pair.host(), 1) == 0) break;
        pair.carry_all();
    }
    ASSERT_NE(pair.client().Game_State, core::kStatePlanning);
    // The questions of leaving planning are behind; what is asked from here on is the end's.
    pair.host_side.scripted.asked.clear();
    pair.client_side.scripted.asked.clear();
}

// The game has left the network game: the set-up menu in front, a fresh campaign, the notice
// (when one is due) asked once.
void Expect_At_Setup_Menu(RulesHarness& side, test_support::RecordingPeer& peer,
                          const std::string& notice) {
    core::Game& game = side.game;
    EXPECT_EQ(game.Game_Mode, core::kModeNone);
    EXPECT_EQ(game.Game_State, core::kStatePlanning);
    EXPECT_EQ(game.Current_Week, 1);
    EXPECT_EQ(game.Current_Pulse, 0);
    EXPECT_FALSE(game.Session_Open);
    EXPECT_EQ(peer.of("open_setup_menu").size(), 1u);
    std::vector<std::string> notices;
    for (const std::string& asked : side.scripted.asked) {
        if (asked == notice) notices.push_back(asked);
    }
    if (notice.empty()) {
        EXPECT_EQ(side.scripted.asked, std::vector<std::string>{});
    } else {
        EXPECT_EQ(notices.size(), 1u) << notice;
    }
}

// Pumps both sessions, the network's clock a minute on each pass, until neither game is in the
// network game any more (at most `passes` passes, and over ENet ten seconds of real time).
void Pump_Until_Both_Left(WeekPair& pair, int passes = 300) {
    const auto start = std::chrono::steady_clock::now();
    for (int pass = 0; pass < passes; ++pass) {
        if (pair.host().Game_Mode == core::kModeNone && pair.client().Game_Mode == core::kModeNone)
            return;
        pair.now += 60'000;
        pair.carry();
        if (pair.real_time) {
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
}

TEST(NetworkGameEnds, ACutLinkEndsTheGameOnBothWithTheirNotices) {
    WeekPair pair;
    Into_The_Night(pair);
    if (::testing::Test::HasFatalFailure()) return;
    pair.link.network.cut();

    Pump_Until_Both_Left(pair);

    {
        SCOPED_TRACE("host");
        Expect_At_Setup_Menu(pair.host_side, pair.host_peer, kClientLost);
    }
    {
        SCOPED_TRACE("client");
        Expect_At_Setup_Menu(pair.client_side, pair.client_peer, kHostLost);
    }
    EXPECT_EQ(pair.refusals(), std::vector<std::string>{});
}

// Over ENet with a peer timeout of two seconds: the client's program stops answering in the
// night; the host finds it lost, and the client, answering again, finds the host gone.
TEST(NetworkGameEnds, APeerSilentBeyondTheTimeoutOverEnetEndsTheGameOnBoth) {
    constexpr std::int64_t kTimeoutMs = 2000;
    WeekPair pair([] {
        platform::net::TransportSettings settings;
        settings.peer_timeout_ms = kTimeoutMs;
        settings.ping_interval_ms = 100;
        return std::make_unique<platform::net::EnetTransport>(settings);
    });
    if (::testing::Test::HasFatalFailure()) return;
    Into_The_Night(pair);
    if (::testing::Test::HasFatalFailure()) return;

    // Only the host's loop runs.
    const auto start = std::chrono::steady_clock::now();
    while (pair.host().Game_Mode != core::kModeNone &&
           std::chrono::steady_clock::now() - start < std::chrono::milliseconds(4 * kTimeoutMs)) {
        Network_Of(pair.host()).pump_one();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(pair.client().Game_Mode, core::kModeClient) << "the client ran nothing meanwhile";
    Pump_Until_Both_Left(pair, 4000);

    {
        SCOPED_TRACE("host");
        Expect_At_Setup_Menu(pair.host_side, pair.host_peer, kClientLost);
    }
    {
        SCOPED_TRACE("client");
        Expect_At_Setup_Menu(pair.client_side, pair.client_peer, kHostLost);
    }
}

// The client's program stands still in the night while the host plays on a few ticks, then
// only keeps its session alive, as it does inside the waits of its pulses: past the timeout the
// host holds the loss, a tick of its game timer plays nothing more (no pulse, nothing sent) and
// its next pass tells the loss. The client, running again, tells the loss before it takes
// anything the host sent while it stood still. In memory (the link's hour-long timeout on the
// network's clock) and over ENet with a timeout of two seconds.
TEST(NetworkGameEnds, APeerSilentInTheNightIsToldWithoutPlayingOn) {
    constexpr std::int64_t kEnetTimeoutMs = 2000;
    for (const bool enet : {false, true}) {
        SCOPED_TRACE(enet ? "ENet" : "memory");
        std::unique_ptr<WeekPair> made;
        if (enet) {
            made = std::make_unique<WeekPair>([] {
                platform::net::TransportSettings settings;
                settings.peer_timeout_ms = kEnetTimeoutMs;
                settings.ping_interval_ms = 100;
                return std::make_unique<platform::net::EnetTransport>(settings);
            });
        } else {
            made = std::make_unique<WeekPair>();
        }
        WeekPair& pair = *made;
        if (::testing::Test::HasFatalFailure()) return;
        Into_The_Night(pair);
        if (::testing::Test::HasFatalFailure()) return;

        // From here the client runs nothing. The host's ticks go out to it and wait there.
        const std::size_t sent_at_stop = pair.host_peer.sent.size();
        game::Run_Timers(pair.host(), 3);
        ASSERT_GT(pair.host_peer.sent.size(), sent_at_stop);
        NetworkSession& host = Network_Of(pair.host());
        const auto start = std::chrono::steady_clock::now();
        bool lost = false;
        for (int pass = 0; pass < 4000 && !lost; ++pass) {
            if (enet) {
                if (std::chrono::steady_clock::now() - start >
                    std::chrono::milliseconds(4 * kEnetTimeoutMs)) {
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            } else {
                pair.now += 60'000;
            }
            lost = pair.host_peer.link_lost();
        }
        ASSERT_TRUE(lost) << "the host's keep-alive never found the client lost";
        EXPECT_EQ(pair.host().Game_Mode, core::kModeHost) << "told before its loop's next pass";

        const std::size_t sent_before_tick = pair.host_peer.sent.size();
        const int tick_before = pair.host().Pulse_Tick;
        const int pulse_before = pair.host().Current_Pulse;
        game::Run_Timers(pair.host(), 1);
        EXPECT_EQ(pair.host().Pulse_Tick, tick_before) << "a tick past the loss";
        EXPECT_EQ(pair.host().Current_Pulse, pulse_before) << "a pulse past the loss";
        EXPECT_EQ(pair.host_peer.sent.size(), sent_before_tick) << "sent past the loss";

        host.pump_one();
        {
            SCOPED_TRACE("host");
            Expect_At_Setup_Menu(pair.host_side, pair.host_peer, kClientLost);
        }

        // The client runs again: the loss is the first thing it hands on, and nothing after.
        const std::string stream_before = pair.stream;
        EXPECT_EQ(pair.carry(), 0) << "the client took what the host sent while it stood still";
        EXPECT_EQ(pair.stream, stream_before);
        {
            SCOPED_TRACE("client");
            Expect_At_Setup_Menu(pair.client_side, pair.client_peer, kHostLost);
        }
        EXPECT_EQ(pair.refusals(), std::vector<std::string>{});
    }
}

constexpr const char* kQuitQuestion = "Are you sure you want to quit this game?";

// One computer quits this game (asked first) or closes the program; the other is told why and
// ends its game too.
TEST(NetworkGameEnds, QuitThisGameOrTheEndOfTheProgramOnEitherComputer) {
    const struct {
        const char* name;
        bool host_leaves;
        bool program_ends;  // End_Program (500) rather than Quit This Game (0/12)
        const char* notice;
    } cases[] = {
        {"the host quits this game", true, false, kHostLeft},
        {"the client quits this game", false, false, kClientLeft},
        {"the host's program ends", true, true, kHostQuit},
        {"the client's program ends", false, true, kClientQuit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WeekPair pair;
        Into_The_Night(pair);
        if (::testing::Test::HasFatalFailure()) return;
        RulesHarness& leaving = c.host_leaves ? pair.host_side : pair.client_side;
        RulesHarness& staying = c.host_leaves ? pair.client_side : pair.host_side;
        test_support::RecordingPeer& leaving_peer =
            c.host_leaves ? pair.host_peer : pair.client_peer;
        test_support::RecordingPeer& staying_peer =
            c.host_leaves ? pair.client_peer : pair.host_peer;

        const std::size_t staying_sent_before = staying_peer.sent.size();
        if (c.program_ends) {
            core::End_Program(leaving.game, core::Startup_Environment{});
            EXPECT_EQ(leaving_peer.sent_texts().back(), core::Player_Quit_Message());
        } else {
            leaving.scripted.answers.push_back(core::kAnswerYes);
            panels::Quit_This_Game(leaving.game);
            EXPECT_EQ(leaving_peer.sent_texts().back(), core::Leave_Game_Message());
            Expect_At_Setup_Menu(leaving, leaving_peer, kQuitQuestion);
        }
        EXPECT_FALSE(leaving.game.Session_Open);

        Pump_Until_Both_Left(pair, 20);

        Expect_At_Setup_Menu(staying, staying_peer, c.notice);
        // The one that stayed sent nothing back.
        EXPECT_EQ(staying_peer.sent.size(), staying_sent_before);
        EXPECT_EQ(pair.refusals(), std::vector<std::string>{});
    }
}

// "No" to the question leaves the night running on both: nothing is sent, nothing ends.
TEST(NetworkGameEnds, QuitThisGameAnsweredNoKeepsTheGameOnBoth) {
    for (const bool host_asked : {true, false}) {
        SCOPED_TRACE(host_asked ? "the host" : "the client");
        WeekPair pair;
        Into_The_Night(pair);
        if (::testing::Test::HasFatalFailure()) return;
        RulesHarness& asked = host_asked ? pair.host_side : pair.client_side;
        test_support::RecordingPeer& asked_peer = host_asked ? pair.host_peer : pair.client_peer;
        const std::size_t sent_before = asked_peer.sent.size();

        asked.scripted.answers.push_back(core::kAnswerNo);
        panels::Quit_This_Game(asked.game);
        pair.carry_all();

        EXPECT_EQ(asked.scripted.asked, std::vector<std::string>{kQuitQuestion});
        EXPECT_EQ(asked_peer.sent.size(), sent_before);
        EXPECT_EQ(pair.host().Game_Mode, core::kModeHost);
        EXPECT_EQ(pair.client().Game_Mode, core::kModeClient);
        EXPECT_TRUE(asked.game.Session_Open);
        EXPECT_NE(asked.game.Game_State, core::kStatePlanning) << "the night goes on";
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace network::testing
