// Every message the game builds from the values of a game: each builder called for every record
// and code it is called with, for the tests that read or apply them all.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "core/game_messages.h"
#include "core/save_game_text.h"
#include "core/sound_effects.h"
#include "core/state.h"
#include "core/video_clips.h"
#include "network/message_table.h"

namespace network {

// Every message the builders make of `s`, for every record and code they are called with.
inline std::vector<std::string> Every_Built_Message(const core::GameState& s) {
    using namespace core;
    std::vector<std::string> out;
    const auto add = [&out](std::string text) { out.push_back(std::move(text)); };

    for (const MessageRow& row : Message_Table()) {
        if (row.type == MessageType::Session) add(Session_Message(SessionCode(row.sub_code)));
    }
    add(Leave_Game_Message());
    add(Settings_Accepted_Message());
    add(File_Begin_Message("Week 9.btl"));
    std::istringstream file(Game_File_Text(s, "C:\\Games\\Week 9.btl"));
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        add(File_Line_Message(line));
    }
    for (int32_t e = 1; e <= s.Replay_Count; ++e) {
        add(File_Entry_Message(s.Replay_List[static_cast<std::size_t>(e)]));
    }
    add(File_End_Message());
    for (int side : {kBritish, kGerman}) {
        add(Load_Sent_Game_Message(side));
        add(Set_Side_Message(side));
    }
    add(New_Campaign_Message("0123456789abcdef"));
    add(Radio_Chat_Message("Bombers over Kassel", "Hptm. M\xFCller"));
    add(Ready_To_Play_Message("Pilot Officer"));
    add(Lets_Play_Message("Hauptmann"));
    add(Save_Copy_Message("Week 9.btl"));
    add(Scenario_Settings_Message(Scenario_Settings_Of(s)));
    add(Video_Setting_Message(true));
    add(Video_Setting_Message(false));
    for (int state : {0, 1, 2}) add(Pause_State_Message(state));
    for (int unit : kGermanUnits) {
        if (s.Units[unit].Airfield > 0) add(Airfield_Assign_Message(unit, s.Units[unit].Airfield));
        add(Airfield_Leave_Message(unit));
    }
    for (int id = 0; id <= 200; ++id) {
        if (Is_Sound_Id(id)) add(Sound_Effect_Message(id));
    }
    add(Weather_Message(s.Illumination, s.High_Clouds, s.Low_Clouds, s.Moon_Phase));
    add(Clock_Pulse_Message());
    for (int tick = 1; tick <= 8; ++tick) add(Clock_Tick_Message(tick));
    for (int interval : {0, 100, 200, 1000}) add(Speed_Change_Message(interval));
    for (int state : {kStatePlanning, kStatePulse, kStateNightRunning}) {
        add(Game_State_Change_Message(state));
    }
    add(Night_Over_Message());
    for (int slot : kMissionSlots) {
        const Mission& m = s.Missions[slot];
        add(Mission_Position_Message(slot, m));
        add(Mission_Icon_Message(slot, m));
        add(Mission_Strength_Message(slot, m.Aircraft));
        add(Mission_Course_Message(slot, m));
    }
    for (int unit : kGermanUnits) {
        const Mission& m = s.Missions[unit];
        add(Fighter_Sortie_Message(unit, m.Dest_X, m.Dest_Y, m.Target_Mission, kOrderIntercept));
        add(Fighter_Sortie_Message(unit, m.Dest_X, m.Dest_Y, 0, kOrderPatrol));
        add(Fighter_Move_Message(unit, m.Dest_X, m.Dest_Y));
        add(Intercept_Order_Message(unit, 31));
        add(Return_To_Base_Message(unit));
    }
    for (int slot : kBritishRaids) {
        const Mission& m = s.Missions[slot];
        add(Mission_Type_Message(slot, m.Mission_Type, m.Name));
        if (m.Target > 0) add(Mission_Target_Message(slot, m.Target));
        add(Mission_Takeoff_Message(slot, m.Takeoff_Pulse));
        add(Route_Point_Message(slot, 10, m.Waypoint1_X, m.Waypoint1_Y));
        add(Route_Point_Message(slot, 15, m.Waypoint6_X, m.Waypoint6_Y));
        add(Mission_Cancelled_Message(slot));
        add(Unit_Assigned_Message(slot, 31));
        add(Unit_Assigned_Message(slot, 200, true));
        add(Unit_Removed_Message(slot, 31));
    }
    for (int location : kLocations) {
        const Target& t = s.Targets[location];
        add(Bombing_Marker_Message(location));
        add(Bombing_Result_Message(location, t.Intact_Acres, t.Status, 31, 12));
        add(Flak_Added_Message(location));
        add(Flak_Removed_Message(location));
        add(Airfield_Repair_Message(location, t.Status));
    }
    add(Combat_Report_Message("All air units have landed!"));
    add(Diary_Line_Message(" Attack fails!"));
    for (int side : {0, kBritish, kGerman}) add(Side_Diary_Line_Message(side, "Sqn lost"));
    for (int unit : kUnits) {
        const Unit& u = s.Units[unit];
        add(Unit_Aircraft_Message(unit, u));
        add(Unit_Night_Message(unit, u));
        add(Unit_Record_Message(unit, u));
        add(Unit_Reset_Message(unit));
        add(New_Ace_Message(unit, u.Aces));
        add(Unit_Refit_Message(unit));
        add(Unit_Status_Message(unit, u.Status));
        add(Daylight_Losses_Message(unit, 75));
        add(Unit_Withdrawal_Message(unit, s.Current_Week - 1));
        for (auto sender : {Equipment_Sender::Order_Panel, Equipment_Sender::Computer_Upgrade,
                            Equipment_Sender::Computer_Delivery}) {
            Equipment_Change change;
            change.unit = unit;
            change.group = 2;
            change.new_type = u.AC_Type[2];
            change.paying_base = u.Primary_Type;
            change.experience = u.Experience;
            change.morale = u.Morale;
            change.returned_base = u.Primary_Type;
            change.count = 4;
            add(Unit_Equipment_Message(change, sender));
        }
    }
    add(Directive_Set_Message(s.Directive_Target, s.Required_Bombers));
    add(Intel_Coup_Message());
    add(British_CP_Message(s.British_Command_Points));
    for (int side : {kBritish, kGerman}) add(Command_Points_Message(side, 7));
    for (int strategy : {1, 2}) add(Gruppe_Strategy_Message(strategy));
    for (int side : {kBritish, kGerman}) {
        add(Research_Investment_Message(
            side, side == kBritish ? s.British_RD_Investment : s.German_RD_Investment));
    }
    for (int event : kWeekEvents) add(Week_Event_Message(event));
    for (int category : kResearchCategories) {
        add(Research_Result_Message(category, s.Research_Level[category],
                                    s.Research_Points[category]));
    }
    for (int result : {0, 1, 2, 3}) add(Morale_Check_Message(result));
    for (int failed : {0, 1}) add(Directive_Check_Message(failed));
    add(Player_Quit_Message());
    add(Night_Begins_Message());
    add(Week_Summary_Message(s, 400, 31));
    for (int week : kCampaignWeeks) add(Week_Stats_Tail_Message(week, s.Campaign_Weeks[week]));
    for (int r = 1; r <= s.Raid_Result_Count; ++r) {
        add(Raid_Result_Record_Message(r, s.Raid_Results[static_cast<std::size_t>(r)]));
    }
    add(Raid_Roll_Totals_Message(s));
    add(Run_New_Turn_Message());
    add(Planning_Button_Message());
    for (const Video_Clip& clip : kVideoClips) {
        for (int side : {0, kBritish, kGerman}) add(Video_Clip_Message(clip.id, side, 31));
    }
    return out;
}

}  // namespace network
