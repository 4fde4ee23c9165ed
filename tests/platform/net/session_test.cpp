// The session in both worlds, ENet over 127.0.0.1 and the in-memory network: the same cases,
// so that the in-memory network that the game's tests use behaves like the real one.
#include "platform/net/session.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net_world.h"
#include "platform/net/session_wire.h"

namespace platform::net {
namespace {
namespace VARNMOOR_UNITY_ID {

using testing::NetWorld;
using testing::pump_for;
using testing::pump_until;
using testing::Side;

constexpr std::uint16_t kVersion = 7;

class SessionTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { world = testing::make_world(GetParam()); }

    static SessionOptions options(std::uint16_t version = kVersion) {
        SessionOptions options;
        options.protocol_version = version;
        options.loopback_only = true;
        options.search_ms = 300;
        options.handshake_timeout_ms = 3000;
        return options;
    }
    // Generous, so that a busy machine never loses a peer by accident.
    static TransportSettings patient() {
        TransportSettings settings;
        settings.peer_timeout_ms = 8000;
        return settings;
    }
    // Short, for the cases that wait for a timeout.
    static TransportSettings quick() {
        TransportSettings settings;
        settings.peer_timeout_ms = 400;
        settings.ping_interval_ms = 50;
        return settings;
    }

    // A session that lives until the test ends.
    Side& side(SessionOptions session_options = options(), TransportSettings settings = patient()) {
        sides.push_back(std::make_unique<Side>(*world, settings, session_options));
        return *sides.back();
    }

    // Every side closes while the others go on polling, as separate programs would, so that
    // no close waits out its time for a goodbye nobody reads.
    void TearDown() override {
        for (auto& leaving : sides) {
            leaving->session.close([&] {
                for (auto& other : sides) {
                    if (other != leaving) other->session.poll();
                }
            });
        }
    }

    static HostRequest host_request(std::uint16_t port = 0) {
        HostRequest request;
        request.nick = "Hostnick";
        request.formal_name = "Host";
        request.password = "tamblest";
        request.listen_address = kLoopbackAddress;
        request.port = port;
        return request;
    }
    static JoinRequest join_request(std::string nick, std::string password = "tamblest") {
        return JoinRequest{std::move(nick), "Player", std::move(password)};
    }

    static Endpoint address_of(const Side& host) {
        return {kLoopbackAddress, host.session.local_endpoint().port};
    }

    // Joins and pumps until the joiner is in or refused; the refusal, None when it got in.
    Failure join(Side& joiner, Side& host, const std::string& nick,
                 const std::string& password = "tamblest") {
        const std::size_t before = joiner.events.size();
        const Outcome started = joiner.session.join(address_of(host), join_request(nick, password));
        EXPECT_TRUE(started) << started.detail;
        if (!started) return started.failure;
        const auto answered = [&] {
            for (std::size_t i = before; i < joiner.events.size(); ++i) {
                const EventKind kind = joiner.events[i].kind;
                if (kind == EventKind::Joined || kind == EventKind::JoinRefused) return true;
            }
            return false;
        };
        EXPECT_TRUE(pump_until(*world, {&joiner, &host}, answered));
        if (!answered()) return Failure::WrongState;
        return joiner.events.back().failure;
    }

    // Closes `leaver` while the other side goes on polling, as another program would.
    static void leave(Side& leaver, Side& other) {
        leaver.session.close([&] {
            if (auto event = other.session.poll()) other.events.push_back(std::move(*event));
        });
    }

    std::unique_ptr<NetWorld> world;
    std::vector<std::unique_ptr<Side>> sides;
};

TEST_P(SessionTest, HostIsFoundJoinedAndToldOfThePlayersAndTheirMessages) {
    Side& host = side();
    const Outcome hosted = host.session.host(host_request());
    ASSERT_TRUE(hosted) << hosted.detail;
    const Endpoint bound = host.session.local_endpoint();
    EXPECT_EQ(bound.address, kLoopbackAddress);
    ASSERT_NE(bound.port, 0);
    EXPECT_EQ(host.session.self(), 1u);

    Side& joiner = side();
    ASSERT_TRUE(joiner.session.search("", bound.port));
    ASSERT_TRUE(
        pump_until(*world, {&host, &joiner}, [&] { return joiner.has(EventKind::SearchEnded); }));
    // Asked three times, listed once.
    ASSERT_EQ(joiner.of(EventKind::SessionFound).size(), 1u);
    const SessionInfo found = joiner.session.found().at(0);
    EXPECT_EQ(found.name, "Hostnick");
    EXPECT_EQ(found.address, (Endpoint{kLoopbackAddress, bound.port}));
    EXPECT_EQ(found.player_count, 1);
    EXPECT_EQ(found.max_players, 2);
    EXPECT_FALSE(found.join_disabled);
    EXPECT_FALSE(found.started);
    EXPECT_TRUE(found.same_version);
    EXPECT_EQ(joiner.of(EventKind::SearchEnded).at(0).failure, Failure::None);

    ASSERT_EQ(join(joiner, host, "Joinnick"), Failure::None);
    const PlayerInfo me{2, "Joinnick", "Player"};
    const PlayerInfo hosting{1, "Hostnick", "Host"};
    EXPECT_EQ(joiner.of(EventKind::Joined).at(0).player, me);
    EXPECT_EQ(joiner.session.state(), SessionState::Joined);
    EXPECT_EQ(joiner.session.self(), 2u);
    EXPECT_EQ(joiner.session.host_player(), 1u);
    EXPECT_EQ(joiner.session.players(), (std::vector<PlayerInfo>{hosting, me}));
    ASSERT_TRUE(pump_until(*world, {&host}, [&] { return host.has(EventKind::PlayerAdded); }));
    EXPECT_EQ(host.of(EventKind::PlayerAdded).at(0).player, me);
    EXPECT_EQ(host.session.players(), (std::vector<PlayerInfo>{hosting, me}));

    // A search now finds the session full.
    Side& third = side();
    ASSERT_TRUE(third.session.search("127.0.0.1:" + std::to_string(bound.port)));
    ASSERT_TRUE(
        pump_until(*world, {&host, &third}, [&] { return third.has(EventKind::SearchEnded); }));
    ASSERT_EQ(third.session.found().size(), 1u);
    EXPECT_TRUE(third.session.found()[0].join_disabled);
    EXPECT_EQ(third.session.found()[0].player_count, 2);

    // Messages cross both ways, with their kind and every byte, and never come back.
    const std::string game_text = "230\xA6 3\xA6";
    ASSERT_TRUE(joiner.session.send(6, game_text));
    ASSERT_TRUE(host.session.send(5, std::string("\0bin\xFF", 5)));
    ASSERT_TRUE(pump_until(*world, {&host, &joiner}, [&] {
        return host.has(EventKind::Message) && joiner.has(EventKind::Message);
    }));
    pump_for(*world, {&host, &joiner}, 50);
    ASSERT_EQ(host.of(EventKind::Message).size(), 1u);
    ASSERT_EQ(joiner.of(EventKind::Message).size(), 1u);
    const Event at_host = host.of(EventKind::Message)[0];
    EXPECT_EQ(at_host.player.id, 2u);
    EXPECT_EQ(at_host.message_kind, 6);
    EXPECT_EQ(at_host.bytes, game_text);
    const Event at_joiner = joiner.of(EventKind::Message)[0];
    EXPECT_EQ(at_joiner.player, hosting);
    EXPECT_EQ(at_joiner.message_kind, 5);
    EXPECT_EQ(at_joiner.bytes, std::string("\0bin\xFF", 5));

    // An orderly leave.
    leave(joiner, host);
    ASSERT_TRUE(pump_until(*world, {&host}, [&] { return host.has(EventKind::PlayerRemoved); }));
    EXPECT_EQ(host.of(EventKind::PlayerRemoved).at(0).player, me);
    EXPECT_FALSE(host.has(EventKind::PlayerLost));
    EXPECT_EQ(host.session.players(), (std::vector<PlayerInfo>{hosting}));
}

TEST_P(SessionTest, AJoinerIsRefusedWithItsReason) {
    struct Case {
        const char* name;
        std::uint16_t joiner_version;
        const char* password;
        bool second_player_first;
        bool started;
        const char* nick;
        Failure expected;
        // What the host's turned-away event says; None when the joiner never said hello.
        Failure at_host;
    };
    const Case cases[] = {
        {"another version", kVersion + 1, "tamblest", false, false, "Joinnick", Failure::Version,
         Failure::None},
        {"wrong password", kVersion, "tamblast", false, false, "Joinnick", Failure::Password,
         Failure::Password},
        {"a third player", kVersion, "tamblest", true, false, "Joinnick", Failure::Full,
         Failure::Full},
        {"the game has started", kVersion, "tamblest", false, true, "Joinnick", Failure::Started,
         Failure::Started},
        // The host's application takes no nick with a byte below 32: the joiner hears only that
        // it was let go of.
        {"a nick the host's application refuses", kVersion, "tamblest", false, false,
         "Join\x01nick", Failure::Unreachable, Failure::BadName},
    };
    SessionOptions picky = options();
    picky.accepts_nick = [](std::string_view nick) {
        return nick.find_first_of(std::string_view("\x01\x1B", 2)) == std::string_view::npos;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Side& host = side(picky);
        ASSERT_TRUE(host.session.host(host_request()));
        Side* first = nullptr;
        if (c.second_player_first) {
            first = &side();
            ASSERT_EQ(join(*first, host, "First"), Failure::None);
        }
        host.session.set_started(c.started);
        Side& joiner = side(options(c.joiner_version));
        EXPECT_EQ(join(joiner, host, c.nick, c.password), c.expected);
        EXPECT_EQ(joiner.session.state(), SessionState::Idle);
        EXPECT_TRUE(joiner.session.players().empty());
        EXPECT_EQ(joiner.session.send(6, "x").failure, Failure::WrongState);

        pump_for(*world, {&host}, 20);
        const std::vector<Event> turned_away = host.of(EventKind::GuestRefused);
        ASSERT_EQ(turned_away.size(), c.at_host == Failure::None ? 0u : 1u);
        if (!turned_away.empty()) {
            EXPECT_EQ(turned_away[0].failure, c.at_host);
        }
        const std::size_t players = first ? 2 : 1;
        EXPECT_EQ(host.of(EventKind::PlayerAdded).size(), players - 1);
        EXPECT_EQ(host.session.players().size(), players);
        if (first) {
            // The refusal leaves the first joiner's link as it was.
            ASSERT_TRUE(first->session.send(6, "still here"));
            ASSERT_TRUE(
                pump_until(*world, {&host, first}, [&] { return host.has(EventKind::Message); }));
            leave(*first, host);
        }
    }
}

TEST_P(SessionTest, NobodyAtTheAddressIsUnreachable) {
    Side& gone = side();
    ASSERT_TRUE(gone.session.host(host_request()));
    const std::uint16_t port = gone.session.local_endpoint().port;
    gone.session.close();

    Side& joiner = side(options(), quick());
    ASSERT_TRUE(joiner.session.search("127.0.0.1:" + std::to_string(port)));
    ASSERT_TRUE(pump_until(*world, {&joiner}, [&] { return joiner.has(EventKind::SearchEnded); }));
    EXPECT_EQ(joiner.of(EventKind::SearchEnded)[0].failure, Failure::Unreachable);
    EXPECT_TRUE(joiner.session.found().empty());

    ASSERT_TRUE(joiner.session.join({kLoopbackAddress, port}, join_request("Joinnick")));
    ASSERT_TRUE(pump_until(*world, {&joiner}, [&] { return joiner.has(EventKind::JoinRefused); }));
    EXPECT_EQ(joiner.of(EventKind::JoinRefused)[0].failure, Failure::Unreachable);
    EXPECT_EQ(joiner.session.state(), SessionState::Idle);
}

TEST_P(SessionTest, AHostCannotTakeAPortInUse) {
    Side& first = side();
    ASSERT_TRUE(first.session.host(host_request()));
    Side& second = side();
    const Outcome taken = second.session.host(host_request(first.session.local_endpoint().port));
    EXPECT_EQ(taken.failure, Failure::PortInUse) << taken.detail;
    EXPECT_EQ(second.session.state(), SessionState::Idle);
}

TEST_P(SessionTest, FiveThousandMessagesInOneBurstArriveInOrder) {
    constexpr int kCount = 5000;
    Side& host = side();
    ASSERT_TRUE(host.session.host(host_request()));
    Side& joiner = side();
    ASSERT_EQ(join(joiner, host, "Joinnick"), Failure::None);
    for (int i = 0; i < kCount; ++i) {
        ASSERT_TRUE(joiner.session.send(6, "110\xA6 " + std::to_string(i) + "\xA6"));
        ASSERT_TRUE(host.session.send(5, std::to_string(i)));
    }
    ASSERT_TRUE(pump_until(*world, {&host, &joiner}, [&] {
        return host.count(EventKind::Message) == kCount &&
               joiner.count(EventKind::Message) == kCount;
    }));
    const auto at_host = host.of(EventKind::Message);
    const auto at_joiner = joiner.of(EventKind::Message);
    for (int i = 0; i < kCount; ++i) {
        ASSERT_EQ(at_host[i].bytes, "110\xA6 " + std::to_string(i) + "\xA6") << i;
        ASSERT_EQ(at_joiner[i].bytes, std::to_string(i)) << i;
    }
    EXPECT_FALSE(host.has(EventKind::PlayerLost));
    EXPECT_FALSE(joiner.has(EventKind::PlayerLost));
}

// A program's loop takes one event a pass and draws a frame between passes, so a burst waits in
// its queue for far longer than the peer timeout: what keeps arriving meanwhile is acknowledged
// all the same, and the sender keeps it to the burst's last message.
TEST_P(SessionTest, AReceiverTakingOneEventAFrameKeepsTheSenderOfALongBurst) {
    constexpr int kCount = 2000;
    constexpr std::int64_t kFrameMs = 1;
    Side& host = side(options(), quick());
    ASSERT_TRUE(host.session.host(host_request()));
    Side& joiner = side(options(), quick());
    ASSERT_EQ(join(joiner, host, "Joinnick"), Failure::None);
    // As long as a saved game's line.
    const std::string line(60, 'x');
    for (int i = 0; i < kCount; ++i) ASSERT_TRUE(host.session.send(5, std::to_string(i) + line));

    const auto lost = [](const Side& side) { return side.has(EventKind::PlayerLost); };
    const std::int64_t start = steady_milliseconds();
    for (int pass = 0; pass < testing::kPassLimit && !lost(host) && !lost(joiner) &&
                       joiner.count(EventKind::Message) < static_cast<std::size_t>(kCount) &&
                       steady_milliseconds() - start < testing::kRealTimeLimitMs;
         ++pass) {
        for (Side* polled : {&host, &joiner}) {
            if (auto event = polled->session.poll()) polled->events.push_back(std::move(*event));
        }
        world->frame(kFrameMs);
    }

    EXPECT_FALSE(lost(host)) << "the sender found the receiver lost";
    EXPECT_FALSE(lost(joiner));
    const auto arrived = joiner.of(EventKind::Message);
    ASSERT_EQ(arrived.size(), static_cast<std::size_t>(kCount));
    for (int i = 0; i < kCount; ++i) ASSERT_EQ(arrived[i].bytes, std::to_string(i) + line) << i;
}

TEST_P(SessionTest, TheLastMessageArrivesWhenItsSenderClosesAtOnce) {
    for (const bool host_leaves : {false, true}) {
        SCOPED_TRACE(host_leaves ? "the host leaves" : "the joiner leaves");
        Side& host = side();
        ASSERT_TRUE(host.session.host(host_request()));
        Side& joiner = side();
        ASSERT_EQ(join(joiner, host, "Joinnick"), Failure::None);
        Side& sender = host_leaves ? host : joiner;
        Side& receiver = host_leaves ? joiner : host;
        ASSERT_TRUE(sender.session.send(6,
                                        "0\xA6"
                                        "12\xA6"));
        leave(sender, receiver);
        EXPECT_EQ(sender.session.state(), SessionState::Idle);
        ASSERT_TRUE(pump_until(*world, {&receiver},
                               [&] { return receiver.has(EventKind::PlayerRemoved); }));
        std::vector<EventKind> kinds;
        for (const Event& event : receiver.events) {
            if (event.kind != EventKind::PlayerAdded) kinds.push_back(event.kind);
        }
        const EventKind first = host_leaves ? EventKind::Joined : EventKind::Message;
        if (host_leaves) {
            EXPECT_EQ(kinds, (std::vector{first, EventKind::Message, EventKind::PlayerRemoved}));
            EXPECT_EQ(joiner.session.state(), SessionState::Idle);
        } else {
            EXPECT_EQ(kinds, (std::vector{EventKind::Message, EventKind::PlayerRemoved}));
        }
        EXPECT_EQ(receiver.of(EventKind::Message).at(0).bytes,
                  "0\xA6"
                  "12\xA6");
    }
}

TEST_P(SessionTest, ASecondSessionRunsInTheSameRunOnTheSamePort) {
    Side& host = side();
    Side& joiner = side();
    std::uint16_t port = 0;
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("session " + std::to_string(round));
        host.events.clear();
        joiner.events.clear();
        const Outcome hosted = host.session.host(host_request(port));
        ASSERT_TRUE(hosted) << hosted.detail;
        port = host.session.local_endpoint().port;
        ASSERT_EQ(join(joiner, host, "Joinnick"), Failure::None);
        EXPECT_EQ(joiner.session.self(), 2u);
        ASSERT_TRUE(joiner.session.send(6, "round " + std::to_string(round)));
        ASSERT_TRUE(
            pump_until(*world, {&host, &joiner}, [&] { return host.has(EventKind::Message); }));
        EXPECT_EQ(host.of(EventKind::Message)[0].bytes, "round " + std::to_string(round));
        leave(joiner, host);
        host.session.close();
        EXPECT_EQ(host.session.state(), SessionState::Idle);
    }
}

TEST_P(SessionTest, APeerThatStopsIsLostOnTheOtherSide) {
    for (const bool host_stops : {false, true}) {
        SCOPED_TRACE(host_stops ? "the host stops" : "the joiner stops");
        Side& host = side(options(), quick());
        ASSERT_TRUE(host.session.host(host_request()));
        Side& joiner = side(options(), quick());
        ASSERT_EQ(join(joiner, host, "Joinnick"), Failure::None);
        Side& stopped = host_stops ? host : joiner;
        Side& watcher = host_stops ? joiner : host;
        // Something is on its way when the program stops.
        ASSERT_TRUE(watcher.session.send(6, "are you there"));
        stopped.paused = true;
        ASSERT_TRUE(pump_until(*world, {&host, &joiner},
                               [&] { return watcher.has(EventKind::PlayerLost); }));
        const Event lost = watcher.of(EventKind::PlayerLost)[0];
        EXPECT_EQ(lost.player.id, host_stops ? 1u : 2u);
        EXPECT_FALSE(lost.detail.empty());
        EXPECT_FALSE(watcher.has(EventKind::PlayerRemoved));
        if (host_stops) {
            EXPECT_EQ(joiner.session.state(), SessionState::Idle);
        } else {
            EXPECT_EQ(host.session.players().size(), 1u);
        }
    }
}

// A program that stops for longer than the timeout, while the other goes on sending until it
// finds it lost and lets go of it, finds the other gone as soon as it runs again: the loss is
// its first event, and nothing that arrived while it stood still is handed on.
TEST_P(SessionTest, AProgramStoppedPastTheTimeoutFindsTheOtherGoneBeforeWhatCameMeanwhile) {
    for (const bool host_stops : {false, true}) {
        SCOPED_TRACE(host_stops ? "the host stops" : "the joiner stops");
        Side& host = side(options(), quick());
        ASSERT_TRUE(host.session.host(host_request()));
        Side& joiner = side(options(), quick());
        ASSERT_EQ(join(joiner, host, "Joinnick"), Failure::None);
        Side& stopped = host_stops ? host : joiner;
        Side& watcher = host_stops ? joiner : host;
        stopped.paused = true;
        // A message each 10 ms of the world's clock, as a game's loop sends its night.
        int sent = 0;
        std::int64_t last_sent = 0;
        ASSERT_TRUE(pump_until(*world, {&host, &joiner}, [&] {
            if (watcher.has(EventKind::PlayerLost)) return true;
            if (world->now_ms() - last_sent >= 10 &&
                watcher.session.send(6, "meanwhile " + std::to_string(sent))) {
                ++sent;
                last_sent = world->now_ms();
            }
            return false;
        }));
        ASSERT_GT(sent, 0);

        const std::size_t before = stopped.events.size();
        stopped.paused = false;
        ASSERT_TRUE(
            pump_until(*world, {&stopped}, [&] { return stopped.has(EventKind::PlayerLost); }));
        ASSERT_GT(stopped.events.size(), before);
        EXPECT_EQ(stopped.events[before].kind, EventKind::PlayerLost)
            << "something came before the loss";
        EXPECT_EQ(stopped.count(EventKind::Message), 0u) << "played on what came meanwhile";
        EXPECT_FALSE(stopped.events[before].detail.empty());
    }
}

// A program inside a wait only keeps its session alive; the other side falls silent and the
// keep-alive finds it lost past the timeout: the loss waits first, for the program to tell.
TEST_P(SessionTest, AKeepAliveFindsASilentPeerLost) {
    for (const bool host_waits : {true, false}) {
        SCOPED_TRACE(host_waits ? "the host waits" : "the joiner waits");
        Side& host = side(options(), quick());
        ASSERT_TRUE(host.session.host(host_request()));
        Side& joiner = side(options(), quick());
        ASSERT_EQ(join(joiner, host, "Joinnick"), Failure::None);
        Side& waiting = host_waits ? host : joiner;
        const std::int64_t until = world->now_ms() + 10 * quick().peer_timeout_ms;
        const std::int64_t real_start = steady_milliseconds();
        for (int pass = 0; pass < testing::kPassLimit && !waiting.session.loss_waiting() &&
                           world->now_ms() < until &&
                           steady_milliseconds() - real_start < testing::kRealTimeLimitMs;
             ++pass) {
            waiting.session.keep_alive();
            world->pass(true);
        }
        ASSERT_TRUE(waiting.session.loss_waiting()) << "the keep-alive never found the loss";
        const std::optional<Event> event = waiting.session.poll();
        ASSERT_TRUE(event.has_value());
        EXPECT_EQ(event->kind, EventKind::PlayerLost);
        EXPECT_EQ(event->player.id, host_waits ? 2u : 1u);
    }
}

// A program inside a modal window keeps its session alive without taking anything: for three
// peer timeouts the other side does not lose it, and the message sent meanwhile waits for the
// first poll afterwards.
TEST_P(SessionTest, ASessionKeptAliveWithoutPollingKeepsItsPeerAndTakesNothing) {
    Side& host = side(options(), quick());
    ASSERT_TRUE(host.session.host(host_request()));
    Side& joiner = side(options(), quick());
    ASSERT_EQ(join(joiner, host, "Joinnick"), Failure::None);
    ASSERT_TRUE(joiner.session.send(5, "while you wait"));

    const std::int64_t until = world->now_ms() + 3 * quick().peer_timeout_ms;
    const std::int64_t real_start = steady_milliseconds();
    for (int pass = 0; pass < testing::kPassLimit && world->now_ms() < until &&
                       steady_milliseconds() - real_start < testing::kRealTimeLimitMs;
         ++pass) {
        host.session.keep_alive();
        if (auto event = joiner.session.poll()) joiner.events.push_back(std::move(*event));
        world->pass(true);
    }
    EXPECT_GE(world->now_ms(), until);
    EXPECT_FALSE(joiner.has(EventKind::PlayerLost));
    EXPECT_FALSE(host.session.has_events()) << "kept alive, yet something was taken";

    ASSERT_TRUE(pump_until(*world, {&host, &joiner}, [&] { return host.has(EventKind::Message); }));
    EXPECT_EQ(host.of(EventKind::Message)[0].bytes, "while you wait");
    EXPECT_FALSE(host.has(EventKind::PlayerLost));
    EXPECT_EQ(host.session.players().size(), 2u);
}

// Only the in-memory link can be cut.
class MemorySessionTest : public SessionTest {};

TEST_P(MemorySessionTest, ACutLinkIsLostOnBothSides) {
    Side& host = side(options(), quick());
    ASSERT_TRUE(host.session.host(host_request()));
    Side& joiner = side(options(), quick());
    ASSERT_EQ(join(joiner, host, "Joinnick"), Failure::None);
    ASSERT_TRUE(world->cut());
    ASSERT_TRUE(host.session.send(6, "lost on the way"));
    ASSERT_TRUE(pump_until(*world, {&host, &joiner}, [&] {
        return host.has(EventKind::PlayerLost) && joiner.has(EventKind::PlayerLost);
    }));
    EXPECT_FALSE(joiner.has(EventKind::Message));
}

TEST_P(SessionTest, MessagesAreHeldToTheirLimit) {
    Side& host = side(options(), quick());
    ASSERT_TRUE(host.session.host(host_request()));
    Side& joiner = side(options(), quick());
    ASSERT_EQ(join(joiner, host, "Joinnick"), Failure::None);

    const std::string largest(kMaxMessageBytes, 'L');
    ASSERT_TRUE(joiner.session.send(6, largest));
    EXPECT_EQ(joiner.session.send(6, largest + "!").failure, Failure::TooLarge);
    ASSERT_TRUE(joiner.session.send(6, "after"));
    ASSERT_TRUE(
        pump_until(*world, {&host, &joiner}, [&] { return host.count(EventKind::Message) == 2; }));
    EXPECT_EQ(host.of(EventKind::Message)[0].bytes, largest);
    EXPECT_EQ(host.of(EventKind::Message)[1].bytes, "after");

    // A peer that is not one of us sends a longer packet: it is dropped and reported lost.
    leave(joiner, host);
    TransportSettings unlimited = quick();
    unlimited.max_packet_bytes = 1 << 20;
    std::unique_ptr<Transport> rogue = world->transport(unlimited);
    ASSERT_TRUE(rogue->open(std::nullopt, 1));
    const PeerHandle peer = rogue->connect(address_of(host), wire::connect_data(kVersion));
    ASSERT_NE(peer, 0u);
    bool connected = false;
    bool flooded = false;
    ASSERT_TRUE(pump_until(*world, {&host}, [&] {
        const TransportEvent event = rogue->service();
        if (event.kind == TransportEvent::Kind::Connected) {
            connected = true;
            rogue->send(peer, wire::encode(wire::Hello{"tamblest", "Rogue", "Player"}));
        }
        if (connected && !flooded && host.count(EventKind::PlayerAdded) == 2) {
            flooded = rogue->send(peer, wire::encode_message(6, std::string(40000, 'X')));
        }
        return host.has(EventKind::PlayerLost);
    }));
    EXPECT_TRUE(flooded);
    EXPECT_EQ(host.of(EventKind::PlayerLost)[0].player.nick, "Rogue");
    EXPECT_EQ(host.of(EventKind::Message).size(), 2u);
    EXPECT_EQ(host.session.players().size(), 1u);
}

TEST_P(SessionTest, EventsWaitingAtCloseAreDropped) {
    Side& host = side();
    ASSERT_TRUE(host.session.host(host_request()));
    Side& joiner = side();
    ASSERT_EQ(join(joiner, host, "Joinnick"), Failure::None);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(joiner.session.send(6, "waiting"));
    pump_for(*world, {&joiner}, 30);
    host.session.close([&] { joiner.session.poll(); });
    EXPECT_FALSE(host.session.poll().has_value());
    EXPECT_EQ(host.session.send(6, "x").failure, Failure::WrongState);
}

TEST_P(MemorySessionTest, AClockThatJumpsBetweenTwoPassesLosesNobody) {
    auto& memory = dynamic_cast<testing::MemoryWorld&>(*world);
    Side& host = side(options(), quick());
    ASSERT_TRUE(host.session.host(host_request()));
    Side& joiner = side(options(), quick());
    ASSERT_EQ(join(joiner, host, "Joinnick"), Failure::None);
    for (int jump = 0; jump < 3; ++jump) {
        memory.jump(10 * quick().peer_timeout_ms);
        pump_for(*world, {&host, &joiner}, 5);
    }
    ASSERT_TRUE(joiner.session.send(6, "still here"));
    ASSERT_TRUE(pump_until(*world, {&host, &joiner}, [&] { return host.has(EventKind::Message); }));
    EXPECT_FALSE(host.has(EventKind::PlayerLost));
    EXPECT_FALSE(joiner.has(EventKind::PlayerLost));
}

INSTANTIATE_TEST_SUITE_P(Worlds, SessionTest, ::testing::Values("memory", "enet"),
                         [](const auto& test) { return test.param; });
INSTANTIATE_TEST_SUITE_P(Worlds, MemorySessionTest, ::testing::Values("memory"),
                         [](const auto& test) { return test.param; });

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace platform::net
