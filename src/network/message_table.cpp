#include "network/message_table.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <tuple>
#include <utility>

#include "core/game_identity.h"
#include "core/records.h"
#include "core/save_game_fields.h"
#include "core/send_message.h"
#include "core/sound_effects.h"
#include "core/state/files.h"
#include "core/state/session.h"
#include "core/text.h"
#include "core/video_clips.h"
#include "network/game_transfer.h"

namespace network {

namespace {

namespace saved = core::saved_range;
using core::FieldRange;
using Type = core::MessageType;
using Code = core::SessionCode;

// Fields naming a record: the record must exist.
constexpr FieldRange records(core::IndexRange range) {
    return {range.first, range.last};
}
constexpr FieldRange kUnit = records(core::kUnits);
constexpr FieldRange kLocation = records(core::kLocations);
constexpr FieldRange kMission = records(core::kMissionSlots);
// Counts that are never negative, and numbers any 16-bit value of which the receiver takes.
constexpr FieldRange kCount16{0, INT16_MAX};
constexpr FieldRange kAny16{INT16_MIN, INT16_MAX};
constexpr FieldRange kCount32{0, INT32_MAX};
// A flight's position travels in whole map units.
constexpr FieldRange whole_units(core::RealRange range) {
    return {static_cast<int32_t>(range.low), static_cast<int32_t>(range.high)};
}
constexpr FieldRange kMapX = whole_units(saved::kMapX);
constexpr FieldRange kMapY = whole_units(saved::kMapY);
// The route point codes of waypoints 1 to 6.
constexpr FieldRange kRoutePointCode{10, 15};
// The ticks of a pulse.
constexpr FieldRange kTick{1, 8};
// A game-timer interval in milliseconds.
constexpr FieldRange kTimerInterval{0, INT16_MAX};
// A clip's subject: a mission slot, a unit or a location.
constexpr FieldRange kClipSubject{
    0, std::max({core::kUnits.last, core::kLocations.last, core::kMissionSlots.last})};

// Texts: a file name as the received game's name holds it, a raid's name as the saved game keeps
// it, and a line a player types (a chat line, a name on the network).
constexpr std::size_t kFileNameBytes = decltype(core::FileState::Game_File_Path)::width();
constexpr std::size_t kRaidNameBytes = core::game_file::kMaxTextBytes;
constexpr std::size_t kTypedLineBytes = 255;

constexpr FieldRule num(int field, const char* name, FieldRange range) {
    return {
        .first = field, .last = field, .name = name, .kind = FieldKind::Number16, .range = range};
}
constexpr FieldRule num32(int field, const char* name, FieldRange range) {
    return {
        .first = field, .last = field, .name = name, .kind = FieldKind::Number32, .range = range};
}
constexpr FieldRule zeros(int first, int last) {
    return {
        .first = first, .last = last, .name = "0", .kind = FieldKind::Number16, .range = {0, 0}};
}
constexpr FieldRule code_rule(int field, const char* name, bool (*is_code)(int32_t),
                              const char* codes) {
    return {.first = field,
            .last = field,
            .name = name,
            .kind = FieldKind::Code,
            .is_code = is_code,
            .codes = codes};
}
constexpr FieldRule text(int field, const char* name, std::size_t max_bytes) {
    return {.first = field,
            .last = field,
            .name = name,
            .kind = FieldKind::Text,
            .max_bytes = max_bytes};
}
constexpr FieldRule file_name(int field) {
    return {.first = field,
            .last = field,
            .name = "file name",
            .kind = FieldKind::File_Name,
            .max_bytes = kFileNameBytes};
}
constexpr FieldRule exact(int field, const char* name, std::string_view one,
                          std::string_view other) {
    return {.first = field,
            .last = field,
            .name = name,
            .kind = FieldKind::Exact,
            .exact_1 = one,
            .exact_2 = other};
}

bool is_one(int32_t value) {
    return value == 1;
}
bool is_flag(int32_t value) {
    return value == 0 || value == 1;
}
// The states message 100 carries: planning, a pulse, the night between pulses.
bool is_sent_game_state(int32_t value) {
    return value == core::kStatePlanning || value == core::kStatePulse ||
           value == core::kStateNightRunning;
}
bool is_sound(int32_t value) {
    return core::Is_Sound_Id(value);
}
bool is_clip(int32_t value) {
    return core::Find_Video_Clip(value) != nullptr;
}

// -- the fields of each type

constexpr FieldRule kFileBegin[] = {zeros(2, 13), file_name(14)};
constexpr FieldRule kFileLine[] = {zeros(2, 13),
                                   text(14, "line", kMaxMessageBytes),
                                   exact(15, "0", "", "0"),
                                   zeros(16, 18),
                                   {.first = 19,
                                    .last = 19,
                                    .name = "journal entry",
                                    .kind = FieldKind::Entry,
                                    .max_bytes = kMaxMessageBytes}};
constexpr FieldRule kNewCampaignFields[] = {zeros(2, 13),
                                            text(14, "game identity", core::kGameIdentityDigits)};
constexpr FieldRule kSide[] = {num(2, "side", saved::kSide)};
constexpr FieldRule kRadioChat[] = {code_rule(2, "radio", is_one, "1"), zeros(3, 13),
                                    text(14, "text", kTypedLineBytes),
                                    text(15, "sender", kTypedLineBytes)};
constexpr FieldRule kFileCommand[] = {num(2, "command", kAny16), zeros(3, 13), file_name(14)};
constexpr FieldRule kScenarioSettings[] = {num(2, "German_Difficulty", saved::kDifficulty),
                                           num(3, "British_Difficulty", saved::kDifficulty),
                                           num(4, "He219_Availability", saved::kThreeWayCode),
                                           num(5, "German_Setup", saved::kThreeWayCode),
                                           num(6, "British_NF_Availability", saved::kThreeWayCode),
                                           num(7, "Gruppe_Composition", saved::kComposition),
                                           num(8, "German_Intercept_Modifier", saved::kModifier),
                                           num(9, "British_Bombing_Modifier", saved::kModifier)};
// Pause, video switch: any other value is understood and changes nothing.
constexpr FieldRule kAnyCode[] = {num(2, "code", kAny16)};
constexpr FieldRule kCity[] = {num(2, "city", kLocation)};
constexpr FieldRule kUnitOnly[] = {num(2, "unit", kUnit)};
constexpr FieldRule kUnitStatus[] = {num(2, "unit", kUnit), num(3, "status", saved::kUnitStatus)};
// Checked by the sub-code's own rule below.
constexpr FieldRule kAirfieldAssignment[] = {num(2, "sub-code", kAny16), num(3, "unit", kAny16),
                                             num(4, "airfield", kAny16)};
constexpr FieldRule kUnitEquipment[] = {
    num(2, "unit", kUnit),
    // A group outside 1..4 changes no group.
    num(3, "group", kAny16), num(4, "new type", saved::kAircraftType),
    num(5, "paying base type", saved::kBaseType), num(6, "experience", saved::kPercent),
    num(7, "morale", saved::kPercent), num(8, "returned base type", saved::kBaseType),
    num(9, "aircraft added", saved::kGroupAircraft)};
constexpr FieldRule kUnitWithdrawal[] = {num(2, "unit", kUnit), num(3, "week", saved::kWeek)};
constexpr FieldRule kWeekEvent[] = {num(2, "event", records(core::kWeekEvents))};
constexpr FieldRule kCommandPointsOfSide[] = {num(2, "side", saved::kSide),
                                              num(3, "command points", kAny16)};
constexpr FieldRule kGruppeStrategy[] = {num(2, "strategy", saved::kGruppeStrategy)};
constexpr FieldRule kResearchInvestment[] = {num(2, "side", saved::kSide),
                                             num(3, "research points", kCount16)};
constexpr FieldRule kMissionType[] = {num(2, "mission", kMission),
                                      num(3, "mission type", saved::kMissionType), zeros(4, 13),
                                      text(14, "raid name", kRaidNameBytes)};
constexpr FieldRule kMissionTarget[] = {num(2, "mission", kMission), num(3, "target", kLocation)};
constexpr FieldRule kMissionTakeoff[] = {num(2, "mission", kMission), zeros(3, 4),
                                         num(5, "take-off pulse", saved::kPulse)};
constexpr FieldRule kRoutePoint[] = {num(2, "route point", kRoutePointCode), num(3, "x", kMapX),
                                     num(4, "y", kMapY), num(5, "mission", kMission)};
constexpr FieldRule kMissionUnit[] = {num(2, "mission", kMission), zeros(3, 4),
                                      num(5, "unit", kUnit)};
constexpr FieldRule kMissionOnly[] = {num(2, "mission", kMission)};
constexpr FieldRule kDirectiveSet[] = {num(2, "directive target", saved::kLocation),
                                       num(3, "required bombers", kCount16)};
constexpr FieldRule kCommandPoints[] = {num(2, "command points", kAny16)};
constexpr FieldRule kFighterSortie[] = {
    num(2, "mission", kMission), num(3, "x", kMapX),
    num(4, "y", kMapY),          num(5, "target raid", saved::kMissionSlot),
    num(6, "unit", kUnit),       num(7, "order", saved::kOrder)};
constexpr FieldRule kInterceptOrder[] = {num(2, "mission", kMission), zeros(3, 4),
                                         num(5, "target raid", kMission)};
constexpr FieldRule kFighterMove[] = {num(2, "mission", kMission), num(3, "x", kMapX),
                                      num(4, "y", kMapY)};
// A category outside 1..8 changes nothing.
constexpr FieldRule kResearchResult[] = {
    num(2, "category", kAny16), num(3, "level", saved::kResearchLevel), num(4, "points", kAny16)};
constexpr FieldRule kGameStateChange[] = {
    code_rule(2, "game state", is_sent_game_state, "10, 20, 30")};
constexpr FieldRule kRaidResultRecord[] = {num(2, "record", saved::kRaidResultRecord),
                                           num(3, "mission", kMission),
                                           num(4, "aircraft", kCount16),
                                           num(5, "mission type", saved::kMissionType),
                                           num(6, "target", saved::kLocation),
                                           num(7, "bomb damage", kCount16),
                                           num(8, "German damaged", kCount16),
                                           num(9, "German destroyed", kCount16),
                                           num(10, "British damaged", kCount16),
                                           num(11, "British destroyed", kCount16)};
constexpr FieldRule kMissionPosition[] = {num(2, "mission", kMission),
                                          num(3, "x", kMapX),
                                          num(4, "y", kMapY),
                                          num(5, "destination x", kMapX),
                                          num(6, "destination y", kMapY),
                                          num(7, "activity", saved::kActivity),
                                          code_rule(8, "plotted", is_flag, "0, 1"),
                                          num(9, "side", saved::kSide),
                                          code_rule(10, "identified", is_flag, "0, 1"),
                                          num(11, "attackers", kCount16),
                                          num(12, "mission type", saved::kMissionType)};
constexpr FieldRule kMissionIcon[] = {num(2, "mission", kMission), num(3, "side", saved::kSide),
                                      num(4, "attackers", kCount16),
                                      code_rule(5, "identified", is_flag, "0, 1")};
constexpr FieldRule kMissionStrength[] = {num(2, "mission", kMission),
                                          num(3, "aircraft", kCount16)};
constexpr FieldRule kMissionCourse[] = {num(2, "mission", kMission),
                                        num(3, "order", saved::kOrder),
                                        num(4, "target raid", saved::kMissionSlot),
                                        num(5, "speed", kCount16),
                                        num(6, "fuel", kAny16),
                                        num(7, "heading", saved::kHeading),
                                        num(8, "route leg", saved::kRouteLeg),
                                        num(9, "patrol time", kAny16),
                                        num(10, "turnaround", kAny16),
                                        num(11, "pulses flown", kCount16)};
constexpr FieldRule kUnitNight[] = {num(2, "unit", kUnit),
                                    {.first = 3,
                                     .last = 6,
                                     .name = "damaged aircraft",
                                     .kind = FieldKind::Number16,
                                     .range = saved::kGroupAircraft},
                                    num(7, "night losses", kCount16),
                                    num(8, "night kills", kCount16),
                                    num(9, "attacks made", kCount16),
                                    num(10, "mission", saved::kMissionSlot),
                                    num(11, "area", kAny16)};
constexpr FieldRule kUnitAircraft[] = {num(2, "unit", kUnit),
                                       {.first = 3,
                                        .last = 10,
                                        .name = "group aircraft",
                                        .kind = FieldKind::Number16,
                                        .range = saved::kGroupAircraft}};
constexpr FieldRule kUnitRecord[] = {num(2, "unit", kUnit),
                                     num(3, "experience", saved::kPercent),
                                     num(4, "morale", saved::kPercent),
                                     num(5, "aces", kCount16),
                                     num(6, "kills", kCount16),
                                     num(7, "losses", saved::kUnitLosses),
                                     num(8, "sorties", kCount16),
                                     num(9, "total aircraft", saved::kUnitAircraft),
                                     num(10, "readiness", saved::kPercent),
                                     num(11, "status", saved::kUnitStatus)};
constexpr FieldRule kNewAce[] = {num(2, "unit", kUnit), num(3, "aces", kCount16)};
constexpr FieldRule kDaylightLosses[] = {num(2, "unit", kUnit),
                                         num(3, "percent kept", saved::kPercent)};
constexpr FieldRule kBombingResult[] = {
    num(2, "target", kLocation), num(3, "intact acres", saved::kAcres),
    num(4, "status", saved::kPercent), num(5, "mission", kMission),
    num(6, "bomb damage", kCount16)};
constexpr FieldRule kAirfieldRepair[] = {num(2, "airfield", kLocation),
                                         num(3, "status", saved::kPercent)};
constexpr FieldRule kMoraleCheck[] = {num(2, "morale check", saved::kMoraleCheck)};
constexpr FieldRule kDirectiveCheck[] = {code_rule(2, "directive failed", is_flag, "0, 1")};
constexpr FieldRule kWeekSummary[] = {num32(2, "British sorties", kCount32),
                                      num32(3, "British losses", kCount32),
                                      num32(4, "area destroyed", kCount32),
                                      num32(5, "German losses", kCount32),
                                      num(6, "week", saved::kWeek),
                                      num(7, "night sorties", kCount16),
                                      num(8, "victory points", kAny16),
                                      num32(9, "acres of target 3", kCount32),
                                      num32(10, "acres of target 31", kCount32),
                                      num32(11, "German losses today", kCount32),
                                      num(12, "British losses today", kCount16),
                                      num(13, "night losses", kCount16),
                                      exact(14, "T1", "T1", "T1"),
                                      exact(15, "T2", "T2", "T2"),
                                      num32(16, "AcresF", kCount32),
                                      num(17, "penalty points", kAny16)};
constexpr FieldRule kWeekStatsTail[] = {num(2, "week", saved::kWeek),
                                        {.first = 3,
                                         .last = 5,
                                         .name = "raid target",
                                         .kind = FieldKind::Number16,
                                         .range = saved::kLocation}};
constexpr FieldRule kRaidRollTotals[] = {{.first = 2,
                                          .last = 5,
                                          .name = "roll count or total",
                                          .kind = FieldKind::Number16,
                                          .range = kCount16}};
constexpr FieldRule kWeather[] = {
    num(2, "illumination", saved::kPercent), num(3, "high clouds", saved::kCloud),
    num(4, "low clouds", saved::kCloud), num(5, "moon phase", saved::kMoonPhase)};
constexpr FieldRule kClockTick[] = {num(2, "tick", kTick)};
constexpr FieldRule kSpeedChange[] = {num(2, "interval", kTimerInterval)};
constexpr FieldRule kSoundEffect[] = {code_rule(2, "sound", is_sound, "a sound id")};
constexpr FieldRule kBombingMarker[] = {num(2, "target", kLocation)};
constexpr FieldRule kVideoClip[] = {code_rule(2, "clip", is_clip, "a clip id"),
                                    num(3, "side", saved::kSide), zeros(4, 4),
                                    num(5, "subject", kClipSubject)};
// The text of a combat report or diary line is field 3, kept as text 14.
constexpr FieldRule kGameMessage[] = {zeros(2, 2), text(3, "report", kMaxMessageBytes)};
constexpr FieldRule kDiaryLine[] = {num(2, "side", saved::kSide),
                                    text(3, "diary line", kMaxMessageBytes)};

// -- the rules over several fields

// A game file's line in field 14, or a journal entry in field 19 with fields 14 and 15 "0".
std::optional<std::string> file_line_forms(const ParsedMessage& m) {
    if (m.text_19) {
        if (m.text_14 != "0") return std::string("field 14 must be \"0\" before a journal entry");
        if (m.text_15 != "0") return std::string("field 15 must be \"0\" before a journal entry");
        return std::nullopt;
    }
    if (m.field_count > 14) return std::string("a line of the file ends the message at field 14");
    return std::nullopt;
}

// Assign (1): a unit and the airfield it moves to; leave (2): a unit, no airfield. Any other
// sub-code only refreshes the airfield icons.
std::optional<std::string> airfield_assignment_refusal(const ParsedMessage& m) {
    const auto outside = [&m](int field, const char* name, FieldRange range) {
        return "field " + std::to_string(field) + " (" + name +
               ") = " + std::to_string(m.number(field)) + ", outside " + std::to_string(range.low) +
               ".." + std::to_string(range.high);
    };
    const int32_t sub_code = m.number(2);
    if (sub_code != 1 && sub_code != 2) return std::nullopt;
    if (!kUnit.contains(m.number(3))) return outside(3, "unit", kUnit);
    if (sub_code == 1 && !kLocation.contains(m.number(4))) {
        return outside(4, "airfield", kLocation);
    }
    if (sub_code == 2 && m.field_count > 3) return std::string("leaving names no airfield");
    return std::nullopt;
}

// The week's losses are among the aircraft that flew: the campaign's British losses among its
// sorties and the night's losses among the night's sorties, so that both loss rates are shares.
std::optional<std::string> week_summary_losses(const ParsedMessage& m) {
    if (m.number(3) > m.number(2)) {
        return "field 3 (British losses) = " + std::to_string(m.number(3)) +
               ", more than field 2 (British sorties) = " + std::to_string(m.number(2));
    }
    if (m.number(13) > m.number(7)) {
        return "field 13 (night losses) = " + std::to_string(m.number(13)) +
               ", more than field 7 (night sorties) = " + std::to_string(m.number(7));
    }
    return std::nullopt;
}

constexpr uint8_t k5 = kKind5, k6 = kKind6, k56 = kKind5Or6;
constexpr Sender H = Sender::Host, C = Sender::Client, E = Sender::Either;
constexpr bool kTurnFile = true;

constexpr MessageRow session_row(Code code, const char* name, uint8_t kinds, Sender sender,
                                 bool turn_file = false) {
    return {Type::Session, static_cast<int32_t>(code), name, kinds, sender, turn_file, {}, 2};
}
constexpr MessageRow row(Type type, const char* name, uint8_t kinds, Sender sender, bool turn_file,
                         std::span<const FieldRule> fields = {}) {
    int last = 1;
    for (const FieldRule& rule : fields) last = std::max(last, rule.last);
    return {type, -1, name, kinds, sender, turn_file, fields, last};
}
constexpr MessageRow with_rule(MessageRow row,
                               std::optional<std::string> (*whole)(const ParsedMessage&)) {
    row.whole = whole;
    return row;
}

const MessageRow kRows[] = {
    session_row(Code::Session_Start, "Session_Start", k5, H),
    session_row(Code::Client_Ready, "Client_Ready", k5, C),
    session_row(Code::Host_Ready, "Host_Ready", k5, H),
    session_row(Code::Begin_Execution, "Begin_Execution", k5, C),
    session_row(Code::Night_Autosave, "Night_Autosave", k5, H),
    session_row(Code::Night_Reset, "Night_Reset", k5, H),
    session_row(Code::Restart_Game, "Restart_Game", k56, E),
    session_row(Code::Leave_Game, "Leave_Game", k6, E, kTurnFile),
    session_row(Code::Transfer_Done, "Transfer_Done", k5, E),
    session_row(Code::Settings_Accepted, "Settings_Accepted", k5, C),
    session_row(Code::Hide_Notice, "Hide_Notice", k5, H),
    row(Type::File_Begin, "File_Begin", k5, E, false, kFileBegin),
    with_rule(row(Type::File_Line, "File_Line", k5, E, false, kFileLine), file_line_forms),
    row(Type::File_End, "File_End", k5, E, false),
    row(Type::Load_Sent_Game, "Load_Sent_Game", k5, H, false, kSide),
    row(Type::Night_Begins, "Night_Begins", k6, H, kTurnFile),
    row(Type::Radio_Chat, "Radio_Chat", k5, E, false, kRadioChat),
    row(Type::New_Campaign, "New_Campaign", k5, H, false, kNewCampaignFields),
    row(Type::Set_Side, "Set_Side", k5, H, false, kSide),
    row(Type::File_Command, "File_Command", k5, E, false, kFileCommand),
    row(Type::Scenario_Settings, "Scenario_Settings", k5, H, false, kScenarioSettings),
    row(Type::Pause_State, "Pause_State", k5, E, false, kAnyCode),
    row(Type::Video_Setting, "Video_Setting", k5, E, false, kAnyCode),
    row(Type::Flak_Added, "Flak_Added", k5, E, false, kCity),
    row(Type::Flak_Removed, "Flak_Removed", k5, E, false, kCity),
    row(Type::Unit_Refit, "Unit_Refit", k5, E, false, kUnitOnly),
    row(Type::Unit_Status, "Unit_Status", k5, E, false, kUnitStatus),
    with_rule(
        row(Type::Airfield_Assignment, "Airfield_Assignment", k5, E, false, kAirfieldAssignment),
        airfield_assignment_refusal),
    row(Type::Unit_Equipment, "Unit_Equipment", k5, E, false, kUnitEquipment),
    row(Type::Unit_Withdrawal, "Unit_Withdrawal", k5, E, false, kUnitWithdrawal),
    // Sent with kind 5 over the network; journalled by e-mail, where the British turn file
    // carries it to the German player.
    row(Type::Week_Event, "Week_Event", k56, E, kTurnFile, kWeekEvent),
    row(Type::Command_Points, "Command_Points", k5, E, false, kCommandPointsOfSide),
    // Sent in planning only, by the German player's computer.
    row(Type::Gruppe_Strategy, "Gruppe_Strategy", k5, E, false, kGruppeStrategy),
    row(Type::Mission_Type, "Mission_Type", k5, E, false, kMissionType),
    row(Type::Mission_Target, "Mission_Target", k5, E, false, kMissionTarget),
    row(Type::Mission_Takeoff, "Mission_Takeoff", k5, E, false, kMissionTakeoff),
    row(Type::Route_Point, "Route_Point", k5, E, false, kRoutePoint),
    row(Type::Unit_Assigned, "Unit_Assigned", k5, E, false, kMissionUnit),
    row(Type::Unit_Removed, "Unit_Removed", k5, E, false, kMissionUnit),
    row(Type::Mission_Cancelled, "Mission_Cancelled", k5, E, false, kMissionOnly),
    row(Type::Directive_Set, "Directive_Set", k5, E, false, kDirectiveSet),
    row(Type::Intel_Coup_Event, "Intel_Coup_Event", k6, E, kTurnFile),
    row(Type::British_CP, "British_CP", k5, E, false, kCommandPoints),
    row(Type::Fighter_Sortie, "Fighter_Sortie", k5, E, false, kFighterSortie),
    row(Type::Intercept_Order, "Intercept_Order", k5, E, false, kInterceptOrder),
    row(Type::Fighter_Move, "Fighter_Move", k5, E, false, kFighterMove),
    row(Type::Return_To_Base, "Return_To_Base", k5, E, false, kMissionOnly),
    row(Type::Research_Result, "Research_Result", k5, E, false, kResearchResult),
    // Sent in planning only, by the researching side's computer.
    row(Type::Research_Investment, "Research_Investment", k5, E, false, kResearchInvestment),
    row(Type::Game_State_Change, "Game_State_Change", k5, H, false, kGameStateChange),
    row(Type::Run_New_Turn, "Run_New_Turn", k5, H, false),
    row(Type::Raid_Result_Record, "Raid_Result_Record", k5, H, false, kRaidResultRecord),
    row(Type::Mission_Position, "Mission_Position", k6, H, kTurnFile, kMissionPosition),
    row(Type::Mission_Icon, "Mission_Icon", k6, H, kTurnFile, kMissionIcon),
    row(Type::Mission_Strength, "Mission_Strength", k5, H, false, kMissionStrength),
    row(Type::Mission_Course, "Mission_Course", k5, H, false, kMissionCourse),
    row(Type::Unit_Aircraft, "Unit_Aircraft", k5, H, false, kUnitAircraft),
    row(Type::Unit_Record, "Unit_Record", k5, H, false, kUnitRecord),
    row(Type::Unit_Reset, "Unit_Reset", k5, H, false, kUnitOnly),
    row(Type::New_Ace, "New_Ace", k5, H, false, kNewAce),
    row(Type::Unit_Night, "Unit_Night", k5, H, false, kUnitNight),
    row(Type::Daylight_Losses, "Daylight_Losses", k5, E, false, kDaylightLosses),
    row(Type::Bombing_Result, "Bombing_Result", k5, H, false, kBombingResult),
    row(Type::Airfield_Repair, "Airfield_Repair", k6, E, kTurnFile, kAirfieldRepair),
    row(Type::Morale_Check, "Morale_Check", k5, H, false, kMoraleCheck),
    row(Type::Directive_Check, "Directive_Check", k5, H, false, kDirectiveCheck),
    with_rule(row(Type::Week_Summary, "Week_Summary", k5, H, false, kWeekSummary),
              week_summary_losses),
    row(Type::Week_Stats_Tail, "Week_Stats_Tail", k5, H, false, kWeekStatsTail),
    row(Type::Raid_Roll_Totals, "Raid_Roll_Totals", k5, H, false, kRaidRollTotals),
    row(Type::Weather, "Weather", k56, H, kTurnFile, kWeather),
    row(Type::Planning_Button, "Planning_Button", k5, E, false),
    row(Type::Ignored, "Ignored", k56, E, false),
    row(Type::Clock_Tick, "Clock_Tick", k56, H, kTurnFile, kClockTick),
    row(Type::Clock_Pulse, "Clock_Pulse", k6, H, kTurnFile),
    row(Type::Speed_Change, "Speed_Change", k56, E, kTurnFile, kSpeedChange),
    row(Type::Sound_Effect, "Sound_Effect", k6, H, kTurnFile, kSoundEffect),
    row(Type::Bombing_Marker, "Bombing_Marker", k6, H, kTurnFile, kBombingMarker),
    row(Type::Video_Clip, "Video_Clip", k6, H, kTurnFile, kVideoClip),
    row(Type::Game_Message, "Game_Message", k6, H, kTurnFile, kGameMessage),
    row(Type::Diary_Line, "Diary_Line", k6, H, kTurnFile, kDiaryLine),
    row(Type::Night_Over, "Night_Over", k6, H, kTurnFile),
    row(Type::Test_Message, "Test_Message", k56, E, false),
    row(Type::Player_Quit, "Player_Quit", k5, E, false),
};

// The rows in the order Find_Row searches them: by type, then sub-code.
auto key_of(const MessageRow& r) {
    return std::make_tuple(static_cast<int32_t>(r.type), r.sub_code);
}

std::string field_value_text(const ParsedMessage& m, int field) {
    return "field " + std::to_string(field) + " = " + std::to_string(m.number(field));
}

std::optional<std::string> check_number(const FieldRule& rule, const ParsedMessage& m, int field) {
    const int32_t value = m.number(field);
    if (rule.kind == FieldKind::Number16 && !std::in_range<int16_t>(value)) {
        return field_value_text(m, field) + " (" + rule.name + ") does not fit its 16-bit field";
    }
    if (rule.kind == FieldKind::Code) {
        if (rule.is_code(value)) return std::nullopt;
        return field_value_text(m, field) + " (" + rule.name + ") is not one of " + rule.codes;
    }
    if (rule.range.contains(value)) return std::nullopt;
    return field_value_text(m, field) + " (" + rule.name + "), outside " +
           std::to_string(rule.range.low) + ".." + std::to_string(rule.range.high);
}

const std::string& text_of(const ParsedMessage& m, int field) {
    static const std::string kNone;
    if (field == 19) return m.text_19 ? *m.text_19 : kNone;
    return field == 15 ? m.text_15 : m.text_14;
}

std::optional<std::string> check_text(const FieldRule& rule, const ParsedMessage& m, int field) {
    const std::string& value = text_of(m, field);
    const std::string where = "field " + std::to_string(field) + " (" + rule.name + ")";
    if (rule.kind == FieldKind::Exact) {
        if (value == rule.exact_1 || value == rule.exact_2) return std::nullopt;
        return where + " = \"" + value.substr(0, 40) + "\", not \"" + std::string(rule.exact_1) +
               "\"";
    }
    if (value.size() > rule.max_bytes) {
        return where + " holds " + std::to_string(value.size()) + " bytes, more than " +
               std::to_string(rule.max_bytes);
    }
    const auto control = std::find_if(value.begin(), value.end(), core::Is_Control_Byte);
    if (control != value.end()) {
        return where + " holds the control byte " +
               std::to_string(static_cast<unsigned char>(*control)) + " at " +
               std::to_string(control - value.begin() + 1);
    }
    if (rule.kind == FieldKind::File_Name) {
        if (!Is_Safe_Game_File_Name(value)) {
            return where + " = \"" + value.substr(0, 40) + "\", not a bare game file name";
        }
    }
    return std::nullopt;
}

}  // namespace

std::span<const MessageRow> Message_Table() {
    return kRows;
}

const MessageRow* Find_Row(int32_t type, int32_t sub_code) {
    const auto key = std::make_tuple(type, type == 0 ? sub_code : -1);
    const auto* it =
        std::lower_bound(std::begin(kRows), std::end(kRows), key,
                         [](const MessageRow& r, const auto& k) { return key_of(r) < k; });
    return it != std::end(kRows) && key_of(*it) == key ? it : nullptr;
}

std::string Row_Name(const MessageRow& row) {
    std::string id = std::to_string(static_cast<int>(row.type));
    if (row.sub_code >= 0) id += "/" + std::to_string(row.sub_code);
    return id + " " + row.name;
}

std::optional<std::string> Check_Fields(const MessageRow& row, const ParsedMessage& message) {
    std::optional<std::string> reason;
    if (message.bytes_after_last_field) {
        reason = "bytes after its last field";
    } else if (message.field_count > row.last_field) {
        reason = "field " + std::to_string(row.last_field + 1) + " is not one of its fields";
    }
    for (auto rule = row.fields.begin(); !reason && rule != row.fields.end(); ++rule) {
        for (int field = rule->first; !reason && field <= rule->last; ++field) {
            switch (rule->kind) {
                case FieldKind::Number16:
                case FieldKind::Number32:
                case FieldKind::Code:
                    reason = check_number(*rule, message, field);
                    break;
                default:
                    reason = check_text(*rule, message, field);
                    break;
            }
        }
    }
    if (!reason && row.whole) reason = row.whole(message);
    if (!reason) return std::nullopt;
    return Row_Name(row) + ": " + *reason;
}

std::optional<std::string> Check_Origin(const MessageRow& row, Origin origin, int game_mode) {
    if (origin.road == Origin::Road::Turn_File) {
        if (row.turn_file) return std::nullopt;
        return Row_Name(row) + ": a turn file does not carry it";
    }
    const uint8_t kind = origin.kind == core::kKindMessage      ? kKind5
                         : origin.kind == core::kKindJournalled ? kKind6
                                                                : 0;
    if ((row.kinds & kind) == 0) {
        return Row_Name(row) + ": sent with kind " + std::to_string(origin.kind) +
               ", not with its own";
    }
    if (game_mode == core::kModeHost && row.sender == Sender::Host) {
        return Row_Name(row) + ": only the host sends it, and this is the host";
    }
    if (game_mode == core::kModeClient && row.sender == Sender::Client) {
        return Row_Name(row) + ": only the client sends it, and this is the client";
    }
    return std::nullopt;
}

}  // namespace network
