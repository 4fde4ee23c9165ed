// The game's network session: the session and transport of a network game, the peer link the
// rules send through, and the pump that hands what arrives to the dispatcher one event at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/views.h"
#include "network/game_transfer.h"
#include "platform/net/session.h"

namespace core {
class Game;
}

namespace network {

// Our protocol's version, in every connection's data: a copy of another version is refused.
inline constexpr std::uint16_t kProtocolVersion = 1;
// Every session of the game has this password.
inline constexpr const char* kSessionPassword = "tamblest";

// A nick the game lets join its session: not empty, no control byte, no field separator, since
// it travels as one field of the radio's messages.
bool Is_Acceptable_Nick(std::string_view nick);

// Makes the transport of a new session: ENet in play, the in-memory network in tests.
using TransportMaker = std::function<std::unique_ptr<platform::net::Transport>()>;

// One per game, made by the first network step and kept for the run (Game::network_service);
// installs itself as the game's peer link view. The session inside is made by
// Initialize_DirectPlay and released by Clean_Up_DirectPlay.
class NetworkSession final : public core::PeerLinkView {
public:
    explicit NetworkSession(core::Game& game);
    ~NetworkSession() override;
    NetworkSession(const NetworkSession&) = delete;
    NetworkSession& operator=(const NetworkSession&) = delete;

    // How the next session makes its transport, and the options it runs with.
    void set_transport_maker(TransportMaker maker) { m_make_transport = std::move(maker); }
    // The settings of the game's own transport (ENet) for the next session made with it: among
    // them how long the other computer may stay silent before it is found lost. A transport
    // maker given above brings its own.
    void set_transport_settings(const platform::net::TransportSettings& settings) {
        m_transport_settings = settings;
    }
    const platform::net::TransportSettings& transport_settings() const {
        return m_transport_settings;
    }
    void set_options(const platform::net::SessionOptions& options) { m_options = options; }
    const platform::net::SessionOptions& options() const { return m_options; }
    // The port the host window's session listens on: the game's port in play, 0 (any free one)
    // under test.
    void set_host_port(std::uint16_t port) { m_host_port = port; }
    std::uint16_t host_port() const { return m_host_port; }
    // Why the last join was refused (None while none was); a new session forgets it.
    platform::net::Failure last_join_refusal() const { return m_join_refusal; }

    // The session, or null before Initialize_DirectPlay and after Clean_Up_DirectPlay.
    platform::net::Session* session() { return m_session.get(); }
    // Makes a session on a new transport (not open yet), releasing the one before.
    void make_session();
    // Releases the session, at once or, inside a dispatch, once the dispatch has returned.
    void release_session();

    // The address Initialize_Address chose: the host's, or none to search.
    bool has_address() const { return m_address_set; }
    const std::optional<platform::net::Endpoint>& address() const { return m_address; }
    void set_address(std::optional<platform::net::Endpoint> address);

    // The pump. A nested loop keeps the session alive and takes nothing; the outer loop takes
    // at most one event a pass and hands it on.
    void keep_alive();
    // Hands on the loss of the other player when it is the next event while a pulse of the night
    // is computed or followed, from the waits of that pulse (its reports, its films), so that the
    // night is not played on for seconds after the other computer fell silent. True when a loss
    // was handed on.
    bool hand_on_loss();
    // Takes and handles one event; true when there was one.
    bool pump_one();
    // Whether the outer loop should come round again at once: an event waits, or the last
    // pass found one (more may follow behind it).
    bool waiting() const;
    // Whether a session is there to be serviced.
    bool active() const { return m_session != nullptr; }
    // Takes the next event without handling it (tests hand several on in one go).
    std::optional<platform::net::Event> poll();
    // Handles one event: a message to Receive_Message, a player's arrival or leaving to
    // List_Players, a refused join to the log.
    void handle(const platform::net::Event& event);

    // The receiving end of a game file sent by the other computer; emptied when a session is
    // made or released, so a file is only loaded in the session it arrived in.
    GameFileReceiver& receiver() { return m_receiver; }

    // core::PeerLinkView
    void send_to_peer(int32_t kind, const std::string& text) override;
    void send_game_state(const std::string& file_name) override;
    void exit_network() override;
    bool link_lost() override;

private:
    core::Game& m_game;
    platform::net::TransportSettings m_transport_settings;
    TransportMaker m_make_transport;
    platform::net::SessionOptions m_options;
    std::unique_ptr<platform::net::Session> m_session;
    std::optional<platform::net::Endpoint> m_address;
    bool m_address_set = false;
    int m_dispatching = 0;
    bool m_release_pending = false;
    bool m_listening = false;
    bool m_found_one = false;
    GameFileReceiver m_receiver;
    std::uint16_t m_host_port = platform::net::kDefaultPort;
    platform::net::Failure m_join_refusal = platform::net::Failure::None;
};

// The game's network session, made and installed as the peer link view when there is none.
NetworkSession& Network_Of(core::Game& game);
// The game's network session if one was made, else null.
NetworkSession* Find_Network(core::Game& game);

}  // namespace network
