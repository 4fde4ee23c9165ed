#include "core/save_game_text.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "core/game_identity.h"
#include "core/save_game_blocks.h"
#include "core/save_game_fields.h"
#include "core/save_game_ranges.h"
#include "core/state.h"

namespace core {

namespace {

using game_file::CutShort;
using game_file::FieldReader;
using game_file::FieldWriter;
using game_file::ReadFailure;

// Aircraft type codes above this are single-engine fighters.
constexpr int kLastTwinEngineType = 42;
constexpr int kTextNightFighterSortie = 15;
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
    if (fields > io.bytes_left()) throw CutShort("more records than the file holds");
}

constexpr int kHexDigits = 16;

std::string hex_text(uint64_t value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(kHexDigits, '0');
    for (int i = kHexDigits - 1; i >= 0; --i, value >>= 4U) {
        text[static_cast<std::size_t>(i)] = kDigits[value & 0xFU];
    }
    return text;
}

std::optional<uint64_t> hex_value(std::string_view text) {
    if (text.size() != static_cast<std::size_t>(kHexDigits)) return std::nullopt;
    uint64_t value = 0;
    for (const char c : text) {
        int digit = 0;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            return std::nullopt;
        }
        value = (value << 4U) | static_cast<uint64_t>(digit);
    }
    return value;
}

template <class Io>
void write_block_12(Io& io, const RandomState& generator) {
    const std::string mark = kGameFileMark;
    const int32_t format = kGameFileFormat;
    const std::string state = hex_text(generator.state);
    const std::string increment = hex_text(generator.increment);
    game_file::Block_12(io, mark, format, state, increment);
}

// Whether what follows begins with `mark`, quoted.
bool starts_with_mark(const FieldReader& io, std::string_view mark) {
    if (io.at_end()) return false;
    FieldReader probe = io;
    bool quoted = false;
    return probe.next(quoted) == mark && quoted;
}

// Whether what follows is block 12: it begins with the format's mark.
bool starts_block_12(const FieldReader& io) {
    return starts_with_mark(io, kGameFileMark);
}

template <class Io>
void write_identity(Io& io, const std::string& identity) {
    std::string mark = kGameIdentityMark;
    std::string text = identity;
    game_file::Identity_Line(io, mark, text);
}

// The identity's line: the mark, then an identity of the form the game draws.
std::string read_identity(FieldReader& io) {
    std::string mark;
    std::string identity;
    game_file::Identity_Line(io, mark, identity);
    if (!Is_Game_Identity(identity)) throw ReadFailure("not a game identity");
    return identity;
}

template <class Io>
void write_event(Io& io, int16_t event) {
    std::string mark = kWeekEventMark;
    game_file::Event_Line(io, mark, event);
}

// The event's line: the mark, then one of the events a week draws.
int16_t read_event(FieldReader& io) {
    std::string mark;
    int16_t event = 0;
    game_file::Event_Line(io, mark, event);
    if (!kWeekEvents.contains(event)) throw ReadFailure("not a week's event");
    return event;
}

template <class Io>
void write_starts(Io& io, int16_t starts) {
    std::string mark = kNightStartsMark;
    game_file::Starts_Line(io, mark, starts);
}

// The starts' line: the mark, then a count of one start or more.
int16_t read_starts(FieldReader& io) {
    std::string mark;
    int16_t starts = 0;
    game_file::Starts_Line(io, mark, starts);
    if (starts < 1) throw ReadFailure("not a count of the night's starts");
    return starts;
}

// Block 12: the format's mark, which must be this version's, and the generator. A generator's
// increment is odd, or it would not run through all its states.
RandomState read_block_12(FieldReader& io) {
    std::string mark;
    int32_t format = 0;
    std::string state;
    std::string increment;
    game_file::Block_12(io, mark, format, state, increment);
    if (format != kGameFileFormat) throw ReadFailure("another format");
    const std::optional<uint64_t> state_value = hex_value(state);
    const std::optional<uint64_t> increment_value = hex_value(increment);
    if (!state_value || !increment_value || (*increment_value & 1U) == 0) {
        throw ReadFailure("not a generator");
    }
    return RandomState{*state_value, *increment_value};
}

// The format number the last line of `text` names when it is block 12's mark line.
std::optional<int32_t> format_on_last_line(std::string_view text) {
    std::size_t end = text.size();
    const auto ends_line = [](char c) { return c == '\r' || c == '\n' || c == ' ' || c == 0x1A; };
    while (end > 0 && ends_line(text[end - 1])) --end;
    const std::size_t start = text.find_last_of("\r\n", end == 0 ? 0 : end - 1);
    std::string_view line = text.substr(start == std::string_view::npos ? 0 : start + 1,
                                        end - (start == std::string_view::npos ? 0 : start + 1));
    const std::string prefix = std::string("\"") + kGameFileMark + "\",";
    if (line.substr(0, prefix.size()) != prefix) return std::nullopt;
    line.remove_prefix(prefix.size());
    int32_t format = 0;
    std::size_t digits = 0;
    while (digits < line.size() && digits < 9 && line[digits] >= '0' && line[digits] <= '9') {
        format = format * 10 + (line[digits] - '0');
        ++digits;
    }
    if (digits == 0) return std::nullopt;
    return format;
}

// What is wrong, in the player's terms: a last line naming another format makes it another
// version's file whatever failed; a first block that does not read is no saved game; a file
// whose data ran out (or whose counts promise more than it holds) is cut short.
GameFileProblem problem_of(const ReadFailure& failure, bool first_block_read,
                           std::string_view text) {
    if (const std::optional<int32_t> format = format_on_last_line(text);
        format && *format != kGameFileFormat) {
        return GameFileProblem::OtherVersion;
    }
    if (!first_block_read) return GameFileProblem::NotAGame;
    if (dynamic_cast<const CutShort*>(&failure) != nullptr) return GameFileProblem::CutShort;
    return GameFileProblem::Damaged;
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
        mission.Mission_Type = kTextNightFighterSortie;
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

// The record counts a file of `state` holds: its journal cut to what a load reads.
struct StoredCounts {
    int32_t journal = 0;
    int16_t raids = 0;
};

StoredCounts stored_counts(const GameState& state, std::vector<std::string>* held) {
    // Element 0 of both lists is never stored, so a list holds one record fewer than its size.
    const auto stored = [](std::size_t size, int64_t limit) {
        return size == 0 ? int64_t{0} : std::min<int64_t>(static_cast<int64_t>(size) - 1, limit);
    };
    const auto journal_count = static_cast<int32_t>(std::clamp<int64_t>(
        state.Replay_Count, 0, stored(state.Replay_List.size(), kMaxJournalEntries)));
    StoredCounts counts;
    counts.journal = entries_that_fit(state.Replay_List, journal_count, kJournalRoomBytes);
    if (counts.journal < journal_count && held != nullptr) {
        held->push_back("Saved the journal's first " + std::to_string(counts.journal) + " of " +
                        std::to_string(journal_count) + " entries: the rest would not load");
    }
    counts.raids = static_cast<int16_t>(std::clamp<int64_t>(
        state.Raid_Result_Count, 0, stored(state.Raid_Results.size(), INT16_MAX)));
    return counts;
}

// Every block of the file in order, to a writer or to a sizer.
template <class Io>
void write_file(Io& io, const GameState& state, std::string_view stored_path,
                const StoredCounts& counts, const RandomState* generator) {
    game_file::Block_1(io, state, stored_path, counts.journal, counts.raids);
    game_file::Block_2(io, state);
    game_file::Block_3(io, state);
    for (int u : kUnits) game_file::Unit_Line(io, state.Units[u]);
    for (int t : kLocations) game_file::Target_Line(io, state.Targets[t]);
    for (int m : kMissionSlots) game_file::Mission_Line(io, state.Missions[m]);
    for (int w : kCampaignWeeks) game_file::Week_Line(io, state.Campaign_Weeks[w]);
    for (int r = 1; r <= counts.raids; ++r) {
        game_file::Raid_Line(io, state.Raid_Results[static_cast<std::size_t>(r)]);
    }
    for (int32_t e = 1; e <= counts.journal; ++e) {
        game_file::Replay_Line(io, state.Replay_List[static_cast<std::size_t>(e)]);
    }
    game_file::Block_10(io, state);
    game_file::Block_11(io, state);
    // An identity that is not of the game's form is not written: a load would refuse it.
    if (Is_Game_Identity(state.Game_Identity)) write_identity(io, state.Game_Identity);
    // Event 0 is no event: a file without the line reads as it.
    if (kWeekEvents.contains(state.Current_Event)) write_event(io, state.Current_Event);
    // A night begun once, or not yet, writes no line: every file but that of a night flown again
    // reads as it always did.
    if (state.Night_Starts > 1) write_starts(io, state.Night_Starts);
    if (generator != nullptr) write_block_12(io, *generator);
}

std::string file_text(const GameState& state, std::string_view stored_path,
                      std::vector<std::string>* held, const RandomState* generator) {
    const StoredCounts counts = stored_counts(state, held);
    std::string out;
    out.reserve(96 * 1024 + static_cast<std::size_t>(counts.journal) * 48);
    FieldWriter io(out);
    write_file(io, state, stored_path, counts, generator);
    return out;
}

std::size_t file_bytes(const GameState& state, std::string_view stored_path,
                       const RandomState* generator) {
    game_file::FieldSizer io;
    write_file(io, state, stored_path, stored_counts(state, nullptr), generator);
    return io.bytes();
}

}  // namespace

std::size_t Journal_Entry_Bytes(std::string_view entry) {
    // The text between its two quotes, then CR LF.
    constexpr std::size_t kQuotesAndLineEnd = 4;
    return std::min(entry.size(), game_file::kMaxTextBytes) + kQuotesAndLineEnd;
}

std::string Game_File_Problem_Text(GameFileProblem problem, bool turn_file) {
    switch (problem) {
        case GameFileProblem::CutShort:
            return "The file is cut short.";
        case GameFileProblem::NotAGame:
            return turn_file ? "It is not a turn file." : "It is not a saved game.";
        case GameFileProblem::OtherVersion:
            return "It was saved by another version of Varnmoor.";
        case GameFileProblem::Damaged:
            break;
    }
    return "The file is damaged.";
}

std::string Game_File_Text(const GameState& state, std::string_view stored_path,
                           std::vector<std::string>* held, const RandomState* generator) {
    if (!Check_Game_Ranges(state)) return file_text(state, stored_path, held, generator);
    // Rare enough that a copy costs nothing worth saving: the game keeps what it holds, the file
    // what a load accepts.
    GameState within = state;
    std::vector<std::string> lines = Hold_Game_Ranges(within);
    if (held != nullptr) held->insert(held->end(), lines.begin(), lines.end());
    return file_text(within, stored_path, held, generator);
}

std::size_t Game_File_Bytes(const GameState& state, std::string_view stored_path,
                            const RandomState* generator) {
    if (!Check_Game_Ranges(state)) return file_bytes(state, stored_path, generator);
    // A game out of its ranges is written held to them, which may change the length of a number.
    GameState within = state;
    Hold_Game_Ranges(within);
    return file_bytes(within, stored_path, generator);
}

GameFileReadResult Read_Game_File_Text(GameState& s, std::string_view text) {
    GameFileReadResult result;
    FieldReader io(text);
    GameFileFailure at;
    bool first_block_read = false;
    try {
        at = {1, 0, {}};
        if (text.size() > kMaxGameFileBytes) throw ReadFailure("larger than any game");
        // The stored path names a folder of the computer that saved the file: it is read and
        // left alone, so that nothing received chooses where this computer reads or writes.
        std::string path;
        int32_t replay_count = 0;
        int16_t raid_count = 0;
        game_file::Block_1(io, s, path, replay_count, raid_count);
        first_block_read = true;
        check_record_counts(io, replay_count, raid_count);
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
        if (!io.last_field_closed()) throw CutShort("cut inside the last field");
        s.Game_Identity.clear();
        if (starts_with_mark(io, kGameIdentityMark)) {
            at = {13, 0, {}};
            s.Game_Identity = read_identity(io);
            if (!io.last_field_closed()) throw CutShort("cut inside the last field");
        }
        // The week's event goes with the game it was drawn for: a file without one holds none,
        // never the event of the game played before.
        s.Current_Event = 0;
        if (starts_with_mark(io, kWeekEventMark)) {
            at = {14, 0, {}};
            s.Current_Event = read_event(io);
            if (!io.last_field_closed()) throw CutShort("cut inside the last field");
        }
        s.Night_Starts = 0;
        if (starts_with_mark(io, kNightStartsMark)) {
            at = {15, 0, {}};
            s.Night_Starts = read_starts(io);
            if (!io.last_field_closed()) throw CutShort("cut inside the last field");
        }
        if (starts_block_12(io)) {
            at = {12, 0, {}};
            result.generator = read_block_12(io);
            if (!io.last_field_closed()) throw CutShort("cut inside the last field");
        }
        // What follows the last block is no part of this game: a second game or a line added by
        // hand would be taken for one that is not what the player saved.
        if (!io.at_end()) throw ReadFailure("more after the last block");
    } catch (const ReadFailure& failure) {
        at.problem = problem_of(failure, first_block_read, text);
        result.failure = at;
        result.generator.reset();
        return result;
    }
    result.failure = Check_Game_Ranges(s);
    return result;
}

}  // namespace core
