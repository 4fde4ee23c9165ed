#include "platform/net/session.h"

#include <algorithm>
#include <cstddef>
#include <random>
#include <utility>

#include "platform/net/session_wire.h"

namespace platform::net {
namespace {

constexpr PlayerId kHostPlayer = 1;
// Connections the host takes beyond its joiner, so that a third copy is told "full" instead of
// finding nobody there.
constexpr std::size_t kSpareSlots = 3;
// A search asks this many times, this far apart, since a datagram may be lost.
constexpr int kSearchSends = 3;
constexpr std::int64_t kSearchResendMs = 250;
// The transport events one poll works through before it returns, so that a flood of datagrams
// or of events about forgotten peers cannot hold the caller.
constexpr int kMaxTransportEventsPerPoll = 32;
constexpr auto kLeaveGoodbye = static_cast<std::uint32_t>(wire::Goodbye::Leave);
constexpr auto kProtocolGoodbye = static_cast<std::uint32_t>(wire::Goodbye::Protocol);

std::uint32_t random_word() {
    std::random_device device;
    return device();
}

bool name_fits(const std::string& name) {
    return name.size() <= wire::kMaxNameBytes;
}

}  // namespace

Session::Session(std::unique_ptr<Transport> transport, SessionOptions options)
    : m_transport(std::move(transport)),
      m_options(options),
      m_loopback_only(options.loopback_only || loopback_only_by_environment()),
      m_next_nonce(random_word()) {}

Session::~Session() {
    close();
}

std::uint32_t Session::connect_data() const {
    return wire::connect_data(m_options.protocol_version);
}

PlayerInfo Session::player(PlayerId id) const {
    for (const PlayerInfo& info : m_players) {
        if (info.id == id) return info;
    }
    return PlayerInfo{id, {}, {}};
}

void Session::reset() {
    m_state = SessionState::Idle;
    m_players.clear();
    m_self = m_host_player = 0;
    m_password.clear();
    m_started = false;
    m_guests.clear();
    m_host_peer = 0;
    m_host_connected = false;
    m_search.active = false;
}

Outcome Session::open_client() {
    if (m_transport->is_open()) return Outcome::success();
    return m_transport->open(std::nullopt, 1);
}

Outcome Session::host(const HostRequest& request) {
    if (m_state != SessionState::Idle) {
        return Outcome::failed(Failure::WrongState, "a session is already open");
    }
    if (request.nick.empty() || !name_fits(request.nick) || !name_fits(request.formal_name) ||
        !name_fits(request.password)) {
        return Outcome::failed(Failure::BadName, "the nick is empty, or a name is longer than " +
                                                     std::to_string(wire::kMaxNameBytes) +
                                                     " bytes");
    }
    Endpoint listen{request.listen_address, request.port};
    if (m_loopback_only) {
        if (listen.address == kAnyAddress) {
            listen.address = kLoopbackAddress;
        } else if (!is_loopback(listen)) {
            return Outcome::failed(
                Failure::OffLoopback,
                "only loopback under test: not listening on " + to_string(listen));
        }
    }
    m_search.active = false;
    if (Outcome opened = m_transport->open(listen, kMaxPlayers - 1 + kSpareSlots); !opened) {
        return opened;
    }
    m_state = SessionState::Hosting;
    m_self = m_host_player = kHostPlayer;
    m_next_player = kHostPlayer + 1;
    m_players = {PlayerInfo{kHostPlayer, request.nick, request.formal_name}};
    m_password = request.password;
    m_started = false;
    m_token = random_word();
    return Outcome::success();
}

Outcome Session::resolve(std::string_view text, std::uint16_t default_port, Endpoint& endpoint) {
    std::string why;
    const std::optional<HostAddress> address = parse_host_address(text, &why);
    if (!address) {
        return Outcome::failed(Failure::BadAddress, why.empty()
                                                        ? "no address"
                                                        : "\"" + std::string(text) + "\": " + why);
    }
    endpoint.port = address->port.value_or(default_port);
    switch (address->kind) {
        case HostAddress::Kind::IPv4:
            endpoint.address = address->ipv4;
            break;
        case HostAddress::Kind::IPv6:
            // Our transport speaks IPv4: this machine's IPv6 loopback is its IPv4 one.
            if (address->host != "::1" && address->host != "0:0:0:0:0:0:0:1") {
                return Outcome::failed(Failure::BadAddress,
                                       address->host + ": IPv6 addresses are not supported");
            }
            endpoint.address = kLoopbackAddress;
            break;
        case HostAddress::Kind::Name:
            if (address->host == "localhost") {
                endpoint.address = kLoopbackAddress;
                break;
            }
            // Asking the name service would itself send off this machine.
            if (m_loopback_only) {
                return Outcome::failed(Failure::OffLoopback,
                                       "only loopback under test: not looking up " + address->host);
            }
            if (const auto found = m_transport->resolve(address->host)) {
                endpoint.address = *found;
            } else {
                return Outcome::failed(Failure::Unreachable, "no such host: " + address->host);
            }
            break;
    }
    if (m_loopback_only && !is_loopback(endpoint)) {
        return Outcome::failed(Failure::OffLoopback,
                               "only loopback under test: not contacting " + to_string(endpoint));
    }
    return Outcome::success();
}

Outcome Session::search(std::string_view address_text, std::uint16_t default_port) {
    if (m_state != SessionState::Idle) {
        return Outcome::failed(Failure::WrongState, "a session is already open");
    }
    std::vector<Endpoint> targets;
    const bool typed = address_text.find_first_not_of(" \t") != std::string_view::npos;
    if (typed) {
        Endpoint endpoint;
        if (Outcome resolved = resolve(address_text, default_port, endpoint); !resolved) {
            return resolved;
        }
        targets.push_back(endpoint);
    }
    if (!typed) {
        targets.push_back({kLoopbackAddress, default_port});
        if (!m_loopback_only) targets.push_back({kBroadcastAddress, default_port});
    }
    if (Outcome opened = open_client(); !opened) return opened;
    m_search = Search{};
    m_search.active = true;
    m_search.nonce = m_next_nonce++;
    m_search.targets = std::move(targets);
    m_search.started = m_search.next_send = clock_ms();
    run_timers();
    return Outcome::success();
}

Outcome Session::join(const Endpoint& address, const JoinRequest& request) {
    if (m_state != SessionState::Idle) {
        return Outcome::failed(Failure::WrongState, "a session is already open");
    }
    if (request.nick.empty() || !name_fits(request.nick) || !name_fits(request.formal_name) ||
        !name_fits(request.password)) {
        return Outcome::failed(Failure::BadName, "the nick is empty, or a name is longer than " +
                                                     std::to_string(wire::kMaxNameBytes) +
                                                     " bytes");
    }
    if (m_loopback_only && !is_loopback(address)) {
        return Outcome::failed(Failure::OffLoopback,
                               "only loopback under test: not contacting " + to_string(address));
    }
    m_search.active = false;
    if (Outcome opened = open_client(); !opened) return opened;
    const PeerHandle peer = m_transport->connect(address, connect_data());
    if (peer == 0) {
        return Outcome::failed(Failure::Unreachable,
                               "cannot start a connection to " + to_string(address));
    }
    m_state = SessionState::Joining;
    m_host_peer = peer;
    m_host_connected = false;
    m_join = request;
    return Outcome::success();
}

Outcome Session::send(std::int32_t kind, std::string_view bytes) {
    if (bytes.size() > kMaxMessageBytes) {
        return Outcome::failed(Failure::TooLarge, "a message of " + std::to_string(bytes.size()) +
                                                      " bytes, over the limit of " +
                                                      std::to_string(kMaxMessageBytes));
    }
    const std::string packet = wire::encode_message(kind, bytes);
    if (m_state == SessionState::Joined) {
        if (!m_transport->send(m_host_peer, packet)) {
            return Outcome::failed(Failure::Unreachable, "the host can no longer be reached");
        }
        return Outcome::success();
    }
    if (m_state != SessionState::Hosting) {
        return Outcome::failed(Failure::WrongState, "no session to send in");
    }
    bool all_sent = true;
    for (const auto& [peer, guest] : m_guests) {
        if (guest.player != 0 && !m_transport->send(peer, packet)) all_sent = false;
    }
    if (!all_sent)
        return Outcome::failed(Failure::Unreachable, "a player can no longer be reached");
    return Outcome::success();
}

void Session::set_started(bool started) {
    if (m_state == SessionState::Hosting) m_started = started;
}

std::optional<Event> Session::poll() {
    if (m_events.empty() && m_transport->is_open()) {
        run_timers();
        for (int i = 0; i < kMaxTransportEventsPerPoll && m_events.empty(); ++i) {
            TransportEvent event = m_transport->service();
            if (event.kind == TransportEvent::Kind::None) break;
            handle(std::move(event));
        }
    } else if (m_transport->is_open()) {
        // An event of ours waits: the link is kept as a keep-alive keeps it, so that what the
        // other side sends meanwhile is acknowledged.
        handle_loss_first(m_transport->keep_alive());
    }
    if (m_events.empty()) return std::nullopt;
    Event event = std::move(m_events.front());
    m_events.pop_front();
    return event;
}

void Session::keep_alive() {
    if (m_transport->is_open()) handle_loss_first(m_transport->keep_alive());
}

void Session::handle_loss_first(TransportEvent lost) {
    if (lost.kind != TransportEvent::Kind::TimedOut) return;
    const auto waiting = static_cast<std::ptrdiff_t>(m_events.size());
    handle(std::move(lost));
    std::rotate(m_events.begin(), m_events.begin() + waiting, m_events.end());
}

void Session::close(const std::function<void()>& while_waiting) {
    if (m_transport->is_open()) {
        for (const auto& [peer, guest] : m_guests) m_transport->disconnect(peer, kLeaveGoodbye);
        if (m_host_peer != 0) m_transport->disconnect(m_host_peer, kLeaveGoodbye);
        m_transport->close(kCloseWaitMs, while_waiting);
    }
    reset();
    m_events.clear();
}

void Session::run_timers() {
    const std::int64_t now = clock_ms();
    if (m_search.active) {
        if (m_search.sends < kSearchSends && now >= m_search.next_send) {
            const std::string query = wire::encode(wire::Query{connect_data(), m_search.nonce});
            for (const Endpoint& target : m_search.targets) {
                m_transport->send_datagram(target, query);
            }
            ++m_search.sends;
            m_search.next_send = now + kSearchResendMs;
        }
        if (now - m_search.started >= m_options.search_ms) {
            m_search.active = false;
            Event ended;
            ended.kind = EventKind::SearchEnded;
            if (m_search.found.empty()) {
                ended.failure = Failure::Unreachable;
                ended.detail = "no session answered";
            }
            push(std::move(ended));
        }
    }
    if (m_state == SessionState::Hosting) {
        for (auto it = m_guests.begin(); it != m_guests.end();) {
            if (it->second.player == 0 && now >= it->second.deadline) {
                m_transport->disconnect(it->first, kProtocolGoodbye);
                it = m_guests.erase(it);
            } else {
                ++it;
            }
        }
    }
    if (m_state == SessionState::Joining && m_host_connected && now >= m_join_deadline) {
        m_transport->disconnect(m_host_peer, kLeaveGoodbye);
        end_join(Failure::Unreachable, "the host did not answer the join");
    }
}

void Session::handle(TransportEvent event) {
    if (event.kind == TransportEvent::Kind::Datagram) {
        handle_datagram(event);
    } else if (m_state == SessionState::Hosting) {
        handle_as_host(event);
    } else if (event.peer == m_host_peer && m_host_peer != 0) {
        handle_as_joiner(event);
    } else if (event.kind == TransportEvent::Kind::Connected) {
        // Nobody connects to a joiner.
        m_transport->drop(event.peer);
    }
}

void Session::handle_datagram(const TransportEvent& event) {
    if (const auto query = wire::decode_query(event.bytes)) {
        if (m_state != SessionState::Hosting) return;
        if (m_loopback_only && !is_loopback(event.from)) return;
        wire::Answer answer;
        answer.version = connect_data();
        answer.nonce = query->nonce;
        answer.token = m_token;
        if (m_players.size() >= static_cast<std::size_t>(kMaxPlayers)) {
            answer.flags |= wire::kFlagJoinDisabled;
        }
        if (m_started) answer.flags |= wire::kFlagStarted;
        answer.player_count = static_cast<std::uint8_t>(m_players.size());
        answer.max_players = kMaxPlayers;
        answer.name = m_players.front().nick;
        m_transport->send_datagram(event.from, wire::encode(answer));
        return;
    }
    const auto answer = wire::decode_answer(event.bytes);
    if (!answer || !m_search.active || answer->nonce != m_search.nonce) return;
    if (!m_search.tokens.insert(answer->token).second) return;  // found already, another way
    SessionInfo info;
    info.name = answer->name;
    info.address = event.from;
    info.join_disabled = (answer->flags & wire::kFlagJoinDisabled) != 0;
    info.started = (answer->flags & wire::kFlagStarted) != 0;
    info.player_count = answer->player_count;
    info.max_players = answer->max_players;
    info.same_version = answer->version == connect_data();
    m_search.found.push_back(info);
    Event found;
    found.kind = EventKind::SessionFound;
    found.session = std::move(info);
    push(std::move(found));
}

void Session::handle_as_host(TransportEvent& event) {
    using Kind = TransportEvent::Kind;
    if (event.kind == Kind::Connected) {
        if (event.data != connect_data()) {
            m_transport->disconnect(event.peer, wire::goodbye_for(Failure::Version));
            return;
        }
        m_guests[event.peer] = Guest{0, clock_ms() + m_options.handshake_timeout_ms};
        return;
    }
    const auto it = m_guests.find(event.peer);
    if (it == m_guests.end()) return;
    Guest& guest = it->second;
    switch (event.kind) {
        case Kind::Received:
            if (guest.player == 0) {
                welcome(event.peer, guest, event.bytes);
            } else if (auto message = wire::decode_message(event.bytes)) {
                Event received;
                received.kind = EventKind::Message;
                received.player = player(guest.player);
                received.message_kind = message->kind;
                received.bytes = std::move(message->bytes);
                push(std::move(received));
            } else {
                m_transport->disconnect(event.peer, kProtocolGoodbye);
                lose_guest(event.peer, EventKind::PlayerLost,
                           "sent a packet that is no message of the session");
            }
            return;
        case Kind::Disconnected:
            lose_guest(event.peer, EventKind::PlayerRemoved, "left");
            return;
        case Kind::TimedOut:
            lose_guest(event.peer, EventKind::PlayerLost, event.detail);
            return;
        case Kind::Connected:
        case Kind::Datagram:
        case Kind::None:
            return;
    }
}

void Session::welcome(PeerHandle peer, Guest& guest, std::string_view packet) {
    const std::optional<wire::Hello> hello = wire::decode_hello(packet);
    Failure refusal = Failure::None;
    if (!hello || hello->nick.empty()) {
        refusal = Failure::WrongState;  // goes out as a breach of the format
    } else if (m_options.accepts_nick && !m_options.accepts_nick(hello->nick)) {
        refusal = Failure::BadName;  // goes out as a breach of the format too
    } else if (m_started) {
        refusal = Failure::Started;
    } else if (m_players.size() >= static_cast<std::size_t>(kMaxPlayers)) {
        refusal = Failure::Full;
    } else if (hello->password != m_password) {
        refusal = Failure::Password;
    }
    if (refusal != Failure::None) {
        refuse_guest(peer, refusal);
        Event refused;
        refused.kind = EventKind::GuestRefused;
        refused.failure = refusal;
        if (hello) refused.player.nick = hello->nick;
        refused.detail = refusal == Failure::WrongState ? std::string("no hello of the session")
                                                        : std::string(to_string(refusal));
        push(std::move(refused));
        return;
    }
    guest.player = m_next_player++;
    m_players.push_back(PlayerInfo{guest.player, hello->nick, hello->formal_name});
    wire::Welcome answer;
    answer.your_id = guest.player;
    for (const PlayerInfo& info : m_players) {
        answer.players.push_back({info.id, info.nick, info.formal_name});
    }
    m_transport->send(peer, wire::encode(answer));
    Event added;
    added.kind = EventKind::PlayerAdded;
    added.player = m_players.back();
    push(std::move(added));
}

void Session::refuse_guest(PeerHandle peer, Failure reason) {
    m_transport->disconnect(peer, wire::goodbye_for(reason));
    m_guests.erase(peer);
}

void Session::lose_guest(PeerHandle peer, EventKind kind, std::string detail) {
    const auto it = m_guests.find(peer);
    if (it == m_guests.end()) return;
    const PlayerId id = it->second.player;
    m_guests.erase(it);
    if (id == 0) return;  // not a player yet: nobody to tell about
    Event event;
    event.kind = kind;
    event.player = player(id);
    event.detail = std::move(detail);
    std::erase_if(m_players, [id](const PlayerInfo& info) { return info.id == id; });
    push(std::move(event));
}

void Session::handle_as_joiner(TransportEvent& event) {
    using Kind = TransportEvent::Kind;
    switch (event.kind) {
        case Kind::Connected:
            if (m_state != SessionState::Joining || m_host_connected) return;
            m_host_connected = true;
            m_join_deadline = clock_ms() + m_options.handshake_timeout_ms;
            m_transport->send(m_host_peer, wire::encode(wire::Hello{m_join.password, m_join.nick,
                                                                    m_join.formal_name}));
            return;
        case Kind::Received:
            if (m_state == SessionState::Joining) {
                const std::optional<wire::Welcome> welcome = wire::decode_welcome(event.bytes);
                if (!welcome) {
                    m_transport->disconnect(m_host_peer, kProtocolGoodbye);
                    end_join(Failure::Unreachable,
                             "the host's answer is no welcome of the session");
                    return;
                }
                m_state = SessionState::Joined;
                m_self = welcome->your_id;
                m_host_player = welcome->players.front().id;
                m_players.clear();
                for (const wire::Player& info : welcome->players) {
                    m_players.push_back(PlayerInfo{info.id, info.nick, info.formal_name});
                }
                Event joined;
                joined.kind = EventKind::Joined;
                joined.player = player(m_self);
                push(std::move(joined));
            } else if (auto message = wire::decode_message(event.bytes)) {
                Event received;
                received.kind = EventKind::Message;
                received.player = player(m_host_player);
                received.message_kind = message->kind;
                received.bytes = std::move(message->bytes);
                push(std::move(received));
            } else {
                m_transport->disconnect(m_host_peer, kProtocolGoodbye);
                end_session_with_host(EventKind::PlayerLost,
                                      "sent a packet that is no message of the session");
            }
            return;
        case Kind::Disconnected:
            if (m_state == SessionState::Joining) {
                const Failure refusal = wire::refusal_of(event.data);
                end_join(refusal, refusal == Failure::Unreachable
                                      ? "the host went away"
                                      : "refused: " + std::string(to_string(refusal)));
            } else {
                end_session_with_host(EventKind::PlayerRemoved, "left");
            }
            return;
        case Kind::TimedOut:
            if (m_state == SessionState::Joining) {
                end_join(Failure::Unreachable, event.detail);
            } else {
                end_session_with_host(EventKind::PlayerLost, event.detail);
            }
            return;
        case Kind::Datagram:
        case Kind::None:
            return;
    }
}

void Session::end_join(Failure failure, std::string detail) {
    Event refused;
    refused.kind = EventKind::JoinRefused;
    refused.failure = failure;
    refused.detail = std::move(detail);
    reset();
    push(std::move(refused));
}

void Session::end_session_with_host(EventKind kind, std::string detail) {
    Event event;
    event.kind = kind;
    event.player = player(m_host_player);
    event.detail = std::move(detail);
    reset();
    push(std::move(event));
}

}  // namespace platform::net
