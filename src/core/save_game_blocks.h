// The eleven blocks of a saved game, field by field. The writer and the reader run the same
// templates, so the two can never disagree on the order or the form of a field.
#pragma once

#include <cstdint>

#include "core/state.h"

namespace core::game_file {

// `Io` is FieldWriter (with a const state) or FieldReader; `State` is GameState or its const.
// Block 1's path and record counts are passed apart: the writer stores what it really writes,
// the reader checks them before they reach the state.
template <class Io, class State, class PathText, class Count32, class Count16>
void Block_1(Io& io, State& s, PathText& path, Count32& replay_count, Count16& raid_count) {
    io.trimmed(path);
    io.field(s.Current_Week);
    io.text(s.Game_Time);
    io.field(s.Events_CP);
    io.field(s.British_CP_Base);
    io.field(s.German_CP_Base);
    io.field(replay_count);
    io.field(raid_count);
    io.field(s.Game_Minute);
    io.field(s.Game_Hour);
    io.field(s.Game_Day);
    io.text(s.Game_Month);
    io.text(s.Sunrise_Time);
    io.text(s.Sunset_Time);
    io.field(s.Moon_Phase);
    io.field(s.High_Clouds);
    io.field(s.Low_Clouds);
    io.field(s.Illumination);
    io.text(s.Landing_Conditions);
    io.end_line();
}

// Pools and the campaign's loss statistics.
template <class Io, class State>
void Block_2(Io& io, State& s) {
    for (const int base_type : kSavedPoolOrder) {
        if (base_type == 0) {
            io.field(s.Flak_Replacements);
        } else {
            io.field(s.Replacement_Pool[base_type]);
        }
    }
    io.field(s.British_Sorties);
    io.field(s.British_Losses);
    io.field(s.British_Loss_Rate);
    io.field(s.German_Losses);
    io.field(s.Area_Destroyed);
    io.field(s.German_Losses_Today);
    io.field(s.British_Losses_Today);
    io.end_line();
}

// Research levels, the scrambled passwords and the research investments.
template <class Io, class State>
void Block_3(Io& io, State& s) {
    for (const int category : kSavedResearchOrder) io.field(s.Research_Level[category]);
    io.text(s.British_Password);
    io.text(s.German_Password);
    io.field(s.British_RD_Investment);
    io.field(s.German_RD_Investment);
    io.field(s.Target3_Acres);
    io.field(s.Target31_Acres);
    io.end_line();
}

template <class Io, class UnitRecord>
void Unit_Line(Io& io, UnitRecord& u) {
    io.text(u.Name);
    io.trimmed(u.Spare_Text);
    io.field(u.Side);
    io.field(u.Spare_B);
    io.field(u.Spare_A);
    io.field(u.In_Use);
    io.field(u.Morale);
    io.field(u.Experience);
    io.field(u.Readiness);
    for (int k : kGroups) io.field(u.AC_Type[k]);
    for (int k : kGroups) io.field(u.AC_Ready[k]);
    for (int k : kGroups) io.field(u.AC_In_Repair[k]);
    io.field(u.Airfield);
    io.field(u.Assigned_Mission);
    io.field(u.Total_Aircraft);
    io.field(u.Status);
    io.field(u.Arrival_Turn);
    io.field(u.Departure_Turn);
    io.field(u.Ace_Choice_1);
    io.field(u.Ace_Choice_2);
    io.field(u.AI_Airfield);
    io.field(u.Priority);
    io.field(u.Primary_Type);
    io.field(u.Aces);
    io.field(u.Total_Kills);
    io.field(u.Total_Losses);
    io.field(u.Total_Sorties);
    io.field(u.Insignia);
    io.end_line();
}

template <class Io, class TargetRecord>
void Target_Line(Io& io, TargetRecord& t) {
    io.text(t.Name);
    io.field(t.Kind);
    io.field(t.X);
    io.field(t.Y);
    for (int slot : kIndustrySlots) {
        io.field(t.Industries[slot].Industry_Type);
        io.field(t.Industries[slot].Initial_Value);
        io.field(t.Industries[slot].Current_Value);
    }
    io.field(t.Size_Acres);
    io.field(t.Intact_Acres);
    io.field(t.Radar_Range);
    io.field(t.Flak_Strength);
    io.field(t.Flak_Max);
    io.field(t.Status);
    io.field(t.Radar_Effectiveness);
    io.field(t.Based_Unit);
    io.field(t.Pulses_To_Target);
    io.end_line();
}

template <class Io, class MissionRecord>
void Mission_Line(Io& io, MissionRecord& m) {
    io.field(m.Activity);
    io.field(m.X);
    io.field(m.Y);
    io.field(m.Mission_Type);
    io.field(m.Spare_1);
    io.field(m.Takeoff_Pulse);
    io.field(m.Base_X);
    io.field(m.Base_Y);
    io.field(m.Target);
    io.field(m.Target_X);
    io.field(m.Target_Y);
    io.field(m.Waypoint1_X);
    io.field(m.Waypoint1_Y);
    io.field(m.Waypoint2_X);
    io.field(m.Waypoint2_Y);
    io.field(m.Waypoint3_X);
    io.field(m.Waypoint3_Y);
    io.field(m.Waypoint4_X);
    io.field(m.Waypoint4_Y);
    io.field(m.Waypoint5_X);
    io.field(m.Waypoint5_Y);
    io.field(m.Waypoint6_X);
    io.field(m.Waypoint6_Y);
    io.field(m.Speed);
    io.field(m.Dest_X);
    io.field(m.Dest_Y);
    io.field(m.Route_Leg);
    io.field(m.Aircraft);
    io.field(m.Spare_2);
    io.trimmed(m.Name);
    io.field(m.Order);
    io.field(m.Side);
    io.field(m.Spare_3);
    io.field(m.Gruppe);
    io.field(m.Fuel);
    io.field(m.Unit_Count);
    io.field(m.Spare_4);
    io.field(m.Attackers);
    io.field(m.Bomb_Damage);
    io.field(m.Identified);
    io.field(m.Heading);
    io.field(m.Plotted);
    io.field(m.Target_Mission);
    io.end_line();
}

template <class Io, class WeekRecord>
void Week_Line(Io& io, WeekRecord& w) {
    io.field(w.Illumination);
    io.field(w.Area_Destroyed);
    io.field(w.Sorties);
    io.field(w.British_Loss_Rate);
    io.field(w.Victory_Points);
    io.field(w.Night_Loss_Rate);
    for (int k : kWeekRaidTargets) io.field(w.Raid_Targets[k]);
    io.end_line();
}

template <class Io, class RaidRecord>
void Raid_Line(Io& io, RaidRecord& r) {
    io.field(r.Mission);
    io.field(r.Bomb_Damage);
    io.field(r.German_Damaged);
    io.field(r.German_Destroyed);
    io.field(r.British_Damaged);
    io.field(r.British_Destroyed);
    io.field(r.Week);
    io.field(r.Mission_Type);
    io.field(r.Aircraft);
    io.field(r.Target);
    io.end_line();
}

template <class Io, class Entry>
void Replay_Line(Io& io, Entry& entry) {
    io.text(entry);
    io.end_line();
}

// Command points, the scenario settings and modifiers, flak and the directive.
template <class Io, class State>
void Block_10(Io& io, State& s) {
    io.field(s.British_Command_Points);
    io.field(s.German_Command_Points);
    io.field(s.AI_Gruppe_Strategy);
    io.field(s.Other_Raid_Roll_Total);
    io.field(s.Other_Raid_Roll_Count);
    io.field(s.German_Attack_Bonus);
    io.field(s.RAF_NF_Attack_Base);
    io.field(s.Main_Force_Bombing_Modifier);
    io.field(s.British_Difficulty);
    io.field(s.German_Difficulty);
    io.field(s.German_Intercept_Modifier);
    io.field(s.British_Bombing_Modifier);
    io.field(s.German_Setup);
    io.field(s.He219_Availability);
    io.field(s.British_NF_Availability);
    io.field(s.Gruppe_Composition);
    io.field(s.Key_Target_Bonus);
    io.field(s.Flak_In_Transit);
    io.field(s.Flak_Reserves);
    io.field(s.Flak_Transit_Limit);
    io.field(s.Directive_Target);
    io.field(s.Required_Bombers);
    io.field(s.AcresF);
    io.field(s.Penalty_Points);
    io.field(s.AI_Fighter_Factor);
    io.field(s.Morale_Check_Result);
    io.field(s.Directive_Failed);
    io.field(s.Intel_Coup);
    io.field(s.NF_Ammo);
    io.end_line();
}

// Research points and reported levels; the command points again (these are the ones a load
// keeps, being read last).
template <class Io, class State>
void Block_11(Io& io, State& s) {
    for (int category : kResearchCategories) io.field(s.Research_Points[category]);
    for (int position : kReportedPositions) io.field(s.Reported_Level[position]);
    io.field(s.British_Command_Points);
    io.field(s.German_Command_Points);
    io.field(s.German_Bonus_Points);
    io.field(s.Main_Force_Roll_Total);
    io.field(s.Main_Force_Roll_Count);
    io.end_line();
}

// The game's identity, on a line of its own after block 11 when the game has one: a mark, then
// the identity. The texts are passed apart, as block 12's: the reader checks them.
template <class Io, class Text>
void Identity_Line(Io& io, Text& mark, Text& identity) {
    io.text(mark);
    io.text(identity);
    io.end_line();
}

// The week's event, on a line of its own after the identity's when the week has drawn one: a
// mark, then the event's number. The mark is passed apart: the reader checks it, and the number.
template <class Io, class Text, class Number>
void Event_Line(Io& io, Text& mark, Number& event) {
    io.text(mark);
    io.field(event);
    io.end_line();
}

// How many times the week's night was begun, on a line of its own after the event's when it was
// begun more than once: a mark, then the count. The mark is passed apart: the reader checks it,
// and the count.
template <class Io, class Text, class Number>
void Starts_Line(Io& io, Text& mark, Number& starts) {
    io.text(mark);
    io.field(starts);
    io.end_line();
}

// The last line of a file the game saves with its random generator: the format's mark and
// number, then the generator's state and increment, each as 16 hexadecimal digits. The texts and
// the number are passed apart: the writer forms them from the generator, the reader checks them.
template <class Io, class Text, class Number>
void Block_12(Io& io, Text& mark, Number& format, Text& state, Text& increment) {
    io.text(mark);
    io.field(format);
    io.text(state);
    io.text(increment);
    io.end_line();
}

}  // namespace core::game_file
