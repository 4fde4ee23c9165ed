// Two headless games of one network session, a host and a client, joined by a real session over
// the in-memory network: each side records everything it sends on its way to the session, and
// what arrives waits on the other side until the test hands it on through the session's pump, as
// the event loop would.
#pragma once

#include <cstdint>
#include <functional>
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
#include "memory_link.h"
#include "network/host_window.h"
#include "network/network_session.h"
#include "recording_views.h"
#include "rules_harness.h"

namespace test_support {

// One end of the link: the recorder of the main window and of everything sent, which passes what
// is sent and the end of the session on to the real session.
class RecordingPeer : public RecordingViews {
public:
    core::PeerLinkView* link = nullptr;

    void send_to_peer(int32_t kind, const std::string& text) override {
        RecordingViews::send_to_peer(kind, text);
        if (link != nullptr) link->send_to_peer(kind, text);
    }
    void send_game_state(const std::string& file_name) override {
        RecordingViews::send_game_state(file_name);
        if (link != nullptr) link->send_game_state(file_name);
    }
    void exit_network() override {
        RecordingViews::exit_network();
        if (link != nullptr) link->exit_network();
    }

    // The texts sent, in order.
    std::vector<std::string> sent_texts() const {
        std::vector<std::string> texts;
        for (const auto& [kind, text] : sent) texts.push_back(text);
        return texts;
    }
};

// How far the pair's game has come when the test takes it over: the host has started it, or the
// two are still setting it up (the game to play and the sides chosen, nothing started).
enum class Pair_Start : uint8_t { Started, Setting_Up };

// A fresh campaign on two computers: the host plays the German side, the client the British (or
// the other way round with `host_side_played` British), no computer opponent; both in planning,
// nobody finished, the host having started the game as its window's Start Game does (or, with
// Pair_Start::Setting_Up, not yet: start_game() does it then).
class PeerPair {
public:
    explicit PeerPair(int host_side_played = core::kGerman, Pair_Start start = Pair_Start::Started)
        : host_side(options("host")), client_side(options("client")) {
        set_up(host_side.game, core::kModeHost, host_side_played);
        set_up(client_side.game, core::kModeClient,
               host_side_played == core::kGerman ? core::kBritish : core::kGerman);
        link.connect(host(), client());
        begin(start);
    }
    // The same pair joined by transports `make` makes (ENet on 127.0.0.1 in tests of the real
    // network); `between` runs after each round of the join (a short sleep for real time).
    PeerPair(const network::TransportMaker& make, const std::function<void()>& between)
        : host_side(options("host")), client_side(options("client")) {
        set_up(host_side.game, core::kModeHost, core::kGerman);
        set_up(client_side.game, core::kModeClient, core::kBritish);
        Use_Transports(host(), make);
        Use_Transports(client(), make);
        Connect_Games(host(), client(), between, 3000);
        if (::testing::Test::HasFatalFailure()) return;
        begin(Pair_Start::Started, between);
    }
    PeerPair(const PeerPair&) = delete;
    PeerPair& operator=(const PeerPair&) = delete;

    // The network's clock; nothing here waits on it.
    std::int64_t now = 1000;
    // Declared before the games, whose sessions use it to the end.
    MemoryLink link{[this] { return now; }};
    RulesHarness host_side;
    RulesHarness client_side;
    RecordingPeer host_peer;
    RecordingPeer client_peer;

    core::Game& host() { return host_side.game; }
    core::Game& client() { return client_side.game; }
    // The computer of each side's player.
    core::Game& british() { return host().Player_Side == core::kBritish ? host() : client(); }
    core::Game& german() { return host().Player_Side == core::kGerman ? host() : client(); }

    // The host starts the game, as its window's Start Game does: the session's start waits to
    // be handed on to the client.
    void start_game() { network::Start_Hosted_Game(host()); }

    // The player of that computer answers "Yes" to leaving the planning phase.
    void host_exits() { exit_planning(host_side); }
    void client_exits() { exit_planning(client_side); }

    // Hands on what has arrived, to the client first, then to the host, each through its
    // session's pump and so through Receive_Message; what a delivery causes waits for the next
    // call. The number of messages handed on.
    int deliver() {
        std::vector<platform::net::Event> to_client = arrived(client());
        std::vector<platform::net::Event> to_host = arrived(host());
        int messages = 0;
        for (const auto& [game, events] : {std::pair{&client(), &to_client}, {&host(), &to_host}}) {
            for (const platform::net::Event& event : *events) {
                if (event.kind == platform::net::EventKind::Message) ++messages;
                network::Network_Of(*game).handle(event);
            }
        }
        return messages;
    }

    // Delivers until nothing more arrives (at most 100 rounds).
    void deliver_all() {
        for (int round = 0; round < 100 && deliver() > 0; ++round) {
        }
    }

private:
    // The game started when asked (the start handed on before anything is recorded, bounded in
    // rounds), then the recorders installed.
    void begin(Pair_Start start, const std::function<void()>& between = {}) {
        if (start == Pair_Start::Started) {
            start_game();
            for (int round = 0;
                 round < 3000 && client().Network_Moment == core::NetworkMoment::Setting_Up;
                 ++round) {
                deliver();
                if (between) between();
            }
            EXPECT_EQ(client().Network_Moment, core::NetworkMoment::Planning)
                << "the client never heard the game start";
        }
        record(host(), host_peer);
        record(client(), client_peer);
    }

    static HarnessOptions options(const char* tag) {
        HarnessOptions o;
        o.scripted_answers = true;
        o.tag = tag;
        return o;
    }

    static void set_up(core::Game& game, int mode, int side) {
        core::Data_File_IO(game, core::kLoadAircraftFile);
        game::Start_New_Game(game);
        game.Game_Mode = static_cast<int16_t>(mode);
        game.Player_Side = static_cast<int16_t>(side);
        game.AI_Side = 0;
    }

    // The recorder takes the session's place as the peer link and passes everything on to it.
    static void record(core::Game& game, RecordingPeer& peer) {
        peer.link = &network::Network_Of(game);
        peer.install(game);
    }

    // Everything that has arrived for `game`, not handed on yet.
    static std::vector<platform::net::Event> arrived(core::Game& game) {
        std::vector<platform::net::Event> events;
        for (int taken = 0; taken < 100000; ++taken) {
            std::optional<platform::net::Event> event = network::Network_Of(game).poll();
            if (!event) break;
            events.push_back(std::move(*event));
        }
        return events;
    }

    static void exit_planning(RulesHarness& side) {
        side.scripted.answers = {core::kAnswerYes};
        game::Exit_Planning(side.game);
    }
};

}  // namespace test_support
