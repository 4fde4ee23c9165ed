#include "game/turn_file_checks.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "campaign/checks.h"
#include "campaign/command_points.h"
#include "campaign/research.h"
#include "core/clean_game.h"
#include "core/game.h"
#include "core/game_identity.h"
#include "core/game_messages.h"
#include "core/save_game_blocks.h"
#include "core/save_game_fields.h"
#include "core/save_game_text.h"
#include "core/target_damage.h"
#include "core/text.h"
#include "game/load_game.h"
#include "game/night_accounting.h"
#include "game/night_squadrons.h"
#include "game/planning_accounts.h"
#include "game/weekly_turn.h"

namespace game {

namespace {

using Found = std::optional<std::string>;

// The base types of each side's replacement pools: British 1..7, German 8..15.
constexpr core::IndexRange kBritishBaseTypes{1, 7};
constexpr core::IndexRange kGermanBaseTypes{8, 15};

const std::string& side_password(const core::GameState& state, int side) {
    return side == core::kBritish ? state.British_Password : state.German_Password;
}

std::string week_text(int week) {
    return std::to_string(week);
}

// A record line as the saved game writes it: two records are the same when their lines are.
template <class Record, class Line>
std::string line_of(const Record& record, Line line) {
    std::string out;
    core::game_file::FieldWriter io(out);
    line(io, record);
    return out;
}

std::string unit_line(const core::Unit& unit) {
    return line_of(unit, [](auto& io, const core::Unit& u) { core::game_file::Unit_Line(io, u); });
}

// A location as the British turn cannot change it: its flight time from the British bases is
// the raid planner's measure, which British planning sets.
std::string target_line(core::Target target) {
    target.Pulses_To_Target = 0;
    return line_of(target,
                   [](auto& io, const core::Target& t) { core::game_file::Target_Line(io, t); });
}

std::string week_line(const core::Week_Stats& week) {
    return line_of(week,
                   [](auto& io, const core::Week_Stats& w) { core::game_file::Week_Line(io, w); });
}

int unit_aircraft_count(const core::Unit& unit) {
    int total = 0;
    for (int k : core::kGroups)
        total += unit.AC_Ready[k] + unit.AC_In_Repair[k] + unit.AC_Damaged[k];
    return total;
}

// What of a squadron no night changes: what it is, flies and where it is based.
bool same_squadron(const core::Unit& a, const core::Unit& b) {
    return a.Name == b.Name && a.Spare_Text == b.Spare_Text && a.Side == b.Side &&
           a.Spare_A == b.Spare_A && a.Spare_B == b.Spare_B && a.In_Use == b.In_Use &&
           a.AC_Type == b.AC_Type && a.Airfield == b.Airfield && a.Arrival_Turn == b.Arrival_Turn &&
           a.Departure_Turn == b.Departure_Turn && a.Ace_Choice_1 == b.Ace_Choice_1 &&
           a.Ace_Choice_2 == b.Ace_Choice_2 && a.AI_Airfield == b.AI_Airfield &&
           a.Priority == b.Priority && a.Primary_Type == b.Primary_Type && a.Insignia == b.Insignia;
}

// What of a raid no night changes: its plan.
bool same_plan(const core::Mission& a, const core::Mission& b) {
    return a.Mission_Type == b.Mission_Type && a.Target == b.Target &&
           a.Takeoff_Pulse == b.Takeoff_Pulse && a.Waypoint1_X == b.Waypoint1_X &&
           a.Waypoint1_Y == b.Waypoint1_Y && a.Waypoint2_X == b.Waypoint2_X &&
           a.Waypoint2_Y == b.Waypoint2_Y && a.Waypoint3_X == b.Waypoint3_X &&
           a.Waypoint3_Y == b.Waypoint3_Y && a.Waypoint4_X == b.Waypoint4_X &&
           a.Waypoint4_Y == b.Waypoint4_Y && a.Waypoint5_X == b.Waypoint5_X &&
           a.Waypoint5_Y == b.Waypoint5_Y && a.Waypoint6_X == b.Waypoint6_X &&
           a.Waypoint6_Y == b.Waypoint6_Y;
}

bool is_british_category(int category) {
    return category <= campaign::kResearchSlots;
}

// The research of one side's categories as `before` left it, but for the cut the other side's
// research makes to a category that leads its pair by more than the limit.
Found research_changed(const core::GameState& before, const core::GameState& after, bool british) {
    for (int category : core::kResearchCategories) {
        if (is_british_category(category) != british) continue;
        const int paired = campaign::Paired_Category(category);
        const int level = after.Research_Level[category];
        const bool cut = paired != 0 && level < before.Research_Level[category] &&
                         level == after.Research_Level[paired] + campaign::kMostResearchLead;
        const bool same_level = level == before.Research_Level[category] || cut;
        if (!same_level || after.Research_Points[category] != before.Research_Points[category]) {
            return "the research of category " + std::to_string(category);
        }
    }
    return std::nullopt;
}

Found pools_changed(const core::GameState& before, const core::GameState& after,
                    core::IndexRange base_types) {
    for (int type : base_types) {
        if (after.Replacement_Pool[type] != before.Replacement_Pool[type]) {
            return std::string("the replacement pools");
        }
    }
    return std::nullopt;
}

// -- the British player's records after the German night

// The results of the night of the file's week (the night's start empties the list; a record of
// another week is none of this night's).
std::vector<core::Raid_Result> night_results(const core::GameState& back) {
    std::vector<core::Raid_Result> results;
    const std::size_t last =
        std::min<std::size_t>(static_cast<std::size_t>(std::max<int>(back.Raid_Result_Count, 0)),
                              back.Raid_Results.empty() ? 0 : back.Raid_Results.size() - 1);
    for (std::size_t r = 1; r <= last; ++r) {
        if (back.Raid_Results[r].Week == back.Current_Week) results.push_back(back.Raid_Results[r]);
    }
    return results;
}

// The squadrons: each as it was but for its strength and its night's record; none stronger
// than it was, and no more aircraft gone from them all than the night's raids lost or brought
// back damaged.
Found squadrons_changed(const core::GameState& sent, const core::GameState& back) {
    int gone = 0;
    for (int u : core::kBritishUnits) {
        const core::Unit& before = sent.Units[u];
        const core::Unit& after = back.Units[u];
        // The squadrons' names say what they are ("9 Squadron").
        const std::string name = core::Trim(after.Name.view());
        if (!same_squadron(before, after)) return name;
        const int lost = unit_aircraft_count(before) - unit_aircraft_count(after);
        if (lost < 0) return name + "'s aircraft";
        gone += lost;
    }
    int hit = 0;
    for (const core::Raid_Result& result : night_results(back)) {
        hit += result.British_Destroyed + result.British_Damaged;
    }
    if (gone > hit) return std::string("the British squadrons' aircraft");
    return std::nullopt;
}

// The raids: a raid still planned has its plan, and each of the night's results is of a raid
// that was planned.
Found raids_changed(const core::GameState& sent, const core::GameState& back) {
    for (int slot : core::kBritishRaids) {
        const core::Mission& after = back.Missions[slot];
        if (after.Mission_Type != 0 && !same_plan(sent.Missions[slot], after)) {
            return "the plan of the raid in slot " + std::to_string(slot);
        }
    }
    for (const core::Raid_Result& result : night_results(back)) {
        const bool planned = core::kBritishRaids.contains(result.Mission) &&
                             sent.Missions[result.Mission].Mission_Type == result.Mission_Type &&
                             sent.Missions[result.Mission].Target == result.Target;
        if (!planned) return std::string("the results of raids that were not planned");
    }
    return std::nullopt;
}

bool bombs_cities(int mission_type) {
    return mission_type == core::kMissionMainForce || mission_type == core::kMissionPathfinder ||
           mission_type == core::kMissionSpoof;
}

// The cities: none less destroyed than it was, no more acres destroyed than the night's raids
// record, each city the acres its own raids record, and its damage what its intact acres make it
// (the bombing works it out again; nothing else changes it).
Found cities_changed(const core::GameState& sent, const core::GameState& back) {
    const auto name = [&](int t) {
        return "the damage to " + core::Trim(back.Targets[t].Name.view());
    };
    int destroyed = 0;
    for (int t : core::kLocations) {
        const int acres = sent.Targets[t].Intact_Acres - back.Targets[t].Intact_Acres;
        if (acres < 0) return name(t);
        destroyed += acres;
    }
    int recorded = 0;
    for (const core::Raid_Result& result : night_results(back)) {
        if (bombs_cities(result.Mission_Type)) recorded += result.Bomb_Damage;
    }
    if (destroyed != recorded) return std::string("the damage to the cities");
    for (int t : core::kLocations) {
        const core::Target& before = sent.Targets[t];
        const core::Target& after = back.Targets[t];
        if (before.Kind != core::kKindCity) continue;
        int on_it = 0;
        for (const core::Raid_Result& result : night_results(back)) {
            if (bombs_cities(result.Mission_Type) && result.Target == t)
                on_it += result.Bomb_Damage;
        }
        const int acres = before.Intact_Acres - after.Intact_Acres;
        const int damage = acres > 0 ? core::Target_Damage(after) : before.Status;
        if (acres != on_it || after.Status != damage) return name(t);
    }
    return std::nullopt;
}

// The penalty of the directive: the night adds what a failed directive costs, when raids flew.
Found penalty_changed(const core::GameState& sent, const core::GameState& back) {
    int expected = sent.Penalty_Points;
    const bool failed = sent.Directive_Target > 0 && sent.Directive_Failed == 1;
    if (!night_results(back).empty() && failed) expected += sent.Required_Bombers / 2;
    if (back.Penalty_Points != expected) return std::string("the penalty points");
    return std::nullopt;
}

// The week's checks as the British turn left them. The German player's planning button checks
// the British morale again in the weeks it is checked (the night's computer judges the plan, as
// a network host does), and the night turns a failed check into the roll that follows it.
Found checks_changed(const core::GameState& sent, const core::GameState& back) {
    if (back.Directive_Target != sent.Directive_Target ||
        back.Required_Bombers != sent.Required_Bombers ||
        back.Directive_Failed != sent.Directive_Failed) {
        return std::string("the bombing directive");
    }
    constexpr int kFailedCheck = 1;
    constexpr int kLastFollowUp = 3;
    const bool checked_again = campaign::Is_Second_Week(sent) && back.Morale_Check_Result >= 0 &&
                               back.Morale_Check_Result <= kLastFollowUp;
    const bool follow_up = sent.Morale_Check_Result == kFailedCheck &&
                           back.Morale_Check_Result >= kFailedCheck &&
                           back.Morale_Check_Result <= kLastFollowUp;
    if (back.Morale_Check_Result != sent.Morale_Check_Result && !follow_up && !checked_again) {
        return std::string("the morale check");
    }
    if (back.Intel_Coup != sent.Intel_Coup) return std::string("the intelligence coup");
    return std::nullopt;
}

Found weeks_changed(const core::GameState& before, const core::GameState& after, int own_week) {
    for (int w = 0; w <= core::kCampaignWeeks.last; ++w) {
        if (w == own_week) continue;
        if (week_line(before.Campaign_Weeks[w]) != week_line(after.Campaign_Weeks[w])) {
            return "the record of week " + week_text(w);
        }
    }
    return std::nullopt;
}

Found british_records_changed(const core::GameState& sent, const core::GameState& back) {
    if (!(static_cast<const core::ScenarioState&>(sent) ==
          static_cast<const core::ScenarioState&>(back))) {
        return std::string("the campaign's settings");
    }
    if (auto found = squadrons_changed(sent, back)) return found;
    if (auto found = raids_changed(sent, back)) return found;
    if (auto found = research_changed(sent, back, true)) return found;
    if (auto found = pools_changed(sent, back, kBritishBaseTypes)) return found;
    if (back.British_CP_Base != sent.British_CP_Base ||
        back.British_Command_Points != sent.British_Command_Points) {
        return std::string("the British command points");
    }
    if (back.British_Password != sent.British_Password) return std::string("the British password");
    if (auto found = checks_changed(sent, back)) return found;
    if (auto found = penalty_changed(sent, back)) return found;
    if (auto found = cities_changed(sent, back)) return found;
    if (auto found = weeks_changed(sent, back, sent.Current_Week)) return found;
    if (auto found = Night_Accounts_Difference(sent, back)) return found;
    if (auto found = Night_Squadrons_Difference(sent, back)) return found;
    return German_Planning_Difference(sent, back);
}

// -- the journal of the British turn

// The message type an entry begins with, as its text.
std::string_view entry_type(std::string_view entry) {
    const std::size_t end = entry.find(core::kFieldSeparatorText);
    std::string_view type = entry.substr(0, end == std::string_view::npos ? 0 : end);
    while (!type.empty() && type.front() == ' ') type.remove_prefix(1);
    return type;
}

std::string type_text(core::MessageType type) {
    return std::to_string(static_cast<int>(type));
}

std::vector<std::string> journal_of(const core::GameState& state) {
    const std::size_t last =
        std::min<std::size_t>(static_cast<std::size_t>(std::max<int32_t>(state.Replay_Count, 0)),
                              state.Replay_List.empty() ? 0 : state.Replay_List.size() - 1);
    return {state.Replay_List.begin() + 1,
            state.Replay_List.begin() + 1 + static_cast<std::ptrdiff_t>(last)};
}

// -- the German player's records after the British turn

// The German night handed over, turned as the British computer turns its week: what the British
// turn file must hold of everything the British turn cannot change. `bombers` receives what a
// morale check in British planning requires, the directive strength of the squadrons as the
// British `turn` holds them, and `journal` the journal the turned week leaves.
core::GameState turned_as_british(core::Game& game, const RecordedGame& recorded,
                                  const core::GameState& turn, int& bombers,
                                  std::vector<std::string>& journal) {
    core::GameConfig config;
    config.install_folder = game.install_folder();
    core::Game witness(config);
    witness.state() = *recorded.handed_over;
    if (recorded.handed_over_generator) witness.random().set_state(*recorded.handed_over_generator);
    witness.Player_Side = core::kBritish;
    witness.AI_Side = 0;
    Recompute_Loaded_Game(witness);
    // The week is turned where the play-back leaves the British computer: what the night's
    // scoring writes is not journalled again there.
    witness.Game_State = core::kStateReplaying;
    New_Turn(witness);
    journal = journal_of(witness.state());
    // Compared as the file that comes back holds it: written and read again.
    core::GameState turned = core::Clean_Game(game.state());
    core::Read_Game_File_Text(turned, core::Game_File_Text(witness.state(), "x"));
    turned.Current_Event = witness.Current_Event;
    // The morale check measures the squadrons as British planning left them (replacements
    // bought there count).
    for (int u : core::kBritishUnits) witness.Units[u] = turn.Units[u];
    bombers = campaign::Directive_Strength(witness);
    return turned;
}

// The week's directive whole: its city and strength as the week drew them (or, in a week of the
// morale check, the strength that check requires), and whether it failed as the directive check
// that ends British planning judges the file's own raids; with no directive nothing changes it.
Found directive_changed(const core::GameState& expected, const core::GameState& turn,
                        int checked_bombers) {
    const Found changed = std::string("the bombing directive");
    if (turn.Directive_Target != expected.Directive_Target) return changed;
    const bool checked = campaign::Is_Second_Week(turn) && turn.Required_Bombers == checked_bombers;
    if (turn.Required_Bombers != expected.Required_Bombers && !checked) return changed;
    if (turn.Directive_Target < 1) {
        return turn.Directive_Failed == expected.Directive_Failed ? std::nullopt : changed;
    }
    // The check runs before the morale check sets its strength; a second press of the planning
    // button judges against that strength.
    const int sent = campaign::Main_Force_Aircraft(turn, turn.Directive_Target);
    const auto judged = [&](int required) {
        return turn.Directive_Failed == (sent < required ? 1 : 0);
    };
    if (judged(expected.Required_Bombers)) return std::nullopt;
    if (campaign::Is_Second_Week(turn) && judged(checked_bombers)) return std::nullopt;
    return changed;
}

Found german_records_changed(const core::GameState& expected, const core::GameState& turn,
                             int checked_bombers) {
    if (!(static_cast<const core::ScenarioState&>(expected) ==
          static_cast<const core::ScenarioState&>(turn))) {
        return std::string("the campaign's settings");
    }
    for (int u : core::kGermanUnits) {
        if (unit_line(expected.Units[u]) != unit_line(turn.Units[u])) {
            return "the Gruppe " + core::Trim(turn.Units[u].Name.view());
        }
    }
    for (int t : core::kLocations) {
        if (target_line(expected.Targets[t]) != target_line(turn.Targets[t])) {
            return core::Trim(turn.Targets[t].Name.view());
        }
    }
    if (auto found = research_changed(expected, turn, false)) return found;
    if (auto found = pools_changed(expected, turn, kGermanBaseTypes)) return found;
    if (turn.Flak_Replacements != expected.Flak_Replacements ||
        turn.Flak_Reserves != expected.Flak_Reserves ||
        turn.Flak_In_Transit != expected.Flak_In_Transit) {
        return std::string("the flak reserves");
    }
    if (turn.German_CP_Base != expected.German_CP_Base) {
        return std::string("the German command points");
    }
    if (turn.German_Password != expected.German_Password) {
        return std::string("the German password");
    }
    if (!(static_cast<const core::StatisticsState&>(expected) ==
          static_cast<const core::StatisticsState&>(turn))) {
        return std::string("the campaign's totals");
    }
    // The British forces before the directive: the directive's strength is measured on them, so
    // a squadron changed would otherwise show as a directive changed.
    if (auto found = British_Turn_Accounts_Difference(expected, turn)) return found;
    if (auto found = directive_changed(expected, turn, checked_bombers)) return found;
    if (turn.Intel_Coup != expected.Intel_Coup) return std::string("the intelligence coup");
    if (auto found = weeks_changed(expected, turn, -1)) return found;
    const std::vector<std::string> events = Carried_Week_Events(turn);
    if (events.size() != 1 || events.front() != core::Week_Event_Message(expected.Current_Event)) {
        return std::string("the week's event");
    }
    return std::nullopt;
}

// What only shows on the other computer: sounds, films, the flights' icons and places. The German
// computer neither shows nor takes a British turn's; whether a computer relays a film hangs on its
// own preferences, and the icons follow what the British player looks at while planning.
bool shown_only(std::string_view entry) {
    const std::string_view type = entry_type(entry);
    for (core::MessageType shown :
         {core::MessageType::Sound_Effect, core::MessageType::Video_Clip,
          core::MessageType::Mission_Icon, core::MessageType::Mission_Position}) {
        if (type == type_text(shown)) return true;
    }
    return false;
}

// The journal of a British turn file, on the German computer, what only shows aside: in week 1
// nothing but the week's event (27) and the intelligence coup (48) right before the event that
// draws it; later the journal the British computer's turn of the week leaves after the German
// night this computer handed over (`expected`, worked out here). The first entry that breaks it,
// counted from 1, or none.
std::optional<std::size_t> british_journal_break(const core::GameState& turn,
                                                 const std::vector<std::string>& expected) {
    const std::vector<std::string> journal = journal_of(turn);
    std::size_t want = 0;
    for (std::size_t i = 0; i < journal.size(); ++i) {
        if (shown_only(journal[i])) continue;
        while (want < expected.size() && shown_only(expected[want])) ++want;
        if (turn.Current_Week == 1) {
            const std::string_view type = entry_type(journal[i]);
            const bool coup =
                type == type_text(core::MessageType::Intel_Coup_Event) && i + 1 < journal.size() &&
                journal[i + 1] == core::Week_Event_Message(campaign::kIntelligenceEvent);
            if (type == type_text(core::MessageType::Week_Event) || coup) continue;
            return i + 1;
        }
        if (want >= expected.size() || journal[i] != expected[want]) return i + 1;
        ++want;
    }
    while (want < expected.size() && shown_only(expected[want])) ++want;
    if (want < expected.size()) return journal.size() + 1;
    return std::nullopt;
}

std::string journal_text(std::size_t entry) {
    return "This file holds what the British turn cannot write: entry " + std::to_string(entry) +
           " of its journal.";
}

std::string another_game_text() {
    return "This file belongs to another game: this computer keeps no record of it.";
}

std::string changed_text(int side, const std::string& what) {
    return std::string(side == core::kBritish ? "This file changes what the German night cannot "
                                                "change: "
                                              : "This file changes what the British turn cannot "
                                                "change: ") +
           what + ".";
}

std::optional<std::string> british_refusal(const core::GameState& staged,
                                           const RecordedGame& recorded) {
    if (!recorded.handed_over) return std::nullopt;
    const core::GameState& sent = *recorded.handed_over;
    if (staged.Current_Week != sent.Current_Week) {
        return "This file is the German night of week " + week_text(staged.Current_Week) +
               "; this computer sent the British turn of week " + week_text(sent.Current_Week) +
               " and takes only that week's night.";
    }
    if (const Found changed = british_records_changed(sent, staged)) {
        return changed_text(core::kBritish, *changed);
    }
    return std::nullopt;
}

std::optional<std::string> german_refusal(core::Game& game, const core::GameState& staged,
                                          const RecordedGame& recorded) {
    const int week = staged.Current_Week;
    int flown = recorded.record->flown_week;
    if (recorded.handed_over) flown = std::max<int>(flown, recorded.handed_over->Current_Week);
    if (week <= flown) {
        return "This file is the British turn of week " + week_text(week) +
               ", which this computer has flown already.";
    }
    if (week != flown + 1) {
        return "This file is the British turn of week " + week_text(week) +
               "; this computer waits for the British turn of week " + week_text(flown + 1) + ".";
    }
    // The night of the week before handed over: the British turn answers it.
    if (!recorded.handed_over || recorded.handed_over->Current_Week != flown) return std::nullopt;
    int checked_bombers = 0;
    std::vector<std::string> journal;
    const core::GameState expected =
        turned_as_british(game, recorded, staged, checked_bombers, journal);
    if (const Found changed = german_records_changed(expected, staged, checked_bombers)) {
        return changed_text(core::kGerman, *changed);
    }
    if (const std::optional<std::size_t> entry = british_journal_break(staged, journal)) {
        return journal_text(*entry);
    }
    return std::nullopt;
}

bool known_game(const core::GameState& staged, const RecordedGame& recorded) {
    return recorded.record.has_value() && core::Is_Game_Identity(staged.Game_Identity);
}

// A German turn of week 1 with no record is a new game.
bool new_game(const core::Game& game, const core::GameState& staged) {
    return game.Player_Side == core::kGerman && staged.Current_Week == 1;
}

}  // namespace

RecordedGame Recorded_Game(core::Game& game, const core::GameState& staged) {
    RecordedGame recorded;
    recorded.record = Read_Turn_Record(game, staged.Game_Identity, game.Player_Side);
    if (!recorded.record || !recorded.record->handed_over) return recorded;
    core::GameState state = core::Clean_Game(game.state());
    const core::GameFileReadResult read =
        core::Read_Game_File_Text(state, *recorded.record->handed_over);
    // A record that no longer reads is no record of a turn handed over.
    if (read.failure) return recorded;
    recorded.handed_over = std::move(state);
    recorded.handed_over_generator = read.generator;
    return recorded;
}

const std::string& Expected_Password(const core::Game& game, const core::GameState& staged,
                                     const RecordedGame& recorded) {
    if (recorded.handed_over) return side_password(*recorded.handed_over, game.Player_Side);
    return side_password(staged, game.Player_Side);
}

std::optional<std::string> Turn_Record_Refusal(core::Game& game, const core::GameState& staged,
                                               const RecordedGame& recorded) {
    if (Carried_Week_Events(staged).size() > 1) {
        return "This file carries more than one event for week " + week_text(staged.Current_Week) +
               ".";
    }
    // The British turn of week 1 answers no night.
    if (game.Player_Side == core::kGerman && staged.Current_Week == 1) {
        if (const std::optional<std::size_t> entry = british_journal_break(staged, {})) {
            return journal_text(*entry);
        }
    }
    if (!Keeps_Turn_Records(game)) return std::nullopt;
    if (!known_game(staged, recorded)) {
        if (new_game(game, staged) || !Keeps_Any_Turn_Record(game, game.Player_Side)) {
            return std::nullopt;
        }
        return another_game_text();
    }
    if (game.Player_Side == core::kBritish) return british_refusal(staged, recorded);
    return german_refusal(game, staged, recorded);
}

std::optional<std::string> New_Game_Beside_Another_Question(const core::Game& game,
                                                            const core::GameState& staged,
                                                            const RecordedGame& recorded) {
    if (!Keeps_Turn_Records(game) || known_game(staged, recorded) || !new_game(game, staged)) {
        return std::nullopt;
    }
    const std::optional<int> week = Latest_German_Game_Week(game);
    if (!week) return std::nullopt;
    return "This file starts a new game. Your game under way (last flown: week " +
           week_text(*week) +
           ") stays as it is: its turn files stay in Saved Games, and its next British turn "
           "loads as before. Start the new game?";
}

std::optional<std::string> Taken_As_Start_Notice(const core::Game& game,
                                                 const core::GameState& staged,
                                                 const RecordedGame& recorded) {
    // A new game is asked about before it is taken (New_Game_Beside_Another_Question).
    if (!Keeps_Turn_Records(game) || known_game(staged, recorded) || new_game(game, staged)) {
        return std::nullopt;
    }
    return "This computer keeps no record of this game: the file is taken as the game's start "
           "for you.";
}

std::vector<std::string> Carried_Week_Events(const core::GameState& state) {
    const std::string mark = std::to_string(static_cast<int>(core::MessageType::Week_Event)) +
                             std::string(core::kFieldSeparatorText);
    std::vector<std::string> events;
    const std::size_t last =
        std::min<std::size_t>(static_cast<std::size_t>(std::max<int32_t>(state.Replay_Count, 0)),
                              state.Replay_List.empty() ? 0 : state.Replay_List.size() - 1);
    for (std::size_t i = 1; i <= last; ++i) {
        if (state.Replay_List[i].starts_with(mark)) events.push_back(state.Replay_List[i]);
    }
    return events;
}

}  // namespace game
