// The transport of a real network game: ENet over UDP, IPv4.
#pragma once

#include <memory>

#include "platform/net/transport.h"

namespace platform::net {

// One ENet host: reliable packets on channel 0, ENet's connect and disconnect with their 32-bit
// data, and peer timeouts from the settings. Loose datagrams share the socket: they carry a mark
// that ENet traffic never starts with and are taken out before ENet sees them. Keeps real time.
class EnetTransport final : public Transport {
public:
    explicit EnetTransport(TransportSettings settings = {});
    ~EnetTransport() override;
    EnetTransport(const EnetTransport&) = delete;
    EnetTransport& operator=(const EnetTransport&) = delete;

    std::int64_t now_ms() const override { return steady_milliseconds(); }

    Outcome open(const std::optional<Endpoint>& bind, std::size_t peer_slots) override;
    bool is_open() const override;
    Endpoint local_endpoint() const override;
    std::optional<std::uint32_t> resolve(const std::string& name) override;

    PeerHandle connect(const Endpoint& to, std::uint32_t data) override;
    bool send(PeerHandle peer, std::string_view bytes) override;
    bool send_datagram(const Endpoint& to, std::string_view bytes) override;
    void disconnect(PeerHandle peer, std::uint32_t code) override;
    void drop(PeerHandle peer) override;

    TransportEvent service() override;
    TransportEvent keep_alive() override;
    void close(std::int64_t wait_ms, const std::function<void()>& while_waiting) override;

    // Gives the peers connected now, and those to come, the timeout and ping interval of
    // `settings` (a test that meets with the usual timeout and then wants a silent peer found
    // quickly).
    void set_timeouts(const TransportSettings& settings);

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
};

}  // namespace platform::net
