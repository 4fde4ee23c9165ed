// A network week without windows: the client plans a raid, both leave planning, the host flies
// the night with German orders and the client shows it from the host's messages until the week
// turns on both; and the client's side alone, every message of that week applied to it.
#include <benchmark/benchmark.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "core/data_files.h"
#include "core/game.h"
#include "core/questions.h"
#include "game/night_driver.h"
#include "game/night_start.h"
#include "map/orders/raid_planner.h"
#include "network/receive_message.h"
#include "support/busy_night.h"
#include "support/campaign_driver.h"
#include "support/rules_harness.h"

namespace {

using Message = std::pair<int32_t, std::string>;

// One end of the link: what is sent waits until it is handed on.
class LinkEnd : public test_support::RecordingViews {
public:
    LinkEnd() : test_support::RecordingViews({"none"}) {}
    std::deque<Message> outbox;
    void send_to_peer(int32_t kind, const std::string& text) override {
        outbox.emplace_back(kind, text);
    }
};

test_support::HarnessOptions options(const char* tag) {
    test_support::HarnessOptions o;
    o.scripted_answers = true;
    o.tag = tag;
    return o;
}

struct Week {
    Week() : host_side(options("host")), client_side(options("client")) {
        set_up(host_side.game, host_link, core::kModeHost, core::kGerman);
        set_up(client_side.game, client_link, core::kModeClient, core::kBritish);
    }

    static void set_up(core::Game& game, LinkEnd& link, int mode, int side) {
        core::Data_File_IO(game, core::kLoadAircraftFile);
        game::Start_New_Game(game);
        game.Game_Mode = static_cast<int16_t>(mode);
        game.Player_Side = static_cast<int16_t>(side);
        game.AI_Side = 0;
        game.Test_Level = 2;
        link.install(game);
    }

    // Hands on what waits, both ways; the host's messages to the client are kept when asked.
    void deliver(std::vector<Message>* to_client_kept = nullptr) {
        for (int round = 0; round < 100; ++round) {
            auto to_client = std::exchange(host_link.outbox, {});
            auto to_host = std::exchange(client_link.outbox, {});
            if (to_client.empty() && to_host.empty()) return;
            for (const auto& [kind, text] : to_client) {
                if (to_client_kept) to_client_kept->emplace_back(kind, text);
                network::Receive_Message(client_side.game, kind, text, "host");
            }
            for (const auto& [kind, text] : to_host) {
                network::Receive_Message(host_side.game, kind, text, "client");
            }
        }
    }

    void plan_and_leave_planning() {
        core::Game& client = client_side.game;
        map::Create_Raid(client);
        const int slot = client.Current_Mission;
        map::Set_Mission_Type(client, slot, core::kMissionMainForce);
        map::Choose_Target(client, slot, 3);
        for (int unit : core::kBritishUnits) {
            if (map::Squadron_Eligible(client, unit, slot))
                map::Assign_Squadron(client, slot, unit);
        }
        map::End_MissionPlanning(client);
        deliver();
        client_side.scripted.answers = {core::kAnswerYes};
        game::Exit_Planning(client);
        deliver();
    }

    // Leaves planning on the host, which starts the night, and plays it to the next week.
    void play_night(std::vector<Message>* to_client_kept = nullptr) {
        core::Game& host = host_side.game;
        host_side.scripted.answers = {core::kAnswerYes};
        game::Exit_Planning(host);
        deliver(to_client_kept);
        test_support::Busy_Night_Orders orders(2);
        const game::Pulse_Hook german_orders = [&orders](core::Game& g) {
            g.Game_Speed = test_support::kDriverGameSpeed;
            orders(g);
        };
        const int week = host.Current_Week;
        for (int events = 0; host.Current_Week == week && events < 5000; ++events) {
            if (game::Run_Timers(host, 1, german_orders) == 0) break;
            deliver(to_client_kept);
        }
    }

    test_support::RulesHarness host_side;
    test_support::RulesHarness client_side;
    LinkEnd host_link;
    LinkEnd client_link;
};

// The whole week on both computers, from two fresh games.
void BM_NetworkWeek(benchmark::State& state) {
    for (auto _ : state) {
        Week week;
        week.plan_and_leave_planning();
        week.play_night();
        benchmark::DoNotOptimize(week.client_side.game.Current_Week);
    }
}
BENCHMARK(BM_NetworkWeek)->Unit(benchmark::kMillisecond);

// The client alone: every message the host sent it from the night's start to the next week,
// applied to the client as it stood when planning ended.
void BM_ClientAppliesTheWeeksStream(benchmark::State& state) {
    Week week;
    week.plan_and_leave_planning();
    const core::GameState planned = week.client_side.game.state();
    std::vector<Message> stream;
    week.play_night(&stream);
    core::Game& client = week.client_side.game;
    for (auto _ : state) {
        client.state() = planned;
        for (const auto& [kind, text] : stream) {
            benchmark::DoNotOptimize(network::Receive_Message(client, kind, text, "host"));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(stream.size()));
}
BENCHMARK(BM_ClientAppliesTheWeeksStream)->Unit(benchmark::kMillisecond);

}  // namespace
