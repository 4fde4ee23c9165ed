// A game sent whole to the joining computer (a mid-campaign game with 5,000 journal entries)
// through the in-memory network and over ENet on 127.0.0.1, and a German night's turn file
// played back on the British computer without windows, its waits on a virtual clock.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "core/event_loop.h"
#include "core/game.h"
#include "core/save_game_sample.h"
#include "core/send_message.h"
#include "game/file_dialog_actions.h"
#include "network/game_transfer.h"
#include "network/network_session.h"
#include "network/turn_replay.h"
#include "platform/audio/recording_device.h"
#include "platform/net/enet_transport.h"
#include "support/email_turns.h"
#include "support/memory_link.h"
#include "support/peer_pair.h"
#include "support/rules_harness.h"
#include "support/temp_folder.h"

namespace {
namespace VARNMOOR_UNITY_ID {

namespace fs = std::filesystem;

constexpr int kJournalEntries = 5000;
// Every loop is bounded: a file that has not arrived after this many passes ends the run.
constexpr int kPassLimit = 2'000'000;

void mid_campaign(core::Game& host) {
    core::Fill_Sample_Campaign(host.state(), 9, 6, kJournalEntries, 4);
    host.Game_Mode = core::kModeHost;
    host.Player_Side = core::kGerman;
}

void BM_GameSentInMemory(benchmark::State& state) {
    test_support::PeerPair pair;
    mid_campaign(pair.host());
    for (auto _ : state) {
        network::Send_Game_State(pair.host(), "Week 9.btl");
        pair.deliver_all();
        state.PauseTiming();
        if (network::Find_Network(pair.client())->receiver().completed().empty()) {
            state.SkipWithError("the game did not arrive");
        }
        // The recorders keep every message; they are emptied between runs.
        pair.host_peer.calls.clear();
        pair.host_peer.sent.clear();
        pair.client_peer.calls.clear();
        pair.client_peer.sent.clear();
        core::Clear_Replay_List(pair.client());
        // Each run as the first game of a session: a session takes only so many.
        network::Find_Network(pair.client())->receiver().reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GameSentInMemory)->Unit(benchmark::kMillisecond);

void BM_GameSentOverEnet(benchmark::State& state) {
    test_support::RulesHarness host_side;
    test_support::RulesHarness client_side;
    core::Game& host = host_side.game;
    core::Game& client = client_side.game;
    const auto enet = [] { return std::make_unique<platform::net::EnetTransport>(); };
    test_support::Use_Transports(host, enet);
    test_support::Use_Transports(client, enet);
    test_support::Connect_Games(
        host, client, [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }, 3000);
    if (client.Player_Count != 2) {
        state.SkipWithError("no session on 127.0.0.1");
        return;
    }
    mid_campaign(host);
    client.Game_Mode = core::kModeClient;
    network::NetworkSession& receiving = *network::Find_Network(client);
    network::NetworkSession& sending = *network::Find_Network(host);
    int round = 0;
    for (auto _ : state) {
        const std::string name = "Week " + std::to_string(++round) + ".btl";
        network::Send_Game_State(host, name);
        for (int pass = 0; pass < kPassLimit && receiving.receiver().completed() != name; ++pass) {
            if (!receiving.pump_one()) sending.pump_one();
        }
        if (receiving.receiver().completed() != name) {
            state.SkipWithError("the game did not arrive");
            return;
        }
        state.PauseTiming();
        core::Clear_Replay_List(client);
        receiving.receiver().reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GameSentOverEnet)->Unit(benchmark::kMillisecond);

// An event loop whose waits only move its clock on.
class VirtualClock : public core::EventLoop {
public:
    void do_events() override { ++m_now; }
    int64_t now_ms() const override { return m_now; }
    void wait_ms(int ms) override { m_now += ms; }

private:
    int64_t m_now = 0;
};

void BM_GermanNightPlayedBack(benchmark::State& state) {
    // The German turn file of week 1, made once: the British turn, the German night.
    test_support::HarnessOptions options;
    options.scripted_answers = true;
    options.tag = "british";
    test_support::RulesHarness british_side(options);
    options.tag = "german";
    test_support::RulesHarness german_side(options);
    test_support::MailDesk british_desk;
    test_support::MailDesk german_desk;
    british_desk.game = &british_side.game;
    german_desk.game = &german_side.game;
    british_desk.install(british_side.game);
    german_desk.install(german_side.game);
    const fs::path folder = british_side.game.data_folder();
    fs::create_directories(folder / "Saved Games");
    test_support::Fresh_Email_Game(british_side.game, core::kBritish);
    british_desk.next_file = folder / "Saved Games" / "Week1.raf";
    test_support::Play_British_Turn(british_side);
    test_support::Fresh_Email_Game(german_side.game, core::kGerman);
    game::Load_Chosen_Game(german_side.game, british_desk.next_file, "", network::Journal_Refusal);
    german_desk.next_file = folder / "Saved Games" / "Week1.njg";
    test_support::Play_German_Turn(german_side);

    // The British computer, with a virtual clock for the waits of the play-back.
    VirtualClock clock;
    platform::audio::RecordingDevice device;
    test_support::TempFolder data("replay");
    core::GameConfig config;
    config.data_folder = data.path();
    config.install_folder = VARNMOOR_GAME_DIR;
    config.event_loop = &clock;
    config.audio_device = &device;
    core::Game british(config);
    test_support::ScriptedQuestionView answers;
    answers.install(british);
    for (auto _ : state) {
        state.PauseTiming();
        test_support::Fresh_Email_Game(british, core::kBritish);
        if (game::Load_Chosen_Game(british, german_desk.next_file, "", network::Journal_Refusal) !=
            game::LoadOutcome::Loaded) {
            state.SkipWithError("the German turn file did not load");
            return;
        }
        const int week = british.Current_Week;
        state.ResumeTiming();
        network::Replay_PBEM_Turn(british);
        if (british.Current_Week != week + 1) state.SkipWithError("the week did not turn");
    }
}
BENCHMARK(BM_GermanNightPlayedBack)->Unit(benchmark::kMillisecond);

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
