// The after-action report of a British raid: its lines in the war diary and its final totals in
// the raid's result record.
#pragma once

#include <string>
#include <vector>

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace campaign {

// The raid's loss rate in percent: destroyed aircraft over the aircraft of its result record
// (0 without a record or without aircraft), kept as a single.
float Raid_Loss_Rate(const core::GameState& state, int mission);

// The 31 lines of the report of raid `mission` (31..45) as the diary takes them, from the state
// as it is; the interceptions and attacks are those German units made on this raid tonight.
std::vector<std::string> Raid_Report_Lines(const core::GameState& state, int mission);

// Reports raid `mission` as its flight ends (landing, the end of the night, its last aircraft
// lost): clears its negative per-cause counters, writes the report through Diary_Entry, and
// copies its damage and totals into its result record. A raid whose Result_Index is not one of
// records 1..Raid_Result_Count (one that never took off) is reported with no record filled.
void Raid_Report(core::Game& game, int mission);

}  // namespace campaign
