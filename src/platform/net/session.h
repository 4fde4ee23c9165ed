// A network session of two players over any transport: host or search and join, reliable
// ordered messages (a 32-bit kind and bytes) to the other player, and one event per poll.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/address.h"
#include "platform/net/failure.h"
#include "platform/net/transport.h"

namespace platform::net {

// Names a player within a session; never 0, never reused within a session. The host is 1.
using PlayerId = std::uint32_t;

inline constexpr int kMaxPlayers = 2;
// How long close() lets queued messages and goodbyes go out before it lets go regardless.
inline constexpr std::int64_t kCloseWaitMs = 2000;
// How long a search listens for answers.
inline constexpr std::int64_t kSearchMs = 1000;

struct PlayerInfo {
    PlayerId id = 0;
    std::string nick;
    std::string formal_name;

    friend bool operator==(const PlayerInfo&, const PlayerInfo&) = default;
};

// A hosting session as a search found it.
struct SessionInfo {
    std::string name;            // the host's nick
    Endpoint address;            // where to join it
    bool join_disabled = false;  // it has both its players
    bool started = false;        // its game has started: no new players
    int player_count = 0;
    int max_players = 0;
    bool same_version = true;  // false: a join would be refused for its version

    friend bool operator==(const SessionInfo&, const SessionInfo&) = default;
};

struct SessionOptions {
    // The application's protocol version; a joiner of another version is refused.
    std::uint16_t protocol_version = 0;
    // Contact nothing but this machine's loopback addresses (tests). The environment variable CI
    // forces it whatever is asked here.
    bool loopback_only = false;
    std::int64_t search_ms = kSearchMs;
    // From a connection to the host's welcome; a connection that says nothing for this long is
    // let go of by the host too.
    std::int64_t handshake_timeout_ms = 10000;
    // The application's rule for a joiner's nick, besides that it is not empty: a joiner whose
    // nick it refuses is turned away (BadName). None: any nick.
    std::function<bool(std::string_view nick)> accepts_nick;
    // The clock of the session's own windows (the search's, the handshake's); none: the
    // transport's. A test that runs its programs on a clock of its own gives that clock, so
    // that a window lasts as long for them however busy the machine is.
    MillisecondClock clock;
};

struct HostRequest {
    std::string nick;  // the session is named after it
    std::string formal_name;
    std::string password;
    // kAnyAddress in play; under the loopback rule it becomes 127.0.0.1.
    std::uint32_t listen_address = kAnyAddress;
    std::uint16_t port = kDefaultPort;  // 0 takes any free port; local_endpoint() tells which
};

struct JoinRequest {
    std::string nick;
    std::string formal_name;
    std::string password;
};

enum class EventKind {
    Message,        // from `player`: `message_kind` and `bytes`
    PlayerAdded,    // `player` has joined this host's session
    PlayerRemoved,  // `player` has left in order; on a joiner, the host has: the session is over
    PlayerLost,     // `player` fell silent or broke the limits (`detail`); on a joiner, the host
    Joined,         // our join was accepted: `player` is ourselves, players() lists everyone
    JoinRefused,    // our join failed: `failure` and `detail` say why
    SessionFound,   // the search found `session`
    SearchEnded,    // found() holds what the search found; Unreachable when nothing answered
    GuestRefused,   // on a host: a joiner was turned away before it became a player (`failure`,
                    // `detail`, and the nick it gave in `player`)
};

struct Event {
    EventKind kind = EventKind::Message;
    PlayerInfo player;
    std::int32_t message_kind = 0;
    std::string bytes;
    SessionInfo session;
    Failure failure = Failure::None;
    std::string detail;  // a line for the log
};

enum class SessionState { Idle, Hosting, Joining, Joined };

// Single-threaded; nothing blocks but close() (at most kCloseWaitMs) and, in play, the name
// lookup of a typed host name. Every failure comes back as an Outcome or a JoinRefused event.
class Session {
public:
    explicit Session(std::unique_ptr<Transport> transport, SessionOptions options = {});
    // Closes the session as close() does.
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Opens a session named by the host's nick and listens for joiners.
    Outcome host(const HostRequest& request);
    // The endpoint a typed address names: its port, else `default_port`. An empty text is no
    // address (BadAddress). Under the loopback rule nothing off loopback, and no name but
    // "localhost" (no name lookup leaves the machine).
    Outcome resolve(std::string_view text, std::uint16_t default_port, Endpoint& endpoint);
    // Starts asking for sessions: at the typed address, or, with an empty text, at 127.0.0.1 and
    // then by broadcast on `default_port` (loopback only under the rule). Answers come as
    // SessionFound events, then SearchEnded. A search started again restarts.
    Outcome search(std::string_view address_text, std::uint16_t default_port = kDefaultPort);
    // Asks the host at `address` to let us in; the answer comes as Joined or JoinRefused.
    Outcome join(const Endpoint& address, const JoinRequest& request);
    // Sends a message to every other player, reliably and in order; never to ourselves.
    Outcome send(std::int32_t kind, std::string_view bytes);
    // The next event, if any: at most one per call.
    std::optional<Event> poll();
    // Keeps the session alive without taking an event, for a loop that must hand nothing on
    // yet: what arrives waits for the next poll(). A player the transport finds lost meanwhile
    // becomes the next event, ahead of whatever waits: once he is gone, nothing he sent is
    // worth handing on.
    void keep_alive();
    // Whether an event already waits to be taken (more may wait in the transport).
    bool has_events() const { return !m_events.empty(); }
    // Whether the next event is a player lost.
    bool loss_waiting() const {
        return !m_events.empty() && m_events.front().kind == EventKind::PlayerLost;
    }
    // Says goodbye to the other players once what is queued has gone, waiting for that at most
    // kCloseWaitMs (running `while_waiting` between checks), then lets go of the transport.
    // Events not yet taken are dropped. The session can host or join again afterwards.
    void close(const std::function<void()>& while_waiting = {});
    // The host says whether its game has started; then it takes no new players.
    void set_started(bool started);
    // Whether the host has said its game has started.
    bool started() const { return m_started; }

    SessionState state() const { return m_state; }
    bool searching() const { return m_search.active; }
    bool loopback_only() const { return m_loopback_only; }
    PlayerId self() const { return m_self; }
    PlayerId host_player() const { return m_host_player; }
    // Everyone in the session, ourselves included, in the order they joined.
    const std::vector<PlayerInfo>& players() const { return m_players; }
    // What the current or last search found, in the order found.
    const std::vector<SessionInfo>& found() const { return m_search.found; }
    Endpoint local_endpoint() const { return m_transport->local_endpoint(); }

private:
    struct Search {
        bool active = false;
        std::uint32_t nonce = 0;
        std::vector<Endpoint> targets;
        std::int64_t started = 0;
        std::int64_t next_send = 0;
        int sends = 0;
        std::vector<SessionInfo> found;
        std::set<std::uint32_t> tokens;
    };
    // A connection to the host: a joiner (player 0 until welcomed).
    struct Guest {
        PlayerId player = 0;
        std::int64_t deadline = 0;
    };

    // The time its windows are measured on: the options' clock, else the transport's.
    std::int64_t clock_ms() const {
        return m_options.clock ? m_options.clock() : m_transport->now_ms();
    }
    Outcome open_client();
    void reset();
    void run_timers();
    void handle(TransportEvent event);
    // Handles a loss a keep-alive found and puts the events it makes first.
    void handle_loss_first(TransportEvent lost);
    void handle_datagram(const TransportEvent& event);
    void handle_as_host(TransportEvent& event);
    void handle_as_joiner(TransportEvent& event);
    void welcome(PeerHandle peer, Guest& guest, std::string_view packet);
    void refuse_guest(PeerHandle peer, Failure reason);
    void lose_guest(PeerHandle peer, EventKind kind, std::string detail);
    void end_join(Failure failure, std::string detail);
    void end_session_with_host(EventKind kind, std::string detail);
    void push(Event event) { m_events.push_back(std::move(event)); }
    PlayerInfo player(PlayerId id) const;
    std::uint32_t connect_data() const;

    std::unique_ptr<Transport> m_transport;
    SessionOptions m_options;
    bool m_loopback_only = false;
    SessionState m_state = SessionState::Idle;
    std::deque<Event> m_events;
    std::vector<PlayerInfo> m_players;
    PlayerId m_self = 0;
    PlayerId m_host_player = 0;
    // Hosting.
    std::string m_password;
    bool m_started = false;
    std::uint32_t m_token = 0;
    PlayerId m_next_player = 0;
    std::map<PeerHandle, Guest> m_guests;
    // Joining.
    PeerHandle m_host_peer = 0;
    bool m_host_connected = false;
    std::int64_t m_join_deadline = 0;
    JoinRequest m_join;
    Search m_search;
    std::uint32_t m_next_nonce = 0;
};

}  // namespace platform::net
