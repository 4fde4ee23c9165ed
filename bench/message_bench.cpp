// Reading a game message and checking it against its row of the message table, for the messages
// of a night (clock ticks, positions, combat reports) and the longest of the week (the summary),
// as the receiving side does for every message before anything changes.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/game_messages.h"
#include "core/records.h"
#include "core/save_game_sample.h"
#include "core/state.h"
#include "network/message_parser.h"
#include "network/message_table.h"

namespace {
namespace VARNMOOR_UNITY_ID {

std::vector<std::string> night_messages() {
    core::GameState s;
    core::Fill_Sample_Campaign(s, 9, 6, 12, 3);
    std::vector<std::string> messages;
    for (int slot : core::kMissionSlots) {
        messages.push_back(core::Mission_Position_Message(slot, s.Missions[slot]));
        messages.push_back(core::Clock_Tick_Message(1 + slot % 8));
    }
    messages.push_back(core::Combat_Report_Message("Lancaster of 35 Sqn shot down over Kassel"));
    messages.push_back(core::Week_Summary_Message(s, 400, 31));
    return messages;
}

// One message a pass, in turn: parse, find the row, check its fields.
void BM_ParseAndCheckMessage(benchmark::State& state) {
    const std::vector<std::string> messages = night_messages();
    network::ParsedMessage parsed;
    std::size_t next = 0;
    for (auto _ : state) {
        const std::string& text = messages[next];
        next = next + 1 == messages.size() ? 0 : next + 1;
        benchmark::DoNotOptimize(network::Parse_Message(text, parsed));
        const network::MessageRow* row = network::Find_Row(parsed.type, parsed.sub_code());
        benchmark::DoNotOptimize(network::Check_Fields(*row, parsed));
    }
}
BENCHMARK(BM_ParseAndCheckMessage);

// The week summary alone: seventeen fields, two texts, 32-bit totals.
void BM_ParseAndCheckWeekSummary(benchmark::State& state) {
    core::GameState s;
    core::Fill_Sample_Campaign(s, 9, 6, 12, 3);
    const std::string text = core::Week_Summary_Message(s, 400, 31);
    network::ParsedMessage parsed;
    for (auto _ : state) {
        benchmark::DoNotOptimize(network::Parse_Message(text, parsed));
        const network::MessageRow* row = network::Find_Row(parsed.type, parsed.sub_code());
        benchmark::DoNotOptimize(network::Check_Fields(*row, parsed));
    }
}
BENCHMARK(BM_ParseAndCheckWeekSummary);

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
