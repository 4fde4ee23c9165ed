#include "network/join_window.h"

#include "core/computer_name.h"
#include "core/game.h"
#include "core/log.h"
#include "map/logic/cursors.h"
#include "map/logic/map_display.h"
#include "network/host_window.h"
#include "network/network_session.h"
#include "network/session_steps.h"
#include "panels/logic/main_window_model.h"

namespace network {

namespace net = platform::net;

Join_Display Join_Display_Of(Join_Step step, bool session_chosen) {
    Join_Display display;
    display.setup_enabled = step == Join_Step::Setup;
    display.sessions_enabled = step == Join_Step::Searched;
    display.join_enabled = step == Join_Step::Searched && session_chosen;
    display.players_enabled = step == Join_Step::Joined;
    display.waiting_shown = step == Join_Step::Joined || step == Join_Step::Joining;
    display.busy = step == Join_Step::Searching || step == Join_Step::Joining;
    return display;
}

std::string Load_Join_Window(core::Game& game) {
    core::Log_Trace(game, ">> Load Join...");
    game.Player_Side = core::kBritish;
    panels::Select_Side(game);
    game.views().main_window().enable_planning_panel(false);
    game.Player_Nick = core::Get_Computer_Name();
    return game.Player_Nick;
}

bool Start_Search(core::Game& game, const std::string& nick, const std::string& address) {
    core::Log_Trace(game, ">> Search for Host...");
    map::Load_Cursor(game, map::kCursorBusy);
    game.Host_IP = address;
    game.Player_Nick = nick;
    // A fresh session: what an earlier opening of the window left is let go of.
    Initialize_DirectPlay(game);
    net::Outcome started = Join_Session(game);
    if (started) {
        started = Network_Of(game).session()->search(game.Host_IP, net::kDefaultPort);
        if (!started) game.program_log().error("Network: search: " + started.detail);
    }
    if (started) return true;
    map::Load_Cursor(game, map::kCursorNormal);
    Network_Notice(game, kCannotFindHost);
    return false;
}

bool Search_Running(core::Game& game) {
    NetworkSession* network = Find_Network(game);
    return network != nullptr && network->session() != nullptr && network->session()->searching();
}

std::vector<net::SessionInfo> Search_Results(core::Game& game) {
    map::Load_Cursor(game, map::kCursorNormal);
    std::vector<net::SessionInfo> found;
    NetworkSession* network = Find_Network(game);
    if (network != nullptr && network->session() != nullptr) found = network->session()->found();
    if (found.empty()) Network_Notice(game, kCannotFindHost);
    return found;
}

std::string Join_Refusal_Text(net::Failure failure) {
    switch (failure) {
        case net::Failure::Version:
            return kOtherVersion;
        case net::Failure::Started:
            return kNoNewPlayers;
        case net::Failure::Full:
            return kJoinDisabled;
        default:
            return kJoinRefused;
    }
}

bool Ask_To_Join(core::Game& game, const std::optional<net::SessionInfo>& session,
                 const std::string& nick_box, const std::string& real_name) {
    core::Log_Trace(game, ">> Join Session...");
    map::Load_Cursor(game, map::kCursorBusy);
    auto refuse = [&game](const std::string& text) {
        map::Load_Cursor(game, map::kCursorNormal);
        if (!text.empty()) Network_Notice(game, text);
        return false;
    };
    if (!session) return refuse(kChooseSession);
    if (session->started) return refuse(kNoNewPlayers);
    if (session->join_disabled) return refuse(kJoinDisabled);
    if (!session->same_version) return refuse(kOtherVersion);
    // An empty nick or real name stops here without a word.
    if (nick_box.empty() || real_name.empty()) return refuse("");
    NetworkSession& network = Network_Of(game);
    if (network.session() == nullptr) Initialize_DirectPlay(game);
    if (!Join_Host(game, session->address)) return refuse(kJoinRefused);
    return true;
}

Join_Answer Check_Join_Answer(core::Game& game) {
    NetworkSession* network = Find_Network(game);
    if (network == nullptr || network->session() == nullptr) {
        map::Load_Cursor(game, map::kCursorNormal);
        Network_Notice(game, kJoinRefused);
        return Join_Answer::Refused;
    }
    switch (network->session()->state()) {
        case net::SessionState::Joined:
            return Join_Answer::Accepted;
        case net::SessionState::Joining:
            return Join_Answer::Waiting;
        default:
            break;
    }
    // The refusal's event may still wait for the pump.
    if (network->last_join_refusal() == net::Failure::None && network->session()->has_events()) {
        return Join_Answer::Waiting;
    }
    map::Load_Cursor(game, map::kCursorNormal);
    Network_Notice(game, Join_Refusal_Text(network->last_join_refusal()));
    return Join_Answer::Refused;
}

void Joined_Session(core::Game& game) {
    map::Load_Cursor(game, map::kCursorNormal);
    List_Players(game);
    game.Session_Open = true;
    game.Player_Side = core::kBritish;
    panels::Select_Side(game);
    game.views().main_window().clear_map_drawings();
    map::Draw_Radar_Arcs(game);
}

}  // namespace network
