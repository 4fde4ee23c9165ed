#include "network/session_steps.h"

#include "core/computer_name.h"
#include "core/game.h"
#include "core/log.h"
#include "map/logic/cursors.h"
#include "map/logic/map_display.h"
#include "network/network_session.h"

namespace network {

namespace {

namespace net = platform::net;

net::Outcome logged(core::Game& game, std::string_view step, net::Outcome outcome) {
    if (!outcome) game.program_log().error("Network: " + std::string(step) + ": " + outcome.detail);
    return outcome;
}

net::Outcome no_session() {
    return net::Outcome::failed(net::Failure::WrongState, "no network session is set up");
}

// A session hosted or joined: the game is set up from here, whatever this computer played before.
void begin_setting_up(core::Game& game) {
    game.Network_Moment = core::NetworkMoment::Setting_Up;
    game.Week_Events_Awaited = 0;
    game.Directive_Awaited = false;
    game.Withdrawal_Awaited = false;
    game.Night_Awaits_Week_Event = false;
    game.Planning_Done = 0;
    // The lines received in the last session stay readable after it ends, until this one
    // begins: its own lines start the list.
    game.Lobby_Messages.clear();
    game.views().main_window().lobby_changed();
}

}  // namespace

void Initialize_DirectPlay(core::Game& game) {
    core::Log_Trace(game, ">> Initialize Direct Play...");
    Network_Of(game).make_session();
}

net::Outcome Initialize_Address(core::Game& game) {
    core::Log_Trace(game, ">> Initialize Address...");
    NetworkSession& network = Network_Of(game);
    net::Session* session = network.session();
    if (session == nullptr) return logged(game, "Initialize_Address", no_session());
    if (game.Host_IP.find_first_not_of(" \t") == std::string::npos) {
        network.set_address(std::nullopt);
        return net::Outcome::success();
    }
    net::Endpoint endpoint;
    net::Outcome resolved = session->resolve(game.Host_IP, net::kDefaultPort, endpoint);
    if (resolved) network.set_address(endpoint);
    return logged(game, "Initialize_Address", std::move(resolved));
}

net::Outcome Join_Session(core::Game& game) {
    core::Log_Trace(game, ">> Join Session...");
    NetworkSession& network = Network_Of(game);
    if (network.session() == nullptr) Initialize_DirectPlay(game);
    if (!network.has_address()) return Initialize_Address(game);
    return net::Outcome::success();
}

void Clean_Up_DirectPlay(core::Game& game) {
    core::Log_Trace(game, ">> Clean-up...");
    if (auto* network = Find_Network(game)) {
        network->release_session();
    }
}

net::Outcome Host_Session(core::Game& game, std::uint16_t port) {
    NetworkSession& network = Network_Of(game);
    if (network.session() == nullptr) Initialize_DirectPlay(game);
    net::HostRequest request;
    request.nick = game.Player_Nick;
    request.formal_name = core::Get_Computer_Name();
    request.password = kSessionPassword;
    request.port = port;
    net::Outcome hosted = network.session()->host(request);
    if (hosted) {
        game.Player_ID = static_cast<int32_t>(network.session()->self());
        game.Session_Open = true;
        begin_setting_up(game);
    }
    return logged(game, "Host_Session", std::move(hosted));
}

net::Outcome Join_Host(core::Game& game, const net::Endpoint& address) {
    NetworkSession& network = Network_Of(game);
    if (network.session() == nullptr) Initialize_DirectPlay(game);
    net::JoinRequest request;
    request.nick = game.Player_Nick;
    request.formal_name = core::Get_Computer_Name();
    request.password = kSessionPassword;
    net::Outcome asked = network.session()->join(address, request);
    if (asked) begin_setting_up(game);
    return logged(game, "Join_Host", std::move(asked));
}

void List_Players(core::Game& game) {
    core::Log_Trace(game, ">> List Players...");
    game.Lobby_Players.clear();
    game.Player_Count = 0;
    auto* network = Find_Network(game);
    if (network != nullptr && network->session() != nullptr) {
        for (const net::PlayerInfo& player : network->session()->players()) {
            ++game.Player_Count;
            game.Lobby_Players.push_back(player.nick);
        }
    }
    game.views().main_window().lobby_changed();
}

void Exit_Network(core::Game& game) {
    core::Log_Trace(game, ">> Exit Network...");
    game.Session_Open = false;
    map::Load_Cursor(game, map::kCursorBusy);
    Clean_Up_DirectPlay(game);
    core::Log_Trace(game, "DirectPlay closed");
    map::Load_Cursor(game, map::kCursorNormal);
}

}  // namespace network
