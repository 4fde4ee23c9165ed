// An in-memory network for tests: transports of one process joined by links that deliver at
// once, in order, on a clock the test drives, and that the test can cut without a word.
#pragma once

#include <memory>

#include "platform/net/transport.h"

namespace platform::net {

// The wire between in-memory transports: one machine, every address on it loopback. It must
// outlive its transports. Deterministic: what happens depends only on the calls and the clock.
//
// Like ENet, each end of a link finds the other lost when it has not heard from it for the peer
// timeout, and "hearing" is the other end servicing its transport: an end that stops polling,
// or a cut wire, is lost to the other side once the clock has moved on far enough. An end is
// only lost after it has missed one of the other end's services, so a test clock that jumps
// far between two passes loses nobody. An end the other let go of so over a whole wire, polling
// again, finds the link lost at once, before anything that came on it meanwhile, as an ENet end
// does on the notice (kSilenceGoodbye) of the end that let go of it.
class MemoryNetwork {
public:
    explicit MemoryNetwork(MillisecondClock clock);
    ~MemoryNetwork();
    MemoryNetwork(const MemoryNetwork&) = delete;
    MemoryNetwork& operator=(const MemoryNetwork&) = delete;

    std::int64_t now_ms() const;

    // Cuts the wire silently: from now on nothing crosses (packets, goodbyes, new connections,
    // datagrams) and no end hears another, so every link is lost on both sides in time.
    void cut();

    struct State;

private:
    friend class MemoryTransport;
    std::unique_ptr<State> m_state;
};

// One end on the in-memory network. Every address it contacts is on this machine: 127.x.x.x
// and 0.0.0.0 reach the transport bound to that port, 255.255.255.255 every transport bound to
// it; any other address reaches nobody.
class MemoryTransport final : public Transport {
public:
    explicit MemoryTransport(MemoryNetwork& network, TransportSettings settings = {});
    ~MemoryTransport() override;
    MemoryTransport(const MemoryTransport&) = delete;
    MemoryTransport& operator=(const MemoryTransport&) = delete;

    std::int64_t now_ms() const override;

    Outcome open(const std::optional<Endpoint>& bind, std::size_t peer_slots) override;
    bool is_open() const override;
    Endpoint local_endpoint() const override;
    // "localhost" only: there is no name service in memory.
    std::optional<std::uint32_t> resolve(const std::string& name) override;

    PeerHandle connect(const Endpoint& to, std::uint32_t data) override;
    bool send(PeerHandle peer, std::string_view bytes) override;
    bool send_datagram(const Endpoint& to, std::string_view bytes) override;
    void disconnect(PeerHandle peer, std::uint32_t code) override;
    void drop(PeerHandle peer) override;

    TransportEvent service() override;
    // Counts as hearing the other ends, as a service does; the inbox waits. Reports a loss a
    // service would report, once nothing of that link waits in the inbox.
    TransportEvent keep_alive() override;
    // Delivery is immediate, so nothing is left to wait for.
    void close(std::int64_t wait_ms, const std::function<void()>& while_waiting) override;

private:
    MemoryNetwork& m_network;
    int m_station;
};

}  // namespace platform::net
