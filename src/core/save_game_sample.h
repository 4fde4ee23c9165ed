// A filled-in campaign for round-trip tests, benchmarks and seed files of the saved-game reader.
#pragma once

#include <cstdint>

namespace core {

struct GameState;

// Fills every field the saved game holds with varied values of a campaign in `week`: German units
// 1..30 and British squadrons, cities and airfields, raids in flight, week statistics,
// `raid_results` raid results and `journal_entries` journal lines. The same seed gives the same
// game. The values are those a load would keep (based units, flak, German sortie types agree
// with the units, every value lies in its range), names hold commas and the message separator byte,
// and singles have short decimal forms, so the game comes back from its file unchanged.
void Fill_Sample_Campaign(GameState& state, int week, int raid_results, int journal_entries,
                          uint64_t seed);

}  // namespace core
