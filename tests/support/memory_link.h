// Two games of one process joined by a real network session over the in-memory network: the
// first hosts, the second joins it on 127.0.0.1, and what either sends reaches the other through
// its session, as over ENet.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/game.h"
#include "network/network_session.h"
#include "network/session_steps.h"
#include "platform/net/memory_transport.h"

namespace test_support {

// Gives `game` sessions whose transports `make` makes, loopback only.
inline void Use_Transports(core::Game& game, network::TransportMaker make) {
    network::NetworkSession& session = network::Network_Of(game);
    session.set_transport_maker(std::move(make));
    platform::net::SessionOptions options = session.options();
    options.loopback_only = true;
    session.set_options(options);
}

// `host` opens a session on a free port, `client` finds it by Host_IP and joins; both pumps run
// (with `between` after each round, at most `rounds` rounds) until each has the other in its
// player list.
inline void Connect_Games(core::Game& host, core::Game& client,
                          const std::function<void()>& between = {}, int rounds = 100) {
    network::Initialize_DirectPlay(host);
    ASSERT_TRUE(network::Host_Session(host, 0).ok());
    const auto port = network::Network_Of(host).session()->local_endpoint().port;
    client.Host_IP = "127.0.0.1:" + std::to_string(port);
    ASSERT_TRUE(network::Join_Session(client).ok());
    ASSERT_TRUE(network::Join_Host(client, *network::Network_Of(client).address()).ok());
    for (int round = 0; round < rounds && !(host.Player_Count == 2 && client.Player_Count == 2);
         ++round) {
        network::Network_Of(client).pump_one();
        network::Network_Of(host).pump_one();
        if (between) between();
    }
    ASSERT_EQ(host.Player_Count, 2) << "the host never saw the client join";
    ASSERT_EQ(client.Player_Count, 2) << "the client never joined";
}

class MemoryLink {
public:
    // `clock` is the network's time; peers are lost only after an hour of silence, so that a
    // test may run one side far ahead of the other.
    explicit MemoryLink(platform::net::MillisecondClock clock) : network(std::move(clock)) {}
    MemoryLink(const MemoryLink&) = delete;
    MemoryLink& operator=(const MemoryLink&) = delete;

    static constexpr std::int64_t kPeerTimeoutMs = 3'600'000;

    // Gives `game` sessions on this network, loopback only.
    void attach(core::Game& game) {
        Use_Transports(game, [this] {
            platform::net::TransportSettings settings;
            settings.peer_timeout_ms = kPeerTimeoutMs;
            return std::make_unique<platform::net::MemoryTransport>(network, settings);
        });
    }

    // Both games on this network, the first hosting, the second joined.
    void connect(core::Game& host, core::Game& client) {
        attach(host);
        attach(client);
        Connect_Games(host, client);
    }

    platform::net::MemoryNetwork network;
};

}  // namespace test_support
