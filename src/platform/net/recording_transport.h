// A transport for tests that records what would be sent and where, sends nothing, and returns
// the events the test gives it.
#pragma once

#include <deque>
#include <ostream>
#include <vector>

#include "platform/net/transport.h"

namespace platform::net {

struct TransportCall {
    enum class Kind { Open, Connect, Send, Datagram, Disconnect, Drop, Close };

    Kind kind = Kind::Open;
    Endpoint to;             // Open: the bound endpoint; Connect and Datagram: the destination
    PeerHandle peer = 0;     // Connect: the new handle; Send, Disconnect, Drop: the peer
    std::uint32_t data = 0;  // Connect: the connect data; Disconnect: the goodbye code
    std::string bytes;       // Send and Datagram

    friend bool operator==(const TransportCall&, const TransportCall&) = default;
};

std::ostream& operator<<(std::ostream& out, const TransportCall& call);

// Opening always works (port 0 becomes 49152), connections get handles but no answer, and
// names resolve only as "localhost". Its clock stands still until the test moves it.
class RecordingTransport final : public Transport {
public:
    RecordingTransport() = default;

    const std::vector<TransportCall>& calls() const { return m_calls; }
    // Every address the transport was asked to send to or connect to, in order.
    std::vector<Endpoint> destinations() const;
    // service() returns these, in order.
    void push(TransportEvent event) { m_events.push_back(std::move(event)); }
    void advance(std::int64_t ms) { m_now += ms; }

    std::int64_t now_ms() const override { return m_now; }

    Outcome open(const std::optional<Endpoint>& bind, std::size_t peer_slots) override;
    bool is_open() const override { return m_open; }
    Endpoint local_endpoint() const override { return m_bound; }
    std::optional<std::uint32_t> resolve(const std::string& name) override;

    PeerHandle connect(const Endpoint& to, std::uint32_t data) override;
    bool send(PeerHandle peer, std::string_view bytes) override;
    bool send_datagram(const Endpoint& to, std::string_view bytes) override;
    void disconnect(PeerHandle peer, std::uint32_t code) override;
    void drop(PeerHandle peer) override;

    TransportEvent service() override;
    TransportEvent keep_alive() override { return {}; }
    void close(std::int64_t wait_ms, const std::function<void()>& while_waiting) override;

private:
    std::vector<TransportCall> m_calls;
    std::deque<TransportEvent> m_events;
    std::int64_t m_now = 0;
    bool m_open = false;
    Endpoint m_bound;
    PeerHandle m_next_handle = 1;
};

}  // namespace platform::net
