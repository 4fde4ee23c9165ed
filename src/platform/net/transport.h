// The transport under a session: reliable ordered packets to connected peers on one channel,
// connect and disconnect notices, peer timeouts and loose datagrams for the search. Implemented
// over ENet, in memory for tests, and as a recorder of what would be sent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/address.h"
#include "platform/net/failure.h"

namespace platform::net {

// A clock in milliseconds from any fixed start. Tests drive the in-memory transport with their
// own; ENet keeps real time.
using MillisecondClock = std::function<std::int64_t()>;
std::int64_t steady_milliseconds();

// A game message is at most this long: positions inside one are 16-bit.
inline constexpr std::size_t kMaxMessageBytes = 32767;
// A message travels as one packet behind a type byte and its 32-bit kind.
inline constexpr std::size_t kMessageHeaderBytes = 5;
inline constexpr std::size_t kMaxPacketBytes = kMaxMessageBytes + kMessageHeaderBytes;

struct TransportSettings {
    // A peer that sends a longer packet is dropped and reported lost.
    std::size_t max_packet_bytes = kMaxPacketBytes;
    // Received data a peer may have waiting to be taken: a burst of 256 messages of the
    // largest size. Beyond it ENet stops accepting the peer's packets until some are taken.
    std::size_t max_waiting_bytes = 256 * kMaxPacketBytes;
    // A peer not heard for this long is lost; a connection not answered for this long failed.
    std::int64_t peer_timeout_ms = 10000;
    // How often an idle link is checked, so that a silent peer is noticed.
    std::int64_t ping_interval_ms = 500;
};

// The notice an end sends as it lets go of a peer that was silent past the timeout, in place of a
// goodbye: the other end reports it as a loss, never as a goodbye. Sessions never use it.
inline constexpr std::uint32_t kSilenceGoodbye = 0x564E00FF;

// Names one connection of one transport; never reused by that transport. 0 names none.
using PeerHandle = std::uint32_t;

struct TransportEvent {
    enum class Kind {
        None,          // nothing waiting
        Connected,     // a connection is up (ours accepted, or theirs arrived)
        Disconnected,  // the other end said goodbye with `data`
        TimedOut,      // the other end fell silent, was unreachable or broke the limits
        Received,      // a packet from a peer
        Datagram,      // a loose datagram (a search question or answer)
    };

    Kind kind = Kind::None;
    PeerHandle peer = 0;
    std::uint32_t data = 0;  // Connected: the connect data; Disconnected: the goodbye code
    Endpoint from;           // Connected and Datagram: the other end
    std::string bytes;       // Received and Datagram
    std::string detail;      // TimedOut: why, for the log
};

// Single-threaded and polled: nothing waits except close(), and that only as long as it is told.
// Calls on a closed transport, or with a handle it does not know, do nothing and report failure.
class Transport {
public:
    virtual ~Transport() = default;

    virtual std::int64_t now_ms() const = 0;

    // Makes the socket: bound to `bind` (port 0 takes any free port) to listen, else on any free
    // port to connect and search from. `peer_slots` is the most connections at once; beyond it
    // new connections are not answered. Opening an open transport closes it first.
    virtual Outcome open(const std::optional<Endpoint>& bind, std::size_t peer_slots) = 0;
    virtual bool is_open() const = 0;
    // The address and port the socket is bound to (port known once open).
    virtual Endpoint local_endpoint() const = 0;

    // The IPv4 address of a host name; nothing when it has none. May wait for the name service.
    virtual std::optional<std::uint32_t> resolve(const std::string& name) = 0;

    // Starts a connection carrying `data` to the other end; 0 when it cannot even start. The
    // outcome comes as Connected or TimedOut.
    virtual PeerHandle connect(const Endpoint& to, std::uint32_t data) = 0;
    // Queues a reliable packet, delivered in order after those queued before it.
    virtual bool send(PeerHandle peer, std::string_view bytes) = 0;
    // Sends one loose datagram at once; it may be lost.
    virtual bool send_datagram(const Endpoint& to, std::string_view bytes) = 0;
    // Says goodbye with `code` once every packet queued before has gone; the other end gets
    // Disconnected. Nothing more is reported of this peer here.
    virtual void disconnect(PeerHandle peer, std::uint32_t code) = 0;
    // Forgets the peer at once without a word; the other end finds it lost.
    virtual void drop(PeerHandle peer) = 0;

    // One event, without waiting. A peer found silent past the timeout is let go of with
    // kSilenceGoodbye; an end that receives that notice (its program stood still, say) reports
    // the peer lost (TimedOut) before anything the peer sent that it has not handed on yet,
    // which it drops.
    virtual TransportEvent service() = 0;
    // Keeps the links alive without taking any event: acknowledgements and pings go out, and
    // what arrives waits (within max_waiting_bytes) until service() takes it. For a loop that
    // must not hand anything on yet, such as a modal window's or a wait's. A loss is the one
    // event it returns (else none), as service() would have: a peer silent beyond the timeout
    // once nothing it sent waits to be taken, or one that let go of this end (see service()).
    virtual TransportEvent keep_alive() = 0;

    // Sends what is queued and lets the goodbyes of disconnect() be answered, for at most
    // `wait_ms`, running `while_waiting` between checks; then releases the socket. Events not
    // yet taken are dropped.
    virtual void close(std::int64_t wait_ms, const std::function<void()>& while_waiting) = 0;
};

}  // namespace platform::net
