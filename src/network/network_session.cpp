#include "network/network_session.h"

#include "network/leave_game.h"

#include <algorithm>
#include <utility>

#include "core/game.h"
#include "core/game_messages.h"
#include "core/log.h"
#include "core/text.h"
#include "network/leave_game.h"
#include "network/receive_message.h"
#include "network/session_steps.h"
#include "platform/net/enet_transport.h"

namespace network {

namespace {

namespace net = platform::net;

// Counts a dispatch under way, so that a release asked for inside it waits until it is over.
class DispatchScope {
public:
    explicit DispatchScope(int& depth) : m_depth(depth) { ++m_depth; }
    ~DispatchScope() { --m_depth; }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

private:
    int& m_depth;
};

}  // namespace

NetworkSession::NetworkSession(core::Game& game)
    : m_game(game), m_make_transport([this] {
          return std::make_unique<net::EnetTransport>(m_transport_settings);
      }) {
    m_options.protocol_version = kProtocolVersion;
    m_options.accepts_nick = Is_Acceptable_Nick;
}

bool Is_Acceptable_Nick(std::string_view nick) {
    // A nick travels in the radio's messages and stands in the status list: it must be one field
    // of text.
    return !nick.empty() && std::none_of(nick.begin(), nick.end(), core::Is_Control_Byte) &&
           nick.find(core::kFieldSeparator) == std::string_view::npos;
}

NetworkSession::~NetworkSession() {
    m_session.reset();
    m_game.views().remove(*this);
}

void NetworkSession::make_session() {
    // A session released inside a dispatch is gone by now: its poll has returned.
    m_session.reset();
    m_release_pending = false;
    m_listening = false;
    m_found_one = false;
    m_address.reset();
    m_address_set = false;
    m_receiver.reset();
    m_join_refusal = net::Failure::None;
    m_session = std::make_unique<net::Session>(m_make_transport(), m_options);
}

void NetworkSession::release_session() {
    m_receiver.reset();
    if (!m_session) return;
    if (m_dispatching > 0) {
        // The transport goes when the dispatch returns; nothing more is taken from it.
        m_release_pending = true;
        return;
    }
    m_session.reset();
    m_address.reset();
    m_address_set = false;
    m_release_pending = false;
    m_listening = false;
    m_found_one = false;
}

void NetworkSession::set_address(std::optional<net::Endpoint> address) {
    m_address = address;
    m_address_set = true;
}

void NetworkSession::keep_alive() {
    if (m_session && !m_release_pending) m_session->keep_alive();
}

bool NetworkSession::hand_on_loss() {
    if (!m_session || m_release_pending || !m_session->loss_waiting()) return false;
    // Only from the waits of a pulse, computed or followed (its reports, its films): elsewhere a
    // wait belongs to the player's own steps (a button's, a question's), which go first.
    if (m_game.Game_State != core::kStatePulse) return false;
    // The loss ends the game and releases the session: nothing more is found behind it.
    pump_one();
    return true;
}

bool NetworkSession::link_lost() {
    keep_alive();
    return m_session && !m_release_pending && m_session->loss_waiting();
}

std::optional<net::Event> NetworkSession::poll() {
    if (!m_session || m_release_pending) return std::nullopt;
    if (!m_listening && m_session->state() != net::SessionState::Idle) {
        m_listening = true;
        core::Log_Trace(m_game, ">> DP Listen...");
    }
    return m_session->poll();
}

bool NetworkSession::pump_one() {
    std::optional<net::Event> event = poll();
    m_found_one = event.has_value();
    if (event) handle(*event);
    return m_found_one;
}

bool NetworkSession::waiting() const {
    if (!m_session || m_release_pending) return false;
    return m_found_one || m_session->has_events();
}

void NetworkSession::handle(const net::Event& event) {
    {
        DispatchScope scope(m_dispatching);
        core::Log& log = m_game.program_log();
        switch (event.kind) {
            case net::EventKind::Message:
                Receive_Message(m_game, event.message_kind, event.bytes, event.player.nick);
                break;
            case net::EventKind::Joined:
                m_game.Player_ID = static_cast<int32_t>(event.player.id);
                m_game.Session_Open = true;
                List_Players(m_game);
                break;
            case net::EventKind::PlayerAdded:
                List_Players(m_game);
                break;
            case net::EventKind::PlayerRemoved:
                log.warning("Network: " + event.player.nick + " has left the session");
                List_Players(m_game);
                break;
            case net::EventKind::PlayerLost:
                log.warning("Network: " + event.player.nick + " is lost: " + event.detail);
                List_Players(m_game);
                // A vanished peer ends the network game here too (after its 0/12 or 500 the
                // game was left already, and this adds nothing).
                Peer_Gone(m_game, false);
                break;
            case net::EventKind::JoinRefused:
                log.error("Network: join refused: " + event.detail);
                m_join_refusal = event.failure;
                break;
            case net::EventKind::GuestRefused:
                // The nick is not written: it may be what was refused. Anyone may knock, as
                // often as he likes: the log keeps the first of them and counts the rest.
                log.write_of_kind(" ...ERROR: Network: a joiner was turned away",
                                  " ...ERROR: Network: a joiner was turned away: " + event.detail);
                break;
            case net::EventKind::SessionFound:
            case net::EventKind::SearchEnded:
                // The search's answers stay in the session for the join window.
                break;
        }
    }
    if (m_release_pending && m_dispatching == 0) release_session();
}

void NetworkSession::send_to_peer(int32_t kind, const std::string& text) {
    if (!m_session || m_release_pending) return;
    // The host's start of the game closes its session to newcomers ("no new players"); on a
    // joiner's session this changes nothing.
    if (text == core::Session_Message(core::SessionCode::Session_Start)) {
        m_session->set_started(true);
    }
    // A message that cannot go is lost, as the game expects of its sending; the log says so.
    if (net::Outcome sent = m_session->send(kind, text); !sent) {
        m_game.program_log().warning("Network: message not sent: " + sent.detail);
    }
}

void NetworkSession::send_game_state(const std::string& file_name) {
    Send_Game_State(m_game, file_name);
}

void NetworkSession::exit_network() {
    Exit_Network(m_game);
}

NetworkSession* Find_Network(core::Game& game) {
    return dynamic_cast<NetworkSession*>(game.network_service().get());
}

NetworkSession& Network_Of(core::Game& game) {
    if (NetworkSession* existing = Find_Network(game)) return *existing;
    std::unique_ptr<core::PeerLinkView>& slot = game.network_service();
    auto made = std::make_unique<NetworkSession>(game);
    NetworkSession& session = *made;
    slot = std::move(made);
    game.views().install(session);
    return session;
}

}  // namespace network
