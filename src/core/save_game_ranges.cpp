#include "core/save_game_ranges.h"

#include <cmath>
#include <string>

#include "core/numbers.h"
#include "core/projection.h"
#include "core/state.h"

namespace core {

namespace {

namespace ranges = saved_range;

// Holds the first value out of range and where the file keeps it.
class RangeCheck {
public:
    void at(int block, int record) {
        m_block = block;
        m_record = record;
    }

    void whole(const char* field, int value, FieldRange range) {
        whole(field, value, range.low, range.high);
    }
    void whole(const char* field, int value, int low, int high) {
        if (failure || (value >= low && value <= high)) return;
        fail(std::string(field) + " = " + std::to_string(value) + ", outside " +
             std::to_string(low) + ".." + std::to_string(high));
    }
    template <class Array>
    void each(const char* field, const Array& values, FieldRange range) {
        for (int k = Array::first(); k <= Array::last(); ++k) {
            if (range.contains(values[k])) continue;
            whole((std::string(field) + "(" + std::to_string(k) + ")").c_str(), values[k], range);
        }
    }
    void real(const char* field, float value, RealRange range) {
        real(field, value, range.low, range.high);
    }
    void real(const char* field, float value, double low, double high) {
        const double v = value;
        if (failure || (std::isfinite(v) && v >= low && v <= high)) return;
        fail(std::string(field) + " = " + Number_Text(value) + ", outside " + Number_Text(low) +
             ".." + Number_Text(high));
    }
    void map_point(const char* x_field, float x, const char* y_field, float y) {
        real(x_field, x, ranges::kMapX);
        real(y_field, y, ranges::kMapY);
    }

    std::optional<GameFileFailure> failure;

private:
    void fail(std::string field) { failure = GameFileFailure{m_block, m_record, std::move(field)}; }

    int m_block = 0;
    int m_record = 0;
};

void check_clock_and_weather(RangeCheck& c, const GameState& s) {
    c.at(1, 0);
    c.whole("Current_Week", s.Current_Week, ranges::kWeek);
    c.whole("Game_Minute", s.Game_Minute, 0, 59);
    c.whole("Game_Hour", s.Game_Hour, 0, 24);
    c.whole("Game_Day", s.Game_Day, 0, 31);
    c.whole("Moon_Phase", s.Moon_Phase, ranges::kMoonPhase);
    c.whole("High_Clouds", s.High_Clouds, ranges::kCloud);
    c.whole("Low_Clouds", s.Low_Clouds, ranges::kCloud);
    c.whole("Illumination", s.Illumination, ranges::kPercent);
    c.at(2, 0);
    c.real("British_Loss_Rate", s.British_Loss_Rate, ranges::kPercent.low, ranges::kPercent.high);
    c.at(3, 0);
    c.each("Research_Level", s.Research_Level, ranges::kResearchLevel);
}

void check_unit(RangeCheck& c, const Unit& u) {
    c.whole("Unit.Side", u.Side, ranges::kSide);
    c.whole("Unit.Morale", u.Morale, ranges::kPercent);
    c.whole("Unit.Experience", u.Experience, ranges::kPercent);
    c.whole("Unit.Readiness", u.Readiness, ranges::kPercent);
    c.each("Unit.AC_Type", u.AC_Type, ranges::kAircraftType);
    c.each("Unit.AC_Ready", u.AC_Ready, ranges::kGroupAircraft);
    c.each("Unit.AC_In_Repair", u.AC_In_Repair, ranges::kGroupAircraft);
    c.whole("Unit.Airfield", u.Airfield, ranges::kLocation);
    c.whole("Unit.Assigned_Mission", u.Assigned_Mission, ranges::kMissionSlot);
    c.whole("Unit.Total_Aircraft", u.Total_Aircraft, ranges::kUnitAircraft);
    c.whole("Unit.Status", u.Status, ranges::kUnitStatus);
    c.whole("Unit.AI_Airfield", u.AI_Airfield, ranges::kLocation);
    c.whole("Unit.Primary_Type", u.Primary_Type, ranges::kBaseType);
    c.real("Unit.Total_Losses", u.Total_Losses, ranges::kUnitLosses.low, ranges::kUnitLosses.high);
}

void check_location(RangeCheck& c, const Target& t) {
    c.whole("Target.Kind", t.Kind, ranges::kTargetKind);
    c.real("Target.X", t.X, ranges::kMapX);
    c.real("Target.Y", t.Y, ranges::kMapY);
    for (int slot = 1; slot <= 8; ++slot) {
        const int type = t.Industries[slot].Industry_Type;
        if (ranges::kIndustryType.contains(type)) continue;
        c.whole(("Target.Industries(" + std::to_string(slot) + ").Industry_Type").c_str(), type,
                ranges::kIndustryType);
    }
    c.whole("Target.Size_Acres", t.Size_Acres, ranges::kAcres);
    c.whole("Target.Intact_Acres", t.Intact_Acres, ranges::kAcres);
    c.whole("Target.Status", t.Status, ranges::kPercent);
    c.whole("Target.Based_Unit", t.Based_Unit, ranges::kUnit);
}

void check_mission(RangeCheck& c, const Mission& m) {
    c.whole("Mission.Activity", m.Activity, ranges::kActivity);
    c.map_point("Mission.X", m.X, "Mission.Y", m.Y);
    c.whole("Mission.Order", m.Order, ranges::kOrder);
    c.whole("Mission.Mission_Type", m.Mission_Type, ranges::kMissionType);
    c.whole("Mission.Takeoff_Pulse", m.Takeoff_Pulse, ranges::kPulse);
    c.map_point("Mission.Base_X", m.Base_X, "Mission.Base_Y", m.Base_Y);
    c.whole("Mission.Target", m.Target, ranges::kLocation);
    c.map_point("Mission.Target_X", m.Target_X, "Mission.Target_Y", m.Target_Y);
    c.map_point("Mission.Waypoint1_X", m.Waypoint1_X, "Mission.Waypoint1_Y", m.Waypoint1_Y);
    c.map_point("Mission.Waypoint2_X", m.Waypoint2_X, "Mission.Waypoint2_Y", m.Waypoint2_Y);
    c.map_point("Mission.Waypoint3_X", m.Waypoint3_X, "Mission.Waypoint3_Y", m.Waypoint3_Y);
    c.map_point("Mission.Waypoint4_X", m.Waypoint4_X, "Mission.Waypoint4_Y", m.Waypoint4_Y);
    c.map_point("Mission.Waypoint5_X", m.Waypoint5_X, "Mission.Waypoint5_Y", m.Waypoint5_Y);
    c.map_point("Mission.Waypoint6_X", m.Waypoint6_X, "Mission.Waypoint6_Y", m.Waypoint6_Y);
    c.map_point("Mission.Dest_X", m.Dest_X, "Mission.Dest_Y", m.Dest_Y);
    c.whole("Mission.Route_Leg", m.Route_Leg, ranges::kRouteLeg);
    c.whole("Mission.Side", m.Side, ranges::kSide);
    c.whole("Mission.Target_Mission", m.Target_Mission, ranges::kMissionSlot);
    c.whole("Mission.Gruppe", m.Gruppe, ranges::kUnit);
    c.whole("Mission.Unit_Count", m.Unit_Count, ranges::kSquadronsOnARaid);
    c.whole("Mission.Heading", m.Heading, ranges::kHeading);
}

void check_week(RangeCheck& c, const Week_Stats& w) {
    c.whole("Week_Stats.Illumination", w.Illumination, ranges::kPercent);
    c.real("Week_Stats.British_Loss_Rate", w.British_Loss_Rate, ranges::kPercent.low,
           ranges::kPercent.high);
    c.real("Week_Stats.Night_Loss_Rate", w.Night_Loss_Rate, ranges::kPercent.low,
           ranges::kPercent.high);
    c.each("Week_Stats.Raid_Targets", w.Raid_Targets, ranges::kLocation);
}

void check_raid(RangeCheck& c, const Raid_Result& r) {
    c.whole("Raid_Result.Mission", r.Mission, ranges::kMissionSlot);
    c.whole("Raid_Result.Week", r.Week, ranges::kWeek);
    c.whole("Raid_Result.Mission_Type", r.Mission_Type, ranges::kMissionType);
    c.whole("Raid_Result.Target", r.Target, ranges::kLocation);
}

void check_settings(RangeCheck& c, const GameState& s) {
    c.at(10, 0);
    c.whole("AI_Gruppe_Strategy", s.AI_Gruppe_Strategy, ranges::kGruppeStrategy);
    c.whole("German_Attack_Bonus", s.German_Attack_Bonus, ranges::kModifier);
    c.whole("RAF_NF_Attack_Base", s.RAF_NF_Attack_Base, ranges::kModifier);
    c.whole("Main_Force_Bombing_Modifier", s.Main_Force_Bombing_Modifier, ranges::kModifier);
    c.whole("British_Difficulty", s.British_Difficulty, ranges::kDifficulty);
    c.whole("German_Difficulty", s.German_Difficulty, ranges::kDifficulty);
    c.whole("German_Intercept_Modifier", s.German_Intercept_Modifier, ranges::kModifier);
    c.whole("British_Bombing_Modifier", s.British_Bombing_Modifier, ranges::kModifier);
    c.whole("German_Setup", s.German_Setup, ranges::kThreeWayCode);
    c.whole("He219_Availability", s.He219_Availability, ranges::kThreeWayCode);
    c.whole("British_NF_Availability", s.British_NF_Availability, ranges::kThreeWayCode);
    c.whole("Gruppe_Composition", s.Gruppe_Composition, ranges::kComposition);
    c.whole("Key_Target_Bonus", s.Key_Target_Bonus, ranges::kModifier);
    c.whole("Directive_Target", s.Directive_Target, ranges::kLocation);
    c.whole("AI_Fighter_Factor", s.AI_Fighter_Factor, ranges::kModifier);
    c.whole("Morale_Check_Result", s.Morale_Check_Result, ranges::kMoraleCheck);
    c.at(11, 0);
    c.each("Reported_Level", s.Reported_Level, ranges::kResearchLevel);
}

}  // namespace

std::optional<GameFileFailure> Check_Game_Ranges(const GameState& s) {
    RangeCheck c;
    check_clock_and_weather(c, s);
    for (int u : kUnits) {
        c.at(4, u);
        check_unit(c, s.Units[u]);
    }
    for (int t : kLocations) {
        c.at(5, t);
        check_location(c, s.Targets[t]);
    }
    for (int m : kMissionSlots) {
        c.at(6, m);
        check_mission(c, s.Missions[m]);
    }
    for (int w : kCampaignWeeks) {
        c.at(7, w);
        check_week(c, s.Campaign_Weeks[w]);
    }
    for (std::size_t r = 1; r < s.Raid_Results.size(); ++r) {
        c.at(8, static_cast<int>(r));
        check_raid(c, s.Raid_Results[r]);
    }
    check_settings(c, s);
    return c.failure;
}

}  // namespace core
