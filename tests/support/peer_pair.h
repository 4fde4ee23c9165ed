// Two headless games of one network session, a host and a client, set up as two players set up a
// network game and joined by a real session over the in-memory network: each side records
// everything it sends on its way to the session, and what arrives waits on the other side until
// the test hands it on through the session's pump, as the event loop would.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/data_files.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/night_timers.h"
#include "core/questions.h"
#include "core/save_game.h"
#include "core/scenario_settings.h"
#include "game/load_game.h"
#include "game/new_game_setup.h"
#include "game/night_start.h"
#include "memory_link.h"
#include "network/host_window.h"
#include "network/join_window.h"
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
    bool link_lost() override { return link != nullptr && link->link_lost(); }

    // The texts sent, in order.
    std::vector<std::string> sent_texts() const {
        std::vector<std::string> texts;
        for (const auto& [kind, text] : sent) texts.push_back(text);
        return texts;
    }
};

// The scenario settings the host's player chooses, as the lists' codes. The pairs play with
// settings that the exchange must carry for the two computers to agree: a German difficulty
// that transforms the combat modifiers, the Gruppen based by the host's dice, the He 219 and
// the British night fighters early.
struct Chosen_Settings {
    int16_t German_Difficulty = core::kDifficultyHard;
    int16_t British_Difficulty = core::kLevelHistorical;
    int16_t He219_Availability = core::kAvailabilityEarly;
    int16_t German_Setup = core::kSetupRandom;
    int16_t British_NF_Availability = core::kAvailabilityEarly;
    int16_t Gruppe_Composition = core::kLevelHistorical;
};

// The seeds of the two computers' dice: different, so that a value one computer draws for itself
// and the other never receives shows as a difference.
inline constexpr uint64_t kHostSeed = 1;
inline constexpr uint64_t kClientSeed = 20'240'611;

// How far the pair's game has come when the test takes it over: started and in planning, or
// the two computers joined and still setting it up (nothing chosen yet: a test sends the game).
enum class Pair_Start : uint8_t { Started, Setting_Up };

// A network game on two computers, set up as two players set it up: each program started (a
// fresh game from the starting scenario, each computer with its own dice), the host window and
// the join window opened, the session hosted and joined; then, with the German side hosting, a
// new campaign: the host's player chooses it, picks the settings and presses OK and Start Game,
// and the joining player accepts the host's settings; with the British side hosting, the host's
// player hosts the game he saved, takes the British side in the side list and starts it, and
// the joining player accepts. Every step goes through the procedures the windows call, every
// message through the sessions. Both end in planning, nobody finished (or, with
// Pair_Start::Setting_Up, just joined); what the set-up sent is not in the recorders.
class PeerPair {
public:
    explicit PeerPair(int host_side_played = core::kGerman, Pair_Start start = Pair_Start::Started,
                      Chosen_Settings chosen = {})
        : host_side(options("host", kHostSeed)), client_side(options("client", kClientSeed)) {
        start_program(host_side.game, core::kModeHost);
        start_program(client_side.game, core::kModeClient);
        open_windows();
        link.connect(host(), client());
        join();
        if (start == Pair_Start::Setting_Up) {
            exchange();
        } else if (host_side_played == core::kGerman) {
            new_campaign(chosen);
        } else {
            hosted_saved_game(host_side_played, chosen);
        }
        forget_set_up();
    }
    // The same pair joined by transports `make` makes (ENet on 127.0.0.1 in tests of the real
    // network), the German side hosting a new campaign; `between` runs after each round of the
    // join and of every exchange (a short sleep for real time).
    PeerPair(const network::TransportMaker& make, const std::function<void()>& between)
        : host_side(options("host", kHostSeed)),
          client_side(options("client", kClientSeed)),
          m_between(between) {
        start_program(host_side.game, core::kModeHost);
        start_program(client_side.game, core::kModeClient);
        open_windows();
        Use_Transports(host(), make);
        Use_Transports(client(), make);
        Connect_Games(host(), client(), between, 3000);
        if (::testing::Test::HasFatalFailure()) return;
        join();
        new_campaign({});
        forget_set_up();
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
                if (event.kind == platform::net::EventKind::Message) {
                    ++messages;
                    ++(game == &client() ? m_to_client : m_to_host);
                }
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
    static HarnessOptions options(const char* tag, uint64_t seed) {
        HarnessOptions o;
        o.scripted_answers = true;
        o.tag = tag;
        o.seed = seed;
        return o;
    }

    // The program's start-up (a fresh game from the starting scenario, the week's weather rolled
    // on this computer's dice), then the set-up menu's choice of a network game.
    static void start_program(core::Game& game, int mode) {
        core::Data_File_IO(game, core::kLoadAircraftFile);
        game::Start_New_Game(game);
        game.Game_Mode = static_cast<int16_t>(mode);
        game.AI_Side = 0;
    }

    // The host and join windows open and the players type their nicks (not the machine's name,
    // so that every run sends the same).
    void open_windows() {
        network::Load_Host_Window(host());
        network::Load_Join_Window(client());
        host().Player_Nick = "Host";
        client().Player_Nick = "Joiner";
    }

    // The session hosted and joined: the joiner is in.
    void join() {
        record(host(), host_peer);
        record(client(), client_peer);
        network::Joined_Session(client());
    }

    // The host's player picks the lists' items, as the list clicks store them, and presses OK;
    // the window closes.
    void host_settings(const Chosen_Settings& chosen) {
        core::Game& game = host();
        if (game.Current_Week == 1) {
            game.German_Difficulty = chosen.German_Difficulty;
            game.British_Difficulty = chosen.British_Difficulty;
            game.He219_Availability = chosen.He219_Availability;
            game.German_Setup = chosen.German_Setup;
            game.British_NF_Availability = chosen.British_NF_Availability;
            game.Gruppe_Composition = chosen.Gruppe_Composition;
        }
        game::Accept_Scenario_Settings(game);
        game::Scenario_Settings_Closed(game);
    }

    // Start Game on the host; the joiner's settings window opens with the host's settings and its
    // player presses OK, which closes it first and then accepts.
    void start_game() {
        network::Start_Hosted_Game(host());
        exchange();
        core::Game& game = client();
        core::Set_Timer(game, core::NightTimer::MPStatus, false);
        game.views().main_window().hide_planning_cover();
        game::Scenario_Settings_Closed(game);
        game::Accept_Scenario_Settings(game);
        exchange();
    }

    void new_campaign(const Chosen_Settings& chosen) {
        network::Host_New_Campaign(host());
        exchange();
        host_settings(chosen);
        exchange();
        start_game();
    }

    // The host's player saved his game in "Saved Games" before; he hosts it, and takes `side`
    // in the side list after the settings. The file carried the host's dice to the joiner: its
    // own are given back, as any other computer's would differ.
    void hosted_saved_game(int side, const Chosen_Settings& chosen) {
        const std::filesystem::path saved = host().data_folder() / "Saved Games" / "Hosted.btl";
        std::filesystem::create_directories(saved.parent_path());
        ASSERT_TRUE(game::Game_File(host(), core::kGameFileSave, saved));
        const std::vector<network::Saved_Game_Row> rows = network::Saved_Games(host());
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [](const auto& r) { return r.name == "Hosted.btl"; });
        ASSERT_NE(row, rows.end());
        ASSERT_TRUE(network::Host_Saved_Game(host(), *row));
        exchange();
        client().random().seed_with(kClientSeed);
        host_settings(chosen);
        network::Choose_Host_Side(host(), side);
        exchange();
        start_game();
    }

    // Hands on what has arrived until each side has taken all the other sent (bounded in rounds
    // and, over a real network, in time).
    void exchange() {
        const auto start = std::chrono::steady_clock::now();
        for (int round = 0; round < 100000; ++round) {
            deliver();
            if (m_to_client == host_peer.sent.size() && m_to_host == client_peer.sent.size() &&
                deliver() == 0) {
                return;
            }
            if (m_between) {
                if (std::chrono::steady_clock::now() - start > std::chrono::seconds(20)) break;
                m_between();
            }
        }
        ADD_FAILURE() << "the set-up exchange never fell quiet";
    }

    // The set-up's messages and calls are left out of what the tests look at.
    void forget_set_up() {
        for (RecordingPeer* peer : {&host_peer, &client_peer}) {
            peer->sent.clear();
            peer->calls.clear();
        }
        m_to_client = 0;
        m_to_host = 0;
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

    std::function<void()> m_between;
    std::size_t m_to_client = 0;
    std::size_t m_to_host = 0;
};

}  // namespace test_support
