// A network week without windows, host and client joined by a session over the in-memory
// network: both plan week 1, leave planning, the host flies the night with German orders and the
// client shows it from the host's messages until the week turns on both. And the client's side
// alone: the host's messages of the stored week applied to a client Game, nothing rendered.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/game.h"
#include "network/receive_message.h"
#include "simulation/night_transcript.h"
#include "support/campaign_driver.h"
#include "support/computer_campaign.h"
#include "support/game_in_step.h"
#include "support/network_week.h"

namespace {
namespace VARNMOOR_UNITY_ID {

using Message = std::pair<int32_t, std::string>;

test_support::Campaign_Options German_Orders() {
    test_support::Campaign_Options options;
    options.player_side = core::kGerman;
    options.gruppen_per_raid = 2;
    return options;
}

// The whole week on both computers, from two fresh games joined anew.
void BM_NetworkWeek(benchmark::State& state) {
    for (auto _ : state) {
        test_support::WeekPair pair;
        test_support::Plan_Week(pair);
        pair.carry_all();
        pair.client_exits();
        pair.carry_all();
        pair.host_exits();
        pair.carry_all();
        test_support::Campaign_Options options = German_Orders();
        options.before_pulse = [&pair](core::Game&) { pair.carry_all(); };
        test_support::Play_Week(pair.host(), options);
        pair.carry_all();
        benchmark::DoNotOptimize(pair.client().Current_Week);
    }
}
BENCHMARK(BM_NetworkWeek)->Unit(benchmark::kMillisecond);

// The whole campaign over the network, both sides played by the computer through the players'
// orders, the German side hosting, 44 weeks; with the argument 1 the two computers compared as
// the campaign test compares them (after planning, before each pulse and after its orders, after
// each roll-over). Counts the comparisons and those that found a difference.
void BM_NetworkCampaign(benchmark::State& state) {
    const bool compare = state.range(0) != 0;
    int64_t compared = 0;
    int64_t differed = 0;
    for (auto _ : state) {
        test_support::WeekPair pair;
        test_support::Prepare_For_Computers(pair);
        test_support::Computer_Player german{core::kGerman, 11};
        test_support::Computer_Player british{core::kBritish, 12};
        const auto check = [&](test_support::In_Step_Moment moment) {
            if (!compare) return;
            ++compared;
            if (test_support::First_Difference(pair.host().state(), pair.client().state(), moment))
                ++differed;
        };
        test_support::Computer_Week_Hooks hooks;
        hooks.planned = [&](const test_support::Planning_Given&,
                            const test_support::Planning_Given&) {
            check(test_support::In_Step_Moment::After_Planning);
        };
        hooks.before_orders = [&] { check(test_support::In_Step_Moment::Between_Pulses); };
        hooks.orders_given = [&](const test_support::Night_Given&) {
            check(test_support::In_Step_Moment::Between_Pulses);
        };
        while (pair.host().Current_Week <= 44) {
            const int week = pair.host().Current_Week;
            const test_support::Computer_Week played =
                test_support::Play_Computer_Week(pair, german, british, hooks);
            if (!played.night_started || played.played.next_week != week + 1) {
                state.SkipWithError("a week of the network campaign did not turn");
                break;
            }
            check(test_support::In_Step_Moment::After_Roll_Over);
        }
        benchmark::DoNotOptimize(pair.client().Current_Week);
    }
    state.counters["compared"] =
        benchmark::Counter(static_cast<double>(compared), benchmark::Counter::kAvgIterations);
    state.counters["differed"] =
        benchmark::Counter(static_cast<double>(differed), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NetworkCampaign)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The messages the host sent in the stored week, as they went over the wire.
std::vector<Message> Stored_Host_Messages() {
    namespace util = simulation::testing_util;
    const std::string stream =
        util::read_file(std::filesystem::path(VARNMOOR_TEST_DATA) / "network" / "week1_stream.txt");
    std::vector<Message> messages;
    for (const std::string& line : test_support::Lines_Of(stream)) {
        if (line.rfind("host ", 0) != 0) continue;
        const std::size_t after_kind = line.find(' ', 5);
        const int32_t kind = std::stoi(line.substr(5, after_kind - 5));
        messages.emplace_back(kind, util::from_readable(line.substr(after_kind + 1)));
    }
    return messages;
}

// The client alone: from where its player left planning, every message the host sent it in the
// stored week, to the next week.
void BM_ClientAppliesTheStoredStream(benchmark::State& state) {
    test_support::WeekPair pair;
    test_support::Plan_Week(pair);
    pair.client_exits();
    core::Game& client = pair.client();
    const core::GameState planned = client.state();
    const std::vector<Message> stream = Stored_Host_Messages();
    int64_t taken = 0;
    for (auto _ : state) {
        client.state() = planned;
        for (const auto& [kind, text] : stream) {
            taken += network::Receive_Message(client, kind, text, "host") ? 1 : 0;
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(stream.size()));
    state.counters["refused"] = benchmark::Counter(
        static_cast<double>(state.iterations() * static_cast<int64_t>(stream.size()) - taken),
        benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ClientAppliesTheStoredStream)->Unit(benchmark::kMillisecond);

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
