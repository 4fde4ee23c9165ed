#include "core/save_game_text.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "core/save_game_blocks.h"
#include "core/save_game_fields.h"
#include "core/save_game_ranges.h"
#include "core/state.h"

namespace core {

namespace {

using game_file::FieldReader;
using game_file::FieldWriter;
using game_file::ReadFailure;

// Aircraft type codes above this are single-engine fighters.
constexpr int kLastTwinEngineType = 42;
constexpr int kNightFighterSortie = 15;
constexpr int kSingleEngineSortie = 16;

// Fields of the blocks after block 1 when the file holds no raid results and no journal: every
// field takes at least the byte of its separator, so a count of records that the rest of the
// file cannot hold is refused before any record is made for it.
constexpr std::size_t kFieldsAfterBlock1 =
    20 + 14 + 200 * 37 + 100 * 37 + 45 * 43 + 44 * 9 + 29 + 19;
constexpr std::size_t kRaidResultFields = 10;
void check_record_counts(const FieldReader& io, int32_t replay_count, int16_t raid_count) {
    if (replay_count < 0 || raid_count < 0) throw ReadFailure("negative record count");
    if (replay_count > kMaxJournalEntries) throw ReadFailure("journal too long");
    const std::size_t fields = kFieldsAfterBlock1 +
                               static_cast<std::size_t>(raid_count) * kRaidResultFields +
                               static_cast<std::size_t>(replay_count);
    if (fields > io.bytes_left()) throw ReadFailure("more records than the file holds");
}

// What a load derives rather than trusts: command-point bases, based units, flak and the German
// sortie types.
void apply_command_point_defaults(GameState& s) {
    if (s.British_CP_Base == 0) s.British_CP_Base = 10;
    if (s.German_CP_Base == 0) s.German_CP_Base = 7;
}

void apply_location_fixes(GameState& s) {
    // The last unit in number order that names a location as its airfield is the one based there.
    IndexedArray<int16_t, kLocations.first, kLocations.last> last_unit_on;
    last_unit_on.fill(0);
    for (int u : kUnits) {
        const int airfield = s.Units[u].Airfield;
        if (decltype(last_unit_on)::contains(airfield))
            last_unit_on[airfield] = static_cast<int16_t>(u);
    }
    for (int t : kLocations) {
        Target& target = s.Targets[t];
        if (target.Kind < kKindAirfield || target.Kind > kKindFlakSite) continue;
        if (last_unit_on[t] != 0) target.Based_Unit = last_unit_on[t];
        if (target.Kind == kKindAirfield) target.Flak_Strength = 0;
        if (target.Kind == kKindCity) target.Flak_Max = target.Flak_Strength;
    }
}

void apply_sortie_types(GameState& s) {
    for (int slot : kGermanSorties) {
        const Unit& unit = s.Units[slot];
        if (unit.Side != kGerman) continue;
        Mission& mission = s.Missions[slot];
        mission.Mission_Type = kNightFighterSortie;
        for (int k : kGroups) {
            if (unit.AC_Type[k] > kLastTwinEngineType) mission.Mission_Type = kSingleEngineSortie;
        }
    }
}

// The journal entries, from the first, that fit in `room` bytes as the writer stores them.
int32_t entries_that_fit(const std::vector<std::string>& journal, int32_t count, std::size_t room) {
    std::size_t used = 0;
    for (int32_t e = 1; e <= count; ++e) {
        used += Journal_Entry_Bytes(journal[static_cast<std::size_t>(e)]);
        if (used > room) return e - 1;
    }
    return count;
}

std::string file_text(const GameState& state, std::string_view stored_path,
                      std::vector<std::string>* held) {
    // Element 0 of both lists is never stored, so a list holds one record fewer than its size.
    const auto stored = [](std::size_t size, int64_t limit) {
        return size == 0 ? int64_t{0} : std::min<int64_t>(static_cast<int64_t>(size) - 1, limit);
    };
    const auto journal_count = static_cast<int32_t>(std::clamp<int64_t>(
        state.Replay_Count, 0, stored(state.Replay_List.size(), kMaxJournalEntries)));
    const int32_t replay_count =
        entries_that_fit(state.Replay_List, journal_count, kJournalRoomBytes);
    if (replay_count < journal_count && held != nullptr) {
        held->push_back("Saved the journal's first " + std::to_string(replay_count) + " of " +
                        std::to_string(journal_count) + " entries: the rest would not load");
    }
    const auto raid_count = static_cast<int16_t>(std::clamp<int64_t>(
        state.Raid_Result_Count, 0, stored(state.Raid_Results.size(), INT16_MAX)));

    std::string out;
    out.reserve(96 * 1024 + static_cast<std::size_t>(replay_count) * 48);
    FieldWriter io(out);
    game_file::Block_1(io, state, stored_path, replay_count, raid_count);
    game_file::Block_2(io, state);
    game_file::Block_3(io, state);
    for (int u : kUnits) game_file::Unit_Line(io, state.Units[u]);
    for (int t : kLocations) game_file::Target_Line(io, state.Targets[t]);
    for (int m : kMissionSlots) game_file::Mission_Line(io, state.Missions[m]);
    for (int w : kCampaignWeeks) game_file::Week_Line(io, state.Campaign_Weeks[w]);
    for (int r = 1; r <= raid_count; ++r) {
        game_file::Raid_Line(io, state.Raid_Results[static_cast<std::size_t>(r)]);
    }
    for (int32_t e = 1; e <= replay_count; ++e) {
        game_file::Replay_Line(io, state.Replay_List[static_cast<std::size_t>(e)]);
    }
    game_file::Block_10(io, state);
    game_file::Block_11(io, state);
    return out;
}

}  // namespace

std::size_t Journal_Entry_Bytes(std::string_view entry) {
    // The text between its two quotes, then CR LF.
    constexpr std::size_t kQuotesAndLineEnd = 4;
    return std::min(entry.size(), game_file::kMaxTextBytes) + kQuotesAndLineEnd;
}

std::string Game_File_Text(const GameState& state, std::string_view stored_path,
                           std::vector<std::string>* held) {
    if (!Check_Game_Ranges(state)) return file_text(state, stored_path, held);
    // Rare enough that a copy costs nothing worth saving: the game keeps what it holds, the file
    // what a load accepts.
    GameState within = state;
    std::vector<std::string> lines = Hold_Game_Ranges(within);
    if (held != nullptr) held->insert(held->end(), lines.begin(), lines.end());
    return file_text(within, stored_path, held);
}

GameFileReadResult Read_Game_File_Text(GameState& s, std::string_view text) {
    GameFileReadResult result;
    FieldReader io(text);
    GameFileFailure at;
    try {
        at = {1, 0, {}};
        if (text.size() > kMaxGameFileBytes) throw ReadFailure("larger than any game");
        std::string path;
        int32_t replay_count = 0;
        int16_t raid_count = 0;
        game_file::Block_1(io, s, path, replay_count, raid_count);
        check_record_counts(io, replay_count, raid_count);
        s.Game_File_Path = path;
        apply_command_point_defaults(s);

        at = {2, 0, {}};
        game_file::Block_2(io, s);
        at = {3, 0, {}};
        game_file::Block_3(io, s);
        for (int u : kUnits) {
            at = {4, u, {}};
            game_file::Unit_Line(io, s.Units[u]);
        }
        for (int t : kLocations) {
            at = {5, t, {}};
            game_file::Target_Line(io, s.Targets[t]);
        }
        apply_location_fixes(s);
        for (int m : kMissionSlots) {
            at = {6, m, {}};
            game_file::Mission_Line(io, s.Missions[m]);
        }
        apply_sortie_types(s);
        for (int w : kCampaignWeeks) {
            at = {7, w, {}};
            game_file::Week_Line(io, s.Campaign_Weeks[w]);
        }

        // The counts were checked against their limits and the size of the file.
        std::vector<Raid_Result> raids;
        raids.reserve(static_cast<std::size_t>(raid_count));
        for (int r = 1; r <= raid_count; ++r) {
            at = {8, r, {}};
            game_file::Raid_Line(io, raids.emplace_back());
        }
        std::vector<std::string> entries;
        entries.reserve(static_cast<std::size_t>(replay_count));
        for (int32_t e = 1; e <= replay_count; ++e) {
            at = {9, static_cast<int>(e), {}};
            game_file::Replay_Line(io, entries.emplace_back());
        }
        s.Raid_Result_Count = raid_count;
        s.Raid_Results.resize(1);
        std::move(raids.begin(), raids.end(), std::back_inserter(s.Raid_Results));
        s.Replay_Count = replay_count;
        s.Replay_List.resize(1);
        s.Replay_Bytes = 0;
        for (const std::string& entry : entries) s.Replay_Bytes += Journal_Entry_Bytes(entry);
        s.Replay_Full = false;
        std::move(entries.begin(), entries.end(), std::back_inserter(s.Replay_List));

        at = {10, 0, {}};
        game_file::Block_10(io, s);
        result.block10_read = true;
        at = {11, 0, {}};
        game_file::Block_11(io, s);
        // The writer ends every line with CR LF: a last field that the data ends in may have
        // lost digits.
        if (!io.last_field_closed()) throw ReadFailure("cut inside the last field");
        // What follows the last block is no part of this game: a second game or a line added by
        // hand would be taken for one that is not what the player saved.
        if (!io.at_end()) throw ReadFailure("more after the last block");
    } catch (const ReadFailure&) {
        result.failure = at;
        return result;
    }
    result.failure = Check_Game_Ranges(s);
    return result;
}

}  // namespace core
