// The session's steps under the game's names: what each makes, its trace lines, the player list
// as a model, leaving the network, and the end of the program delivering its goodbye.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../support/memory_link.h"
#include "../support/peer_pair.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/send_message.h"
#include "core/shutdown.h"
#include "core/startup.h"
#include "network/network_session.h"
#include "network/session_steps.h"
#include "platform/net/memory_transport.h"

namespace network {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace net = platform::net;
using namespace std::chrono_literals;

// The trace lines (">> ..." and "DirectPlay closed") the log holds, in order.
std::vector<std::string> traces(core::Game& game) {
    std::vector<std::string> found;
    for (const std::string& line : game.program_log().lines()) {
        if (line.rfind(">> ", 0) == 0 || line == "DirectPlay closed") found.push_back(line);
    }
    return found;
}

class SessionStepsTest : public ::testing::Test {
protected:
    SessionStepsTest() {
        link.attach(game);
        game.Test_Level = 0;
    }

    std::int64_t now = 0;
    test_support::MemoryLink link{[this] { return now; }};
    core::Game game;
};

TEST_F(SessionStepsTest, TheAddressComesFromHostIpOrIsNoneToSearch) {
    const struct {
        const char* host_ip;
        bool ok;
        std::optional<net::Endpoint> address;
    } cases[] = {
        {"", true, std::nullopt},
        {"  ", true, std::nullopt},
        {"127.0.0.1", true, net::Endpoint{net::kLoopbackAddress, net::kDefaultPort}},
        {"localhost:5000", true, net::Endpoint{net::kLoopbackAddress, 5000}},
        // Under test nothing off this machine is contacted; the documentation range stands in.
        {"192.0.2.7", false, std::nullopt},
        {"no:such:address", false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host_ip);
        game.Host_IP = c.host_ip;
        Initialize_DirectPlay(game);
        const net::Outcome outcome = Initialize_Address(game);
        EXPECT_EQ(outcome.ok(), c.ok) << outcome.detail;
        EXPECT_EQ(Network_Of(game).has_address(), c.ok);
        if (c.ok) {
            EXPECT_EQ(Network_Of(game).address(), c.address);
        }
    }
}

TEST_F(SessionStepsTest, JoinSessionMakesOnlyWhatIsMissing) {
    game.Host_IP = "127.0.0.1:4000";
    ASSERT_TRUE(Join_Session(game).ok());
    EXPECT_EQ(traces(game),
              (std::vector<std::string>{">> Join Session...", ">> Initialize Direct Play...",
                                        ">> Initialize Address..."}));
    const net::Session* made = Network_Of(game).session();

    // With both there, nothing more is made.
    ASSERT_TRUE(Join_Session(game).ok());
    EXPECT_EQ(Network_Of(game).session(), made);
    EXPECT_EQ(traces(game).back(), ">> Join Session...");
    EXPECT_EQ(traces(game).size(), 4u);

    // With the session there but no address yet, only the address is made.
    Initialize_DirectPlay(game);
    made = Network_Of(game).session();
    ASSERT_TRUE(Join_Session(game).ok());
    EXPECT_EQ(Network_Of(game).session(), made);
    const std::vector<std::string> lines = traces(game);
    EXPECT_EQ(std::vector(lines.end() - 2, lines.end()),
              (std::vector<std::string>{">> Join Session...", ">> Initialize Address..."}));
}

TEST_F(SessionStepsTest, TracesAreWrittenOnlyBelowTestLevelOne) {
    game.Test_Level = 1;
    Join_Session(game);
    Exit_Network(game);
    EXPECT_TRUE(traces(game).empty());
}

TEST(SessionSteps, AHostCannotTakeAPortInUseAndSaysWhy) {
    std::int64_t now = 0;
    test_support::MemoryLink link{[&now] { return now; }};
    core::Game first, second;
    link.attach(first);
    link.attach(second);
    ASSERT_TRUE(Host_Session(first, 0).ok());
    const auto port = Network_Of(first).session()->local_endpoint().port;

    const net::Outcome outcome = Host_Session(second, port);

    EXPECT_EQ(outcome.failure, net::Failure::PortInUse);
    EXPECT_FALSE(second.Session_Open);
    const std::string& last = second.program_log().lines().back();
    EXPECT_NE(last.find("Host_Session"), std::string::npos) << last;
}

// The game's own transport takes the session's transport settings: over ENet on 127.0.0.1, with
// a peer timeout of 300 ms instead of the 10 s a player's game waits, a client that falls silent
// is found lost by its host while it is still silent.
TEST(SessionSteps, TheGamesOwnTransportFindsASilentPeerLostAfterTheSettingsTimeout) {
    core::Game host, client;
    host.Player_Nick = "Host";
    client.Player_Nick = "Joiner";
    for (core::Game* game : {&host, &client}) {
        NetworkSession& network = Network_Of(*game);
        net::TransportSettings settings = network.transport_settings();
        EXPECT_EQ(settings.peer_timeout_ms, net::TransportSettings{}.peer_timeout_ms);
        settings.peer_timeout_ms = 300;
        settings.ping_interval_ms = 50;
        network.set_transport_settings(settings);
        net::SessionOptions options = network.options();
        options.loopback_only = true;
        network.set_options(options);
    }
    test_support::Connect_Games(
        host, client, [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }, 3000);
    if (::testing::Test::HasFatalFailure()) return;

    // Only the host's loop runs: the client neither answers nor pings. Bounded at 5 s, half the
    // default timeout.
    const auto start = std::chrono::steady_clock::now();
    while (host.Player_Count == 2 && std::chrono::steady_clock::now() - start < 5s) {
        Network_Of(host).pump_one();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(host.Player_Count, 1);
    const std::vector<std::string>& log = host.program_log().lines();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
        return line.find("Network: Joiner is lost") != std::string::npos;
    }));
}

TEST_F(SessionStepsTest, ThePumpTracesDpListenOnceTheSessionIsOpen) {
    const auto listens = [this] {
        const std::vector<std::string> lines = traces(game);
        return std::count(lines.begin(), lines.end(), ">> DP Listen...");
    };
    // No session, or one made but not open yet: nothing is listened to.
    EXPECT_FALSE(Network_Of(game).pump_one());
    Initialize_DirectPlay(game);
    EXPECT_FALSE(Network_Of(game).pump_one());
    EXPECT_EQ(listens(), 0);

    ASSERT_TRUE(Host_Session(game, 0).ok());
    for (int pass = 0; pass < 3; ++pass) Network_Of(game).pump_one();
    EXPECT_EQ(listens(), 1);

    // A new session listens anew; above test level 0 nothing is traced.
    Exit_Network(game);
    ASSERT_TRUE(Host_Session(game, 0).ok());
    Network_Of(game).pump_one();
    EXPECT_EQ(listens(), 2);
    Exit_Network(game);
    game.Test_Level = 1;
    ASSERT_TRUE(Host_Session(game, 0).ok());
    Network_Of(game).pump_one();
    EXPECT_EQ(listens(), 2);
}

// Pumps `joiner` and `host` until the joiner's join is answered; the answer, or none.
std::optional<net::Event> join_answer(core::Game& joiner, core::Game& host) {
    for (int round = 0; round < 100; ++round) {
        while (std::optional<net::Event> event = Network_Of(joiner).poll()) {
            if (event->kind == net::EventKind::Joined ||
                event->kind == net::EventKind::JoinRefused) {
                return event;
            }
        }
        Network_Of(host).pump_one();
    }
    return std::nullopt;
}

TEST(SessionSteps, AJoinerNickedPlayerGetsAPlayerOfItsOwn) {
    std::int64_t now = 0;
    test_support::MemoryLink link{[&now] { return now; }};
    core::Game host, client;
    host.Player_Nick = "Hostnick";
    client.Player_Nick = "Player";

    link.connect(host, client);

    EXPECT_NE(client.Player_ID, 0);
    EXPECT_NE(client.Player_ID, host.Player_ID);
    EXPECT_EQ(host.Lobby_Players, (std::vector<std::string>{"Hostnick", "Player"}));
    EXPECT_EQ(client.Lobby_Players, host.Lobby_Players);
}

// Whatever the two computers played before (a week of another game, a turn awaited), a session
// hosted or joined starts with the game being set up, so that the host's set-up is taken.
TEST(SessionSteps, ASessionHostedOrJoinedStartsWithTheGameBeingSetUp) {
    std::int64_t now = 0;
    test_support::MemoryLink link{[&now] { return now; }};
    core::Game host, client;
    for (core::Game* game : {&host, &client}) {
        game->Network_Moment = core::NetworkMoment::Night;
        game->Week_Events_Awaited = 6;
        game->Directive_Awaited = true;
    }
    link.connect(host, client);
    for (core::Game* game : {&host, &client}) {
        EXPECT_EQ(game->Network_Moment, core::NetworkMoment::Setting_Up);
        EXPECT_EQ(game->Week_Events_Awaited, 0u);
        EXPECT_FALSE(game->Directive_Awaited);
    }
}

// The status list of received lines outlives the game it was left in (the other player's leave
// stays readable), but a session hosted or joined starts it empty: the last session's lines,
// its "Ready to Play..." among them, are not read as this one's.
TEST(SessionSteps, ASessionHostedOrJoinedStartsItsReceivedLinesEmpty) {
    std::int64_t now = 0;
    test_support::MemoryLink link{[&now] { return now; }};
    core::Game host, client;
    host.Lobby_Messages = {core::Leave_Game_Message(), core::Ready_To_Play_Message("Joiner")};
    client.Lobby_Messages = {core::Leave_Game_Message(), "Host>" + core::Leave_Game_Message()};
    link.connect(host, client);
    for (core::Game* game : {&host, &client}) {
        SCOPED_TRACE(game == &host ? "host" : "client");
        EXPECT_EQ(game->Lobby_Messages, std::vector<std::string>{});
    }
}

TEST(SessionSteps, TheHostsStartOfTheGameTurnsNewPlayersAway) {
    std::int64_t now = 0;
    test_support::MemoryLink link{[&now] { return now; }};
    core::Game host, late;
    link.attach(host);
    link.attach(late);
    ASSERT_TRUE(Host_Session(host, 0).ok());
    const std::string start = core::Session_Message(core::SessionCode::Session_Start);
    // Other messages leave the session open.
    Network_Of(host).send_to_peer(core::kKindMessage,
                                  core::Session_Message(core::SessionCode::Client_Ready));
    EXPECT_FALSE(Network_Of(host).session()->started());

    Network_Of(host).send_to_peer(core::kKindMessage, start);
    EXPECT_TRUE(Network_Of(host).session()->started());

    late.Host_IP = "127.0.0.1:" + std::to_string(Network_Of(host).session()->local_endpoint().port);
    ASSERT_TRUE(Join_Session(late).ok());
    ASSERT_TRUE(Join_Host(late, *Network_Of(late).address()).ok());
    const std::optional<net::Event> answer = join_answer(late, host);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->kind, net::EventKind::JoinRefused);
    EXPECT_EQ(answer->failure, net::Failure::Started) << answer->detail;
    EXPECT_EQ(Network_Of(host).session()->players().size(), 1u);
}

// A nick travels as one field of the radio's messages: one holding a control byte or the field
// separator is turned away by the host, which logs one line, and the joiner is told it was
// refused.
TEST(SessionSteps, AJoinerWhoseNickIsNoFieldOfTextIsTurnedAway) {
    const struct {
        const char* name;
        std::string nick;
        bool accepted;
    } cases[] = {
        {"the separator",
         "Hans\xA6"
         "1",
         false},
        {"a line end", "Hans\n", false},
        {"an escape", "\x1BHans", false},
        {"a Windows-1252 letter", "J\xFCrgen", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Is_Acceptable_Nick(c.nick), c.accepted);
        std::int64_t now = 0;
        test_support::MemoryLink link{[&now] { return now; }};
        core::Game host, joiner;
        host.Test_Level = 2;
        link.attach(host);
        link.attach(joiner);
        joiner.Player_Nick = c.nick;
        ASSERT_TRUE(Host_Session(host, 0).ok());
        joiner.Host_IP =
            "127.0.0.1:" + std::to_string(Network_Of(host).session()->local_endpoint().port);
        ASSERT_TRUE(Join_Session(joiner).ok());
        ASSERT_TRUE(Join_Host(joiner, *Network_Of(joiner).address()).ok());
        const std::size_t lines = host.program_log().lines().size();
        const std::optional<net::Event> answer = join_answer(joiner, host);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->kind, c.accepted ? net::EventKind::Joined : net::EventKind::JoinRefused);
        EXPECT_EQ(Network_Of(host).session()->players().size(), c.accepted ? 2u : 1u);
        if (!c.accepted) {
            ASSERT_EQ(host.program_log().lines().size(), lines + 1);
            EXPECT_EQ(host.program_log().lines().back(),
                      " ...ERROR: Network: a joiner was turned away: bad name");
        }
    }
}

class ConnectedPairTest : public ::testing::Test, protected test_support::PeerPair {
protected:
    ConnectedPairTest() { host().Test_Level = 0; }
};

TEST_F(ConnectedPairTest, ThePlayerListIsAModelThatListPlayersRefreshesAlone) {
    for (core::Game* game : {&host(), &client()}) {
        SCOPED_TRACE(game == &host() ? "host" : "client");
        const int16_t side = game->Player_Side;
        const int16_t state = game->Game_State;
        const int16_t mode = game->Game_Mode;
        const std::string nick = game->Player_Nick;
        game->Lobby_Players.clear();
        game->Player_Count = 0;

        List_Players(*game);

        EXPECT_EQ(game->Player_Count, 2);
        EXPECT_EQ(game->Lobby_Players,
                  (std::vector<std::string>{host().Player_Nick, client().Player_Nick}));
        EXPECT_EQ(game->Player_Side, side);
        EXPECT_EQ(game->Game_State, state);
        EXPECT_EQ(game->Game_Mode, mode);
        EXPECT_EQ(game->Player_Nick, nick);
        EXPECT_TRUE(game->Session_Open);
    }
    EXPECT_EQ(host().Player_ID, 1);
    EXPECT_NE(client().Player_ID, 0);
    EXPECT_NE(client().Player_ID, host().Player_ID);
}

TEST_F(ConnectedPairTest, ExitNetworkClosesTheSessionAndTheOtherSideListsOnePlayer) {
    host_peer.calls.clear();

    Exit_Network(host());

    EXPECT_FALSE(host().Session_Open);
    EXPECT_EQ(Network_Of(host()).session(), nullptr);
    const std::vector<std::string> lines = traces(host());
    const std::vector<std::string> tail(lines.end() - 3, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{">> Exit Network...", ">> Clean-up...",
                                              "DirectPlay closed"}));
    EXPECT_EQ(host_peer.of("set_cursor"), (std::vector<std::string>{"2", "1"}));

    deliver();
    EXPECT_EQ(client().Player_Count, 0) << "the host's leaving ends the client's session";
    // A later pass of the pump finds nothing and changes nothing.
    EXPECT_FALSE(Network_Of(host()).pump_one());
    EXPECT_EQ(deliver(), 0);
}

TEST_F(ConnectedPairTest, TheEndOfTheProgramDeliversItsGoodbyeBeforeTheSessionCloses) {
    core::End_Program(client(), core::Startup_Environment{});

    EXPECT_EQ(client_peer.sent_texts().back(), core::Player_Quit_Message());
    EXPECT_EQ(client_peer.of("exit_network").size(), 1u);
    EXPECT_FALSE(client().Session_Open);

    std::vector<net::EventKind> kinds;
    for (int taken = 0; taken < 10; ++taken) {
        auto event = Network_Of(host()).poll();
        if (!event) break;
        kinds.push_back(event->kind);
        if (event->kind == net::EventKind::Message) {
            EXPECT_EQ(event->bytes, core::Player_Quit_Message());
        }
    }
    EXPECT_EQ(kinds, (std::vector<net::EventKind>{net::EventKind::Message,
                                                  net::EventKind::PlayerRemoved}));
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace network
