#include "platform/net/memory_transport.h"

#include <algorithm>
#include <deque>
#include <map>
#include <utility>

namespace platform::net {
namespace {

constexpr std::uint16_t kFirstEphemeralPort = 49152;

struct Frame {
    enum class Kind { Connect, Accept, Packet, Goodbye, Datagram };
    Kind kind = Kind::Packet;
    int link = 0;
    std::uint32_t data = 0;
    std::string bytes;
    Endpoint from;
};

struct Station {
    TransportSettings settings;
    bool open = false;
    Endpoint bound;
    std::size_t peer_slots = 0;
    std::deque<Frame> inbox;
    std::map<PeerHandle, int> peers;  // handle -> link
    PeerHandle next_handle = 1;
    // When the station last serviced, and the time of its service before that one.
    std::int64_t last_service = 0;
    std::int64_t service_before = 0;
};

// Side 0 connected, side 1 was connected to.
struct Link {
    int station[2] = {0, 0};
    PeerHandle handle[2] = {0, 0};
    bool alive[2] = {false, false};
    bool connected[2] = {false, false};
    std::int64_t heard[2] = {0, 0};  // when each side last serviced while the wire was whole
    // Each side let go of the link because the other was silent past the timeout.
    bool timed_out[2] = {false, false};
};

}  // namespace

struct MemoryNetwork::State {
    MillisecondClock clock;
    bool cut = false;
    std::map<int, Station> stations;
    std::map<int, Link> links;
    int next_station = 1;
    int next_link = 1;

    std::int64_t now() const { return clock(); }

    Station* open_station(int id) {
        const auto it = stations.find(id);
        return it == stations.end() || !it->second.open ? nullptr : &it->second;
    }

    // The open station bound to `port`, seen from this machine.
    int station_at(std::uint16_t port) const {
        for (const auto& [id, station] : stations) {
            if (station.open && station.bound.port == port) return id;
        }
        return 0;
    }

    bool port_free(std::uint16_t port) const { return station_at(port) == 0; }

    std::uint16_t free_port() {
        for (std::uint32_t port = kFirstEphemeralPort; port <= 65535; ++port) {
            if (port_free(static_cast<std::uint16_t>(port)))
                return static_cast<std::uint16_t>(port);
        }
        return 0;
    }

    static int side_of(const Link& link, int station) { return link.station[0] == station ? 0 : 1; }

    Endpoint seen_address(const Station& station) const {
        return {kLoopbackAddress, station.bound.port};
    }

    std::size_t live_peers(const Station& station) const { return station.peers.size(); }

    void deliver(int station_id, Frame frame) {
        if (cut) return;
        if (Station* station = open_station(station_id)) station->inbox.push_back(std::move(frame));
    }

    // The frame to the other side of `link` from `side`, if that side still holds the link.
    void deliver_across(int link_id, int side, Frame frame) {
        Link& link = links[link_id];
        const int far = 1 - side;
        if (!link.alive[far]) return;
        frame.link = link_id;
        deliver(link.station[far], std::move(frame));
    }

    // The station services: the other ends hear it, and the time of its service is kept.
    void heard_from(Station& station, int station_id) {
        const std::int64_t time = now();
        if (time != station.last_service) {
            station.service_before = station.last_service;
            station.last_service = time;
        }
        if (cut) return;
        for (const auto& [handle, link_id] : station.peers) {
            Link& link = links[link_id];
            link.heard[side_of(link, station_id)] = time;
        }
    }

    void let_go(Station& station, int link_id, int side) {
        Link& link = links[link_id];
        link.alive[side] = false;
        station.peers.erase(link.handle[side]);
    }

    // The first link of `station` whose far end let go of it for this end's silence: let go of
    // here too and reported lost.
    TransportEvent let_go_by_far_end(Station& station, int station_id) {
        for (const auto& [handle, link_id] : station.peers) {
            Link& link = links[link_id];
            const int side = side_of(link, station_id);
            if (!link.timed_out[1 - side]) continue;
            TransportEvent lost;
            lost.kind = TransportEvent::Kind::TimedOut;
            lost.peer = handle;
            lost.detail = "the other computer let go of this one, silent past the timeout";
            let_go(station, link_id, side);
            return lost;
        }
        return {};
    }

    // The first link of `station` whose far end has been silent for the timeout and has let at
    // least one of this end's services go by (a clock that jumps between two passes loses
    // nobody): let go of here and reported lost. With `waiting_first`, a link with something of
    // its own in the inbox is left for the service that takes it.
    TransportEvent silent_far_end(Station& station, int station_id, bool waiting_first) {
        const std::int64_t now = this->now();
        for (const auto& [handle, link_id] : station.peers) {
            Link& link = links[link_id];
            const int side = side_of(link, station_id);
            const std::int64_t heard = link.heard[1 - side];
            if (now - heard <= station.settings.peer_timeout_ms ||
                heard >= station.service_before) {
                continue;
            }
            if (waiting_first &&
                std::any_of(station.inbox.begin(), station.inbox.end(),
                            [id = link_id](const Frame& frame) { return frame.link == id; })) {
                continue;
            }
            TransportEvent lost;
            lost.kind = TransportEvent::Kind::TimedOut;
            lost.peer = handle;
            lost.detail = link.connected[side] ? "no answer from the other computer"
                                               : "nobody answered at that address";
            // The notice an ENet end sends as it lets go: over a whole wire the far end finds
            // out as soon as it runs again; across a cut each side finds the other lost itself.
            link.timed_out[side] = !cut;
            let_go(station, link_id, side);
            return lost;
        }
        return {};
    }
};

MemoryNetwork::MemoryNetwork(MillisecondClock clock) : m_state(std::make_unique<State>()) {
    m_state->clock = std::move(clock);
}

MemoryNetwork::~MemoryNetwork() = default;

std::int64_t MemoryNetwork::now_ms() const {
    return m_state->now();
}

void MemoryNetwork::cut() {
    m_state->cut = true;
}

MemoryTransport::MemoryTransport(MemoryNetwork& network, TransportSettings settings)
    : m_network(network), m_station(network.m_state->next_station++) {
    network.m_state->stations[m_station].settings = settings;
}

MemoryTransport::~MemoryTransport() {
    close(0, {});
    m_network.m_state->stations.erase(m_station);
}

std::int64_t MemoryTransport::now_ms() const {
    return m_network.now_ms();
}

Outcome MemoryTransport::open(const std::optional<Endpoint>& bind, std::size_t peer_slots) {
    close(0, {});
    MemoryNetwork::State& net = *m_network.m_state;
    Station& station = net.stations[m_station];
    Endpoint bound{kAnyAddress, 0};
    if (bind) {
        if (bind->address != kAnyAddress && !is_loopback(bind->address)) {
            return Outcome::failed(Failure::BadAddress,
                                   to_string(*bind) + " is not an address of this machine");
        }
        if (bind->port != 0 && !net.port_free(bind->port)) {
            return Outcome::failed(Failure::PortInUse, to_string(*bind) + " is in use");
        }
        bound = *bind;
    }
    if (bound.port == 0) bound.port = net.free_port();
    if (bound.port == 0) return Outcome::failed(Failure::NoNetwork, "no free port");
    station.open = true;
    station.bound = bound;
    station.peer_slots = peer_slots;
    station.last_service = station.service_before = net.now();
    return Outcome::success();
}

bool MemoryTransport::is_open() const {
    return m_network.m_state->open_station(m_station) != nullptr;
}

Endpoint MemoryTransport::local_endpoint() const {
    const Station* station = m_network.m_state->open_station(m_station);
    return station ? station->bound : Endpoint{};
}

std::optional<std::uint32_t> MemoryTransport::resolve(const std::string& name) {
    if (name == "localhost") return kLoopbackAddress;
    return std::nullopt;
}

PeerHandle MemoryTransport::connect(const Endpoint& to, std::uint32_t data) {
    MemoryNetwork::State& net = *m_network.m_state;
    Station* station = net.open_station(m_station);
    if (station == nullptr || net.live_peers(*station) >= station->peer_slots) return 0;
    const int link_id = net.next_link++;
    Link& link = net.links[link_id];
    const PeerHandle handle = station->next_handle++;
    link.station[0] = m_station;
    link.handle[0] = handle;
    link.alive[0] = true;
    link.heard[0] = link.heard[1] = net.now();
    station->peers[handle] = link_id;
    const bool here = to.address == kAnyAddress || is_loopback(to.address);
    const int target = here ? net.station_at(to.port) : 0;
    if (target != 0 && target != m_station) {
        link.station[1] = target;
        Frame frame;
        frame.kind = Frame::Kind::Connect;
        frame.link = link_id;
        frame.data = data;
        frame.from = net.seen_address(*station);
        net.deliver(target, std::move(frame));
    }
    return handle;
}

bool MemoryTransport::send(PeerHandle peer, std::string_view bytes) {
    MemoryNetwork::State& net = *m_network.m_state;
    Station* station = net.open_station(m_station);
    if (station == nullptr) return false;
    const auto it = station->peers.find(peer);
    if (it == station->peers.end()) return false;
    const Link& link = net.links[it->second];
    const int side = MemoryNetwork::State::side_of(link, m_station);
    if (!link.connected[side]) return false;
    Frame frame;
    frame.kind = Frame::Kind::Packet;
    frame.bytes = std::string(bytes);
    net.deliver_across(it->second, side, std::move(frame));
    return true;
}

bool MemoryTransport::send_datagram(const Endpoint& to, std::string_view bytes) {
    MemoryNetwork::State& net = *m_network.m_state;
    Station* station = net.open_station(m_station);
    if (station == nullptr) return false;
    Frame frame;
    frame.kind = Frame::Kind::Datagram;
    frame.bytes = std::string(bytes);
    frame.from = net.seen_address(*station);
    if (to.address == kBroadcastAddress) {
        for (auto& [id, other] : net.stations) {
            if (id != m_station && other.open && other.bound.port == to.port)
                net.deliver(id, frame);
        }
    } else if (to.address == kAnyAddress || is_loopback(to.address)) {
        if (const int target = net.station_at(to.port); target != 0) {
            net.deliver(target, std::move(frame));
        }
    }
    return true;
}

void MemoryTransport::disconnect(PeerHandle peer, std::uint32_t code) {
    MemoryNetwork::State& net = *m_network.m_state;
    Station* station = net.open_station(m_station);
    if (station == nullptr) return;
    const auto it = station->peers.find(peer);
    if (it == station->peers.end()) return;
    const int link_id = it->second;
    const int side = MemoryNetwork::State::side_of(net.links[link_id], m_station);
    Frame frame;
    frame.kind = Frame::Kind::Goodbye;
    frame.data = code;
    net.deliver_across(link_id, side, std::move(frame));
    net.let_go(*station, link_id, side);
}

void MemoryTransport::drop(PeerHandle peer) {
    MemoryNetwork::State& net = *m_network.m_state;
    Station* station = net.open_station(m_station);
    if (station == nullptr) return;
    const auto it = station->peers.find(peer);
    if (it == station->peers.end()) return;
    const int link_id = it->second;
    net.let_go(*station, link_id, MemoryNetwork::State::side_of(net.links[link_id], m_station));
}

TransportEvent MemoryTransport::keep_alive() {
    MemoryNetwork::State& net = *m_network.m_state;
    Station* station = net.open_station(m_station);
    if (station == nullptr) return {};
    net.heard_from(*station, m_station);
    TransportEvent lost = net.let_go_by_far_end(*station, m_station);
    if (lost.kind != TransportEvent::Kind::None) return lost;
    return net.silent_far_end(*station, m_station, true);
}

TransportEvent MemoryTransport::service() {
    MemoryNetwork::State& net = *m_network.m_state;
    Station* station = net.open_station(m_station);
    if (station == nullptr) return {};
    const std::int64_t now = net.now();
    net.heard_from(*station, m_station);
    if (TransportEvent lost = net.let_go_by_far_end(*station, m_station);
        lost.kind != TransportEvent::Kind::None) {
        return lost;
    }

    TransportEvent event;
    while (!station->inbox.empty()) {
        Frame frame = std::move(station->inbox.front());
        station->inbox.pop_front();
        if (frame.kind == Frame::Kind::Datagram) {
            event.kind = TransportEvent::Kind::Datagram;
            event.from = frame.from;
            event.bytes = std::move(frame.bytes);
            return event;
        }
        Link& link = net.links[frame.link];
        if (frame.kind == Frame::Kind::Connect) {
            // Like ENet, a host with every slot taken does not answer.
            if (net.live_peers(*station) >= station->peer_slots) continue;
            const PeerHandle handle = station->next_handle++;
            link.handle[1] = handle;
            link.alive[1] = link.connected[1] = true;
            link.heard[1] = now;
            station->peers[handle] = frame.link;
            Frame accept;
            accept.kind = Frame::Kind::Accept;
            accept.from = net.seen_address(*station);
            net.deliver_across(frame.link, 1, std::move(accept));
            event.kind = TransportEvent::Kind::Connected;
            event.peer = handle;
            event.data = frame.data;
            event.from = frame.from;
            return event;
        }
        const int side = MemoryNetwork::State::side_of(link, m_station);
        if (!link.alive[side]) continue;  // for a link let go of here
        event.peer = link.handle[side];
        switch (frame.kind) {
            case Frame::Kind::Accept:
                link.connected[side] = true;
                event.kind = TransportEvent::Kind::Connected;
                event.from = frame.from;
                return event;
            case Frame::Kind::Packet:
                if (frame.bytes.size() > station->settings.max_packet_bytes) {
                    net.let_go(*station, frame.link, side);
                    event.kind = TransportEvent::Kind::TimedOut;
                    event.detail = "sent a packet of " + std::to_string(frame.bytes.size()) +
                                   " bytes, over the limit of " +
                                   std::to_string(station->settings.max_packet_bytes);
                    return event;
                }
                event.kind = TransportEvent::Kind::Received;
                event.bytes = std::move(frame.bytes);
                return event;
            case Frame::Kind::Goodbye:
                net.let_go(*station, frame.link, side);
                event.kind = TransportEvent::Kind::Disconnected;
                event.data = frame.data;
                return event;
            case Frame::Kind::Connect:
            case Frame::Kind::Datagram:
                break;
        }
    }

    return net.silent_far_end(*station, m_station, false);
}

void MemoryTransport::close(std::int64_t /*wait_ms*/,
                            const std::function<void()>& /*while_waiting*/) {
    MemoryNetwork::State& net = *m_network.m_state;
    Station* station = net.open_station(m_station);
    if (station == nullptr) return;
    while (!station->peers.empty()) {
        const int link_id = station->peers.begin()->second;
        net.let_go(*station, link_id, MemoryNetwork::State::side_of(net.links[link_id], m_station));
    }
    station->inbox.clear();
    station->open = false;
}

}  // namespace platform::net
