// Two headless games of one network session, a host and a client, joined by a fake peer link:
// each side records everything it sends and holds the planning handshake (0/2, 0/3, 0/4) until
// the test hands it on to the other side, where it arrives as the network delivers a message.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/data_files.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/questions.h"
#include "game/new_game_setup.h"
#include "game/night_start.h"
#include "network/receive_message.h"
#include "recording_views.h"
#include "rules_harness.h"

namespace test_support {

// One end of the link: the recorder of the main window and of everything sent, and the handshake
// messages (kind and text) waiting to reach the other end, in the order sent.
class FakePeer : public RecordingViews {
public:
    std::deque<std::pair<int32_t, std::string>> outbox;

    void send_to_peer(int32_t kind, const std::string& text) override {
        RecordingViews::send_to_peer(kind, text);
        if (handshake_code(text)) outbox.emplace_back(kind, text);
    }

    // The texts sent, in order.
    std::vector<std::string> sent_texts() const {
        std::vector<std::string> texts;
        for (const auto& [kind, text] : sent) texts.push_back(text);
        return texts;
    }

    // The session code of a planning handshake message ("0¦2¦", "0¦3¦", "0¦4¦").
    static std::optional<core::SessionCode> handshake_code(const std::string& text) {
        const auto fields = core::Split_Message_Fields(text);
        if (!fields || fields->size() != 2 || (*fields)[0] != "0") return std::nullopt;
        for (core::SessionCode code :
             {core::SessionCode::Client_Ready, core::SessionCode::Host_Ready,
              core::SessionCode::Begin_Execution}) {
            if ((*fields)[1] == std::to_string(static_cast<int>(code))) return code;
        }
        return std::nullopt;
    }
};

// A fresh campaign on two computers: the host plays the German side, the client the British, no
// computer opponent; both in planning, nobody finished.
class PeerPair {
public:
    PeerPair() : host_side(options("host")), client_side(options("client")) {
        set_up(host_side.game, host_peer, core::kModeHost, core::kGerman);
        set_up(client_side.game, client_peer, core::kModeClient, core::kBritish);
    }
    PeerPair(const PeerPair&) = delete;
    PeerPair& operator=(const PeerPair&) = delete;

    RulesHarness host_side;
    RulesHarness client_side;
    FakePeer host_peer;
    FakePeer client_peer;

    core::Game& host() { return host_side.game; }
    core::Game& client() { return client_side.game; }

    // The player of that computer answers "Yes" to leaving the planning phase.
    void host_exits() { exit_planning(host_side); }
    void client_exits() { exit_planning(client_side); }

    // Hands the waiting handshake messages on, the host's first, then the client's; the ones a
    // delivery causes wait for the next call. The number handed on.
    int deliver() {
        auto to_client = std::exchange(host_peer.outbox, {});
        auto to_host = std::exchange(client_peer.outbox, {});
        for (const auto& [kind, text] : to_client) {
            network::Receive_Message(client(), kind, text, "host");
        }
        for (const auto& [kind, text] : to_host)
            network::Receive_Message(host(), kind, text, "client");
        return static_cast<int>(to_client.size() + to_host.size());
    }

    // Delivers until no handshake message waits.
    void deliver_all() {
        while (deliver() > 0) {
        }
    }

private:
    static HarnessOptions options(const char* tag) {
        HarnessOptions o;
        o.scripted_answers = true;
        o.tag = tag;
        return o;
    }

    static void set_up(core::Game& game, FakePeer& peer, int mode, int side) {
        core::Data_File_IO(game, core::kLoadAircraftFile);
        game::Start_New_Game(game);
        game.Game_Mode = static_cast<int16_t>(mode);
        game.Player_Side = static_cast<int16_t>(side);
        game.AI_Side = 0;
        peer.install(game);
    }

    static void exit_planning(RulesHarness& side) {
        side.scripted.answers = {core::kAnswerYes};
        game::Exit_Planning(side.game);
    }
};

}  // namespace test_support
