#include "core/game_messages.h"

#include <initializer_list>

#include "core/numbers.h"
#include "core/records.h"
#include "core/state.h"
#include "core/text.h"

namespace core {

namespace {

// The message text of `fields`, each ended by the separator.
std::string join(std::initializer_list<std::string_view> fields) {
    std::string text;
    for (std::string_view field : fields) {
        text += field;
        text += kFieldSeparator;
    }
    return text;
}

std::string code_field(MessageType type) {
    return Number_Text(static_cast<int16_t>(type));
}

std::string code_field(SessionCode session_code) {
    return Number_Text(static_cast<int16_t>(session_code));
}

// Messages that carry a text in field 14 write fields 3 to 13 as "0".
std::string with_text_in_field_14(MessageType type, std::string_view field_2,
                                  std::initializer_list<std::string_view> texts) {
    std::string text = join({code_field(type), field_2});
    for (int field = 3; field <= 13; ++field) text += join({"0"});
    for (std::string_view t : texts) text += join({t});
    return text;
}

// A free text of a message: one field, trimmed of blanks at both ends.
std::string trimmed_text(std::string_view text) {
    return Trim(Field_Text(text));
}

}  // namespace

ScenarioSettings Scenario_Settings_Of(const GameState& state) {
    return {state.German_Difficulty,         state.British_Difficulty,
            state.He219_Availability,        state.German_Setup,
            state.British_NF_Availability,   state.Gruppe_Composition,
            state.German_Intercept_Modifier, state.British_Bombing_Modifier};
}

std::string Leave_Game_Message() {
    return join({code_field(MessageType::Session), code_field(SessionCode::Leave_Game)});
}

std::string Settings_Accepted_Message() {
    return join({code_field(MessageType::Session), code_field(SessionCode::Settings_Accepted)});
}

std::string File_Begin_Message(std::string_view file_name) {
    return with_text_in_field_14(MessageType::File_Begin, "0", {trimmed_text(file_name)});
}

std::string File_Line_Message(std::string_view line) {
    return with_text_in_field_14(MessageType::File_Line, "0", {Field_Text(line)});
}

std::string File_Entry_Message(std::string_view entry) {
    std::string text = join({code_field(MessageType::File_Line)});
    for (int field = 2; field <= 18; ++field) text += join({"0"});
    return text + join({Without_Control_Bytes(entry)});
}

std::string File_End_Message() {
    return join({code_field(MessageType::File_End)});
}

std::string Load_Sent_Game_Message(int side) {
    return join({code_field(MessageType::Load_Sent_Game), Number_Text(side)});
}

std::string New_Campaign_Message(std::string_view identity) {
    return with_text_in_field_14(MessageType::New_Campaign, "0", {identity});
}

std::string Radio_Chat_Message(std::string_view text, std::string_view nick) {
    return with_text_in_field_14(MessageType::Radio_Chat, "1",
                                 {trimmed_text(text), trimmed_text(nick)});
}

std::string Ready_To_Play_Message(std::string_view nick) {
    return Radio_Chat_Message("Ready to Play...", nick);
}

std::string Lets_Play_Message(std::string_view nick) {
    return Radio_Chat_Message("Let's Play...", nick);
}

std::string Set_Side_Message(int side) {
    return join({code_field(MessageType::Set_Side), Number_Text(side)});
}

std::string Save_Copy_Message(std::string_view file_name) {
    return with_text_in_field_14(MessageType::File_Command, "2", {trimmed_text(file_name)});
}

std::string Scenario_Settings_Message(const ScenarioSettings& s) {
    return join({code_field(MessageType::Scenario_Settings), Str(s.German_Difficulty),
                 Str(s.British_Difficulty), Str(s.He219_Availability), Str(s.German_Setup),
                 Str(s.British_NF_Availability), Str(s.Gruppe_Composition),
                 Str(s.German_Intercept_Modifier), Str(s.British_Bombing_Modifier)});
}

std::string Video_Setting_Message(bool videos_on) {
    return join({code_field(MessageType::Video_Setting), videos_on ? "1" : "0"});
}

std::string Airfield_Assign_Message(int unit, int airfield) {
    return join({code_field(MessageType::Airfield_Assignment), "1", Str(unit), Str(airfield)});
}

std::string Airfield_Leave_Message(int unit) {
    return join({code_field(MessageType::Airfield_Assignment), "2", Str(unit)});
}

std::string Sound_Effect_Message(int id) {
    return join({code_field(MessageType::Sound_Effect), Str(id)});
}

std::string Weather_Message(int illumination, int high_clouds, int low_clouds, int moon_phase) {
    return join({code_field(MessageType::Weather), Str(illumination), Str(high_clouds),
                 Str(low_clouds), Str(moon_phase)});
}

std::string Clock_Pulse_Message() {
    return join({code_field(MessageType::Clock_Pulse)});
}

std::string Clock_Tick_Message(int tick) {
    return join({code_field(MessageType::Clock_Tick), Str(tick)});
}

std::string Speed_Change_Message(int interval_ms) {
    return join({code_field(MessageType::Speed_Change), Str(interval_ms)});
}

std::string Game_State_Change_Message(int state) {
    return join(
        {code_field(MessageType::Game_State_Change), Number_Text(static_cast<int16_t>(state))});
}

std::string Night_Over_Message() {
    return join({code_field(MessageType::Night_Over)});
}

std::string Fighter_Sortie_Message(int unit, float x, float y, int target_raid, int order) {
    return join({code_field(MessageType::Fighter_Sortie), Str(unit), Str(x), Str(y),
                 Str(target_raid), Str(unit), Number_Text(order)});
}

std::string Fighter_Move_Message(int unit, float x, float y) {
    return join({code_field(MessageType::Fighter_Move), Str(unit), Str(x), Str(y)});
}

std::string Mission_Position_Message(int slot, const Mission& m) {
    return join({code_field(MessageType::Mission_Position), Str(slot), Str(m.X), Str(m.Y),
                 Str(m.Dest_X), Str(m.Dest_Y), Str(m.Activity), Str(m.Plotted), Str(m.Side),
                 Str(m.Identified), Str(m.Attackers), Str(m.Mission_Type)});
}

std::string Mission_Icon_Message(int slot, const Mission& m) {
    return join({code_field(MessageType::Mission_Icon), Str(slot), Str(m.Side), Str(m.Attackers),
                 Str(m.Identified)});
}

std::string Position_With_Icon(std::string_view position, const Mission& mission) {
    std::optional<std::vector<std::string>> fields = Split_Message_Fields(position);
    // Fields 9, 10 and 11 of the position: side, identified flag, attackers.
    if (!fields || fields->size() != 12) return std::string(position);
    (*fields)[8] = Str(mission.Side);
    (*fields)[9] = Str(mission.Identified);
    (*fields)[10] = Str(mission.Attackers);
    std::string text;
    for (const std::string& field : *fields) text += join({field});
    return text;
}

std::string Mission_Strength_Message(int slot, int aircraft) {
    return join({code_field(MessageType::Mission_Strength), Str(slot), Str(aircraft)});
}

std::string Mission_Course_Message(int slot, const Mission& mission) {
    return join({code_field(MessageType::Mission_Course), Str(slot), Str(mission.Order),
                 Str(mission.Target_Mission), Str(mission.Speed), Str(mission.Fuel),
                 Str(mission.Heading), Str(mission.Route_Leg), Str(mission.Patrol_Time),
                 Str(mission.Turnaround), Str(mission.Pulses_Flown)});
}

std::string Pause_State_Message(int state) {
    return join({code_field(MessageType::Pause_State), Number_Text(static_cast<int16_t>(state))});
}

std::string Bombing_Marker_Message(int location) {
    return join({code_field(MessageType::Bombing_Marker), Str(location)});
}

std::string Bombing_Result_Message(int location, int intact_acres, int status, int raid,
                                   int damage) {
    return join({code_field(MessageType::Bombing_Result), Str(location), Str(intact_acres),
                 Str(status), Str(raid), Str(damage)});
}

std::string Combat_Report_Message(std::string_view text) {
    return join({code_field(MessageType::Game_Message), "0", Field_Text(text)});
}

std::string Side_Diary_Line_Message(int side, std::string_view text) {
    const std::string side_field = side == 0 ? std::string("0") : Str(side);
    return join({code_field(MessageType::Diary_Line), side_field, Field_Text(text)});
}

std::string Unit_Aircraft_Message(int unit, const Unit& record) {
    std::string text = join({code_field(MessageType::Unit_Aircraft), Str(unit)});
    for (int group : kGroups) {
        text += join({Str(record.AC_Ready[group]), Str(record.AC_In_Repair[group])});
    }
    return text;
}

std::string Unit_Night_Message(int unit, const Unit& record) {
    std::string text = join({code_field(MessageType::Unit_Night), Str(unit)});
    for (int group : kGroups) text += join({Str(record.AC_Damaged[group])});
    return text + join({Str(record.Night_Losses), Str(record.Night_Kills), Str(record.Attacks_Made),
                        Str(record.Assigned_Mission), Str(record.Area)});
}

std::string Unit_Record_Message(int unit, const Unit& record) {
    return join({code_field(MessageType::Unit_Record), Str(unit), Str(record.Experience),
                 Str(record.Morale), Str(record.Aces), Str(record.Total_Kills),
                 Str(record.Total_Losses), Str(record.Total_Sorties), Str(record.Total_Aircraft),
                 Str(record.Readiness), Str(record.Status)});
}

std::string Unit_Reset_Message(int unit) {
    return join({code_field(MessageType::Unit_Reset), Str(unit)});
}

std::string New_Ace_Message(int unit, int aces) {
    return join({code_field(MessageType::New_Ace), Str(unit), Str(aces)});
}

std::string Diary_Line_Message(std::string_view text) {
    return join({code_field(MessageType::Diary_Line), "0", Field_Text(text)});
}

std::string Unit_Withdrawal_Message(int unit, int week) {
    return join({code_field(MessageType::Unit_Withdrawal), Str(unit), Str(week)});
}

std::string Directive_Set_Message(int target, int bombers) {
    return join({code_field(MessageType::Directive_Set), Str(target), Str(bombers)});
}

std::string Intel_Coup_Message() {
    return join({code_field(MessageType::Intel_Coup_Event)});
}

std::string Week_Event_Message(int event) {
    return join({code_field(MessageType::Week_Event), Str(event)});
}

std::string Command_Points_Message(int side, int points) {
    return join({code_field(MessageType::Command_Points), Str(side), Str(points)});
}

std::string Gruppe_Strategy_Message(int strategy) {
    return join({code_field(MessageType::Gruppe_Strategy), Str(strategy)});
}

std::string British_CP_Message(int points) {
    return join({code_field(MessageType::British_CP), Str(points)});
}

std::string Research_Result_Message(int category, int level, int points) {
    return join(
        {code_field(MessageType::Research_Result), Number_Text(category), Str(level), Str(points)});
}

std::string Research_Investment_Message(int side, int points) {
    return join({code_field(MessageType::Research_Investment), Str(side), Str(points)});
}

std::string Daylight_Losses_Message(int unit, int percent_kept) {
    return join({code_field(MessageType::Daylight_Losses), Str(unit), Str(percent_kept)});
}

std::string Morale_Check_Message(int result) {
    return join({code_field(MessageType::Morale_Check), Str(result)});
}

std::string Directive_Check_Message(int failed) {
    return join({code_field(MessageType::Directive_Check), Str(failed)});
}

std::string Player_Quit_Message() {
    return join({code_field(MessageType::Player_Quit)});
}

std::string Night_Begins_Message() {
    return join({code_field(MessageType::Night_Begins)});
}

std::string Week_Summary_Message(const GameState& state, int night_sorties,
                                 int losses_before_recovery) {
    return join({code_field(MessageType::Week_Summary), Str(state.British_Sorties),
                 Str(state.British_Losses), Str(state.Area_Destroyed), Str(state.German_Losses),
                 Str(state.Current_Week), Str(night_sorties), Str(state.Victory_Points),
                 Str(state.Target3_Acres), Str(state.Target31_Acres),
                 Str(state.German_Losses_Today), Str(state.British_Losses_Today),
                 Str(losses_before_recovery), "T1", "T2", Str(state.AcresF),
                 Str(state.Penalty_Points)});
}

std::string Week_Stats_Tail_Message(int week, const Week_Stats& stats) {
    return join({code_field(MessageType::Week_Stats_Tail), Str(week), Str(stats.Raid_Targets[1]),
                 Str(stats.Raid_Targets[2]), Str(stats.Raid_Targets[3])});
}

std::string Raid_Result_Record_Message(int record, const Raid_Result& result) {
    return join({code_field(MessageType::Raid_Result_Record), Str(record), Str(result.Mission),
                 Str(result.Aircraft), Str(result.Mission_Type), Str(result.Target),
                 Str(result.Bomb_Damage), Str(result.German_Damaged), Str(result.German_Destroyed),
                 Str(result.British_Damaged), Str(result.British_Destroyed)});
}

std::string Raid_Roll_Totals_Message(const GameState& state) {
    return join({code_field(MessageType::Raid_Roll_Totals), Str(state.Main_Force_Roll_Count),
                 Str(state.Main_Force_Roll_Total), Str(state.Other_Raid_Roll_Count),
                 Str(state.Other_Raid_Roll_Total)});
}

std::string Run_New_Turn_Message() {
    return join({code_field(MessageType::Run_New_Turn)});
}

std::string Session_Message(SessionCode session_code) {
    return join({code_field(MessageType::Session), code_field(session_code)});
}

std::string Mission_Type_Message(int slot, int type, std::string_view name) {
    std::string text = join({code_field(MessageType::Mission_Type), Str(slot), Str(type)});
    for (int field = 4; field <= 13; ++field) text += join({"0"});
    return text + join({trimmed_text(name)});
}

std::string Mission_Target_Message(int slot, int target) {
    return join({code_field(MessageType::Mission_Target), Str(slot), Str(target)});
}

std::string Mission_Takeoff_Message(int slot, int pulse) {
    return join({code_field(MessageType::Mission_Takeoff), Str(slot), Str(0), Str(0), Str(pulse)});
}

std::string Route_Point_Message(int slot, int code_of_point, float x, float y) {
    return join(
        {code_field(MessageType::Route_Point), Str(code_of_point), Str(x), Str(y), Str(slot)});
}

std::string Unit_Assigned_Message(int slot, int unit, bool add_all) {
    if (add_all)
        return join({code_field(MessageType::Unit_Assigned), Str(slot), "0", "0", Str(unit)});
    return join({code_field(MessageType::Unit_Assigned), Str(slot), Str(0), Str(0), Str(unit)});
}

std::string Unit_Removed_Message(int slot, int unit) {
    return join({code_field(MessageType::Unit_Removed), Str(slot), Str(0), Str(0), Str(unit)});
}

std::string Mission_Cancelled_Message(int slot) {
    return join({code_field(MessageType::Mission_Cancelled), Str(slot)});
}

std::string Planning_Button_Message() {
    return join({code_field(MessageType::Planning_Button)});
}

std::string Intercept_Order_Message(int unit, int raid) {
    return join({code_field(MessageType::Intercept_Order), Str(unit), "0", "0", Str(raid)});
}

std::string Video_Clip_Message(int clip, int side, int subject) {
    return join({code_field(MessageType::Video_Clip), Str(clip), Str(side), "0", Str(subject)});
}

std::string Unit_Status_Message(int unit, int status) {
    return join({code_field(MessageType::Unit_Status), Str(unit), Str(status)});
}

std::string Unit_Equipment_Message(const Equipment_Change& change, Equipment_Sender sender) {
    const bool computer = sender != Equipment_Sender::Order_Panel;
    const bool british_group = computer && kBritishUnits.contains(change.unit);
    const bool delivery = sender == Equipment_Sender::Computer_Delivery;
    const std::string group = british_group ? "1" : Str(change.group);
    const std::string new_type = delivery ? "0" : Str(change.new_type);
    const std::string returned = delivery ? "0" : Str(change.returned_base);
    const std::string count = computer ? Str(change.count) : "1";
    return join({code_field(MessageType::Unit_Equipment), Str(change.unit), group, new_type,
                 Str(change.paying_base), Str(change.experience), Str(change.morale), returned,
                 count});
}

std::string Flak_Added_Message(int city) {
    return join({code_field(MessageType::Flak_Added), Str(city)});
}

std::string Flak_Removed_Message(int city) {
    return join({code_field(MessageType::Flak_Removed), Str(city)});
}

std::string Unit_Refit_Message(int unit) {
    return join({code_field(MessageType::Unit_Refit), Str(unit)});
}

std::string Airfield_Repair_Message(int airfield, int status) {
    return join({code_field(MessageType::Airfield_Repair), Str(airfield), Str(status)});
}

std::optional<std::vector<std::string>> Split_Message_Fields(std::string_view message) {
    if (message.empty() || message.back() != kFieldSeparator) return std::nullopt;
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (start < message.size()) {
        const std::size_t end = message.find(kFieldSeparator, start);
        fields.emplace_back(message.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

std::string Return_To_Base_Message(int unit) {
    return join({code_field(MessageType::Return_To_Base), Str(unit)});
}

}  // namespace core
