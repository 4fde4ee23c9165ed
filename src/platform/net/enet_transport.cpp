#include "platform/net/enet_transport.h"

#include <enet/enet.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <unordered_map>

namespace platform::net {
namespace {

// Every loose datagram starts with this; an ENet packet starts with its peer id and flags, which
// never spell it out, and the session's own contents are checked again behind it.
constexpr std::string_view kDatagramMark = "VMDG";
// Loose datagrams kept until taken; more are thrown away, so that a flood cannot grow memory.
constexpr std::size_t kMaxQueuedDatagrams = 64;

ENetAddress to_enet(const Endpoint& endpoint) {
    ENetAddress address{};
    address.host = htonl(endpoint.address);
    address.port = endpoint.port;
    return address;
}

Endpoint from_enet(const ENetAddress& address) {
    return {ntohl(address.host), address.port};
}

PeerHandle handle_of(const ENetPeer* peer) {
    return static_cast<PeerHandle>(reinterpret_cast<std::uintptr_t>(peer->data));
}

void set_handle(ENetPeer* peer, PeerHandle handle) {
    peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(handle));
}

}  // namespace

struct EnetTransport::Impl {
    struct HostDeleter {
        void operator()(ENetHost* host) const { enet_host_destroy(host); }
    };
    struct Peer {
        ENetPeer* peer = nullptr;
        bool connected = false;
        // ENet's time when the connection came up: a peer is heard from then on.
        enet_uint32 connected_at = 0;
    };

    TransportSettings settings;
    bool initialized = false;
    std::unique_ptr<ENetHost, HostDeleter> host;
    std::unordered_map<PeerHandle, Peer> peers;
    std::deque<TransportEvent> datagrams;
    PeerHandle next_handle = 1;
    bool broadcast_enabled = false;

    // A connection not yet up fails by ENet's own rule at the timeout. Once it is up, a silent
    // peer is found by ours (lose_silent_peer), which sends the notice; ENet's own, at twice the
    // timeout, only stands behind it.
    void apply_timeouts(ENetPeer* peer, bool connected) const {
        const auto timeout =
            static_cast<enet_uint32>(settings.peer_timeout_ms * (connected ? 2 : 1));
        enet_peer_timeout(peer, 0, timeout, timeout);
        enet_peer_ping_interval(peer, static_cast<enet_uint32>(settings.ping_interval_ms));
    }

    ENetPeer* find(PeerHandle handle) const {
        const auto it = peers.find(handle);
        return it == peers.end() ? nullptr : it->second.peer;
    }

    void forget(PeerHandle handle) {
        if (const auto it = peers.find(handle); it != peers.end()) {
            set_handle(it->second.peer, 0);
            peers.erase(it);
        }
    }

    void release() {
        for (auto& [handle, entry] : peers) set_handle(entry.peer, 0);
        peers.clear();
        datagrams.clear();
        host.reset();
        broadcast_enabled = false;
    }

    // Reads whatever the socket holds, acknowledges it and sends what is queued, leaving every
    // event in ENet's queue.
    void run_protocol() { enet_host_service(host.get(), nullptr, 0); }
    // A connected peer that owes an acknowledgement and has acknowledged nothing for the peer
    // timeout is lost: let go of with kSilenceGoodbye and reported. ENet's own rule looks at a
    // silent peer only when it sends again, at doubling intervals, so it would tell the loss up
    // to twice the timeout late.
    TransportEvent lose_silent_peer();
    TransportEvent translate(const ENetEvent& event);
    static int intercept(ENetHost* host, ENetEvent* event);
};

namespace {

// ENet's intercept callback has no user pointer, so the transport that is servicing its host
// names itself here for the length of the call.
thread_local EnetTransport::Impl* t_servicing = nullptr;

class ServicingScope {
public:
    explicit ServicingScope(EnetTransport::Impl* impl) : m_saved(t_servicing) {
        t_servicing = impl;
    }
    ~ServicingScope() { t_servicing = m_saved; }
    ServicingScope(const ServicingScope&) = delete;
    ServicingScope& operator=(const ServicingScope&) = delete;

private:
    EnetTransport::Impl* m_saved;
};

}  // namespace

int EnetTransport::Impl::intercept(ENetHost* host, ENetEvent* /*event*/) {
    Impl* impl = t_servicing;
    if (impl == nullptr || impl->host.get() != host) return 0;
    if (host->receivedDataLength < kDatagramMark.size() ||
        std::memcmp(host->receivedData, kDatagramMark.data(), kDatagramMark.size()) != 0) {
        return 0;
    }
    if (impl->datagrams.size() < kMaxQueuedDatagrams) {
        TransportEvent datagram;
        datagram.kind = TransportEvent::Kind::Datagram;
        datagram.from = from_enet(host->receivedAddress);
        datagram.bytes.assign(
            reinterpret_cast<const char*>(host->receivedData) + kDatagramMark.size(),
            host->receivedDataLength - kDatagramMark.size());
        impl->datagrams.push_back(std::move(datagram));
    }
    return 1;
}

TransportEvent EnetTransport::Impl::translate(const ENetEvent& event) {
    TransportEvent result;
    ENetPeer* peer = event.peer;
    switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT: {
            PeerHandle handle = handle_of(peer);
            const auto it = peers.find(handle);
            if (handle == 0 || it == peers.end() || it->second.peer != peer) {
                // A connection from elsewhere.
                handle = next_handle++;
                set_handle(peer, handle);
                peers[handle] = Peer{peer, true, host->serviceTime};
            } else {
                it->second.connected = true;
                it->second.connected_at = host->serviceTime;
            }
            apply_timeouts(peer, true);
            result.kind = TransportEvent::Kind::Connected;
            result.peer = handle;
            result.data = event.data;
            result.from = from_enet(peer->address);
            return result;
        }
        case ENET_EVENT_TYPE_RECEIVE: {
            const PeerHandle handle = handle_of(peer);
            if (handle != 0 && peers.contains(handle)) {
                result.kind = TransportEvent::Kind::Received;
                result.peer = handle;
                result.bytes.assign(reinterpret_cast<const char*>(event.packet->data),
                                    event.packet->dataLength);
            }
            enet_packet_destroy(event.packet);
            return result;
        }
        case ENET_EVENT_TYPE_DISCONNECT: {
            const PeerHandle handle = handle_of(peer);
            if (handle == 0 || !peers.contains(handle)) return result;  // one we let go of
            const bool was_connected = peers[handle].connected;
            forget(handle);
            result.peer = handle;
            // ENet reports a timeout as a disconnect with data 0; our goodbyes are never 0.
            if (event.data == 0) {
                result.kind = TransportEvent::Kind::TimedOut;
                result.detail = was_connected ? "no answer from the other computer"
                                              : "nobody answered at that address";
            } else if (event.data == kSilenceGoodbye) {
                // ENet dropped what this peer had sent and not yet handed on: it came after.
                result.kind = TransportEvent::Kind::TimedOut;
                result.detail = "the other computer let go of this one, silent past the timeout";
            } else {
                result.kind = TransportEvent::Kind::Disconnected;
                result.data = event.data;
            }
            return result;
        }
        case ENET_EVENT_TYPE_NONE:
            break;
    }
    return result;
}

EnetTransport::EnetTransport(TransportSettings settings) : m_impl(std::make_unique<Impl>()) {
    m_impl->settings = settings;
    m_impl->initialized = enet_initialize() == 0;
}

EnetTransport::~EnetTransport() {
    m_impl->release();
    if (m_impl->initialized) enet_deinitialize();
}

Outcome EnetTransport::open(const std::optional<Endpoint>& bind, std::size_t peer_slots) {
    m_impl->release();
    if (!m_impl->initialized) return Outcome::failed(Failure::NoNetwork, "ENet did not start");
    ENetAddress address{};
    if (bind) address = to_enet(*bind);
    errno = 0;
    ENetHost* host = enet_host_create(bind ? &address : nullptr, peer_slots, 1, 0, 0);
    if (host == nullptr) {
        const int error = errno;
        const std::string where = bind ? to_string(*bind) : std::string("any port");
        if (error == EADDRINUSE) {
            return Outcome::failed(Failure::PortInUse, where + " is in use by another program");
        }
        if (error == EADDRNOTAVAIL) {
            return Outcome::failed(Failure::BadAddress,
                                   where + " is not an address of this machine");
        }
        return Outcome::failed(Failure::NoNetwork,
                               "cannot open a socket on " + where + ": " + std::strerror(error));
    }
    host->maximumPacketSize = m_impl->settings.max_packet_bytes;
    host->maximumWaitingData = m_impl->settings.max_waiting_bytes;
    host->intercept = &Impl::intercept;
    m_impl->host.reset(host);
    return Outcome::success();
}

bool EnetTransport::is_open() const {
    return m_impl->host != nullptr;
}

Endpoint EnetTransport::local_endpoint() const {
    if (!m_impl->host) return {};
    ENetAddress address{};
    if (enet_socket_get_address(m_impl->host->socket, &address) < 0) {
        return from_enet(m_impl->host->address);
    }
    return from_enet(address);
}

std::optional<std::uint32_t> EnetTransport::resolve(const std::string& name) {
    ENetAddress address{};
    if (enet_address_set_host(&address, name.c_str()) != 0) return std::nullopt;
    return ntohl(address.host);
}

PeerHandle EnetTransport::connect(const Endpoint& to, std::uint32_t data) {
    if (!m_impl->host) return 0;
    if (loopback_only_by_environment() && !is_loopback(to)) return 0;
    const ENetAddress address = to_enet(to);
    ENetPeer* peer = enet_host_connect(m_impl->host.get(), &address, 1, data);
    if (peer == nullptr) return 0;
    const PeerHandle handle = m_impl->next_handle++;
    set_handle(peer, handle);
    m_impl->peers[handle] = Impl::Peer{peer, false};
    m_impl->apply_timeouts(peer, false);
    return handle;
}

bool EnetTransport::send(PeerHandle handle, std::string_view bytes) {
    ENetPeer* peer = m_impl->find(handle);
    if (peer == nullptr || peer->state != ENET_PEER_STATE_CONNECTED) return false;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    if (packet == nullptr) return false;
    if (enet_peer_send(peer, 0, packet) < 0) {
        enet_packet_destroy(packet);
        return false;
    }
    return true;
}

bool EnetTransport::send_datagram(const Endpoint& to, std::string_view bytes) {
    if (!m_impl->host) return false;
    if (loopback_only_by_environment() && !is_loopback(to)) return false;
    if (to.address == kBroadcastAddress && !m_impl->broadcast_enabled) {
        if (enet_socket_set_option(m_impl->host->socket, ENET_SOCKOPT_BROADCAST, 1) < 0) {
            return false;
        }
        m_impl->broadcast_enabled = true;
    }
    std::string datagram(kDatagramMark);
    datagram.append(bytes);
    ENetBuffer buffer{};
    buffer.data = datagram.data();
    buffer.dataLength = datagram.size();
    const ENetAddress address = to_enet(to);
    return enet_socket_send(m_impl->host->socket, &address, &buffer, 1) ==
           static_cast<int>(datagram.size());
}

void EnetTransport::disconnect(PeerHandle handle, std::uint32_t code) {
    ENetPeer* peer = m_impl->find(handle);
    if (peer == nullptr) return;
    m_impl->forget(handle);
    enet_peer_disconnect_later(peer, code);
}

void EnetTransport::drop(PeerHandle handle) {
    ENetPeer* peer = m_impl->find(handle);
    if (peer == nullptr) return;
    m_impl->forget(handle);
    enet_peer_reset(peer);
}

TransportEvent EnetTransport::Impl::lose_silent_peer() {
    const enet_uint32 now = host->serviceTime;
    for (auto& [handle, entry] : peers) {
        ENetPeer* peer = entry.peer;
        if (peer->state != ENET_PEER_STATE_CONNECTED || peer->earliestTimeout == 0) continue;
        // ENet notes the last acknowledgement, none before the first; its clock wraps round,
        // and a time ahead of the service's is no silence.
        const bool acknowledged =
            static_cast<std::int32_t>(peer->lastReceiveTime - entry.connected_at) > 0;
        const enet_uint32 heard = acknowledged ? peer->lastReceiveTime : entry.connected_at;
        if (static_cast<std::int32_t>(now - heard) < settings.peer_timeout_ms) continue;
        TransportEvent lost;
        lost.kind = TransportEvent::Kind::TimedOut;
        lost.peer = handle;
        lost.detail = "no answer from the other computer";
        forget(handle);
        // The notice goes at once, and the peer is reset: should the other end only have stood
        // still, it learns as soon as it runs again that it was let go of.
        enet_peer_disconnect_now(peer, kSilenceGoodbye);
        return lost;
    }
    return {};
}

TransportEvent EnetTransport::service() {
    if (!m_impl->host) return {};
    ServicingScope scope(m_impl.get());
    // With events already in its queue ENet's service hands the first on without reading the
    // socket, so what keeps arriving would go unacknowledged for as long as the program takes
    // to work through the queue one event a pass, and its sender would find this side lost:
    // the socket is read and acknowledged first. (With the queue empty the service reads it
    // itself, and takes a new connection up at once.)
    if (!enet_list_empty(&m_impl->host->dispatchQueue)) m_impl->run_protocol();
    if (!m_impl->datagrams.empty()) {
        TransportEvent datagram = std::move(m_impl->datagrams.front());
        m_impl->datagrams.pop_front();
        return datagram;
    }
    // A few rounds, because an ENet event about a peer we let go of is no event of ours.
    for (int round = 0; round < 16; ++round) {
        ENetEvent event{};
        if (enet_host_service(m_impl->host.get(), &event, 0) <= 0) break;
        TransportEvent result = m_impl->translate(event);
        if (result.kind != TransportEvent::Kind::None) return result;
    }
    if (!m_impl->datagrams.empty()) {
        TransportEvent datagram = std::move(m_impl->datagrams.front());
        m_impl->datagrams.pop_front();
        return datagram;
    }
    // What the peer sent before it fell silent has been taken first.
    return m_impl->lose_silent_peer();
}

void EnetTransport::set_timeouts(const TransportSettings& settings) {
    m_impl->settings.peer_timeout_ms = settings.peer_timeout_ms;
    m_impl->settings.ping_interval_ms = settings.ping_interval_ms;
    for (auto& [handle, entry] : m_impl->peers) {
        m_impl->apply_timeouts(entry.peer, entry.connected);
    }
}

TransportEvent EnetTransport::keep_alive() {
    if (!m_impl->host) return {};
    ServicingScope scope(m_impl.get());
    m_impl->run_protocol();
    ENetHost* host = m_impl->host.get();
    if (!enet_list_empty(&host->dispatchQueue)) {
        // A peer that let go of this end is lost at once: ENet has dropped what it had sent.
        const auto* first = static_cast<const ENetPeer*>(enet_list_front(&host->dispatchQueue));
        if (first->state == ENET_PEER_STATE_ZOMBIE && first->eventData == kSilenceGoodbye) {
            ENetEvent event{};
            if (enet_host_check_events(host, &event) > 0) return m_impl->translate(event);
        }
        // What a peer sent before it fell silent goes first: the loss is left to the service
        // that takes it.
        return {};
    }
    return m_impl->lose_silent_peer();
}

void EnetTransport::close(std::int64_t wait_ms, const std::function<void()>& while_waiting) {
    ENetHost* host = m_impl->host.get();
    if (host == nullptr) return;
    // Peers nobody said goodbye to are let go of without a word: the other end finds them lost.
    for (auto& [handle, entry] : m_impl->peers) {
        set_handle(entry.peer, 0);
        enet_peer_reset(entry.peer);
    }
    m_impl->peers.clear();
    const auto busy = [host] {
        for (std::size_t i = 0; i < host->peerCount; ++i) {
            if (host->peers[i].state != ENET_PEER_STATE_DISCONNECTED) return true;
        }
        return false;
    };
    ServicingScope scope(m_impl.get());
    enet_host_flush(host);
    const std::int64_t start = steady_milliseconds();
    // Each round waits at most a millisecond, so the count bounds the wait even if the clock
    // should stand still.
    for (std::int64_t round = 0; round <= 2 * wait_ms && busy(); ++round) {
        if (steady_milliseconds() - start >= wait_ms) break;
        ENetEvent event{};
        if (enet_host_service(host, &event, 1) > 0 && event.type == ENET_EVENT_TYPE_RECEIVE) {
            enet_packet_destroy(event.packet);
        }
        if (while_waiting) while_waiting();
    }
    m_impl->release();
}

}  // namespace platform::net
