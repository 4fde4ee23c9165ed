#include "core/save_game_ranges.h"

#include <cmath>
#include <string>

#include "core/numbers.h"
#include "core/projection.h"
#include "core/state.h"

namespace core {

namespace {

// Index ranges of the record arrays and the codes, as the records give them; 0 is "none"
// wherever a field may name no record.
constexpr int kLastUnit = kUnits.last;
constexpr int kLastLocation = kLocations.last;
constexpr int kLastSlot = kMissionSlots.last;
constexpr int kLastAircraftType = kAircraftTypeCodes.last;
constexpr int kLastBaseType = kBaseTypes.last;
constexpr int kLastWeek = kCampaignWeeks.last;
constexpr int kLastPulse = 96;
constexpr int kLastRouteLeg = 8;
constexpr int kLastActivity = 45;
constexpr int kLastMissionType = 16;
constexpr int kLastOrder = 3;
constexpr int kLastSide = 2;
constexpr int kLastUnitStatus = 6;
constexpr int kLastTargetKind = 4;
constexpr int kLastIndustryType = 13;
constexpr int kLastCloudCode = 4;
constexpr int kLastMoonPhase = 4;
constexpr int kLastResearchLevel = 99;
// British squadrons 31..200 are all a raid can carry.
constexpr int kMostSquadronsOnARaid = 170;
// The settings window's lists: five difficulties, three availabilities and set-ups, two
// compositions; the computer's re-equipment strategy is 0 (not drawn yet), 1 or 2.
constexpr int kLastDifficulty = 4;
constexpr int kLastThreeWayCode = 2;
constexpr int kLastComposition = 1;
constexpr int kLastMoraleCheck = 3;
// A flight may stray off the map picture (while lost, or on the western strips), but not
// further than the picture's own size beyond any edge.
constexpr double kMapLowX = -kMapWidth, kMapHighX = 2.0 * kMapWidth;
constexpr double kMapLowY = -kMapHeight, kMapHighY = 2.0 * kMapHeight;

// Holds the first value out of range and where the file keeps it.
class RangeCheck {
public:
    void at(int block, int record) {
        m_block = block;
        m_record = record;
    }

    void whole(const char* field, int value, int low, int high) {
        if (failure || (value >= low && value <= high)) return;
        fail(std::string(field) + " = " + std::to_string(value) + ", outside " +
             std::to_string(low) + ".." + std::to_string(high));
    }
    template <class Array>
    void each(const char* field, const Array& values, int low, int high) {
        for (int k = Array::first(); k <= Array::last(); ++k) {
            if (values[k] >= low && values[k] <= high) continue;
            whole((std::string(field) + "(" + std::to_string(k) + ")").c_str(), values[k], low,
                  high);
        }
    }
    void real(const char* field, float value, double low, double high) {
        const double v = value;
        if (failure || (std::isfinite(v) && v >= low && v <= high)) return;
        fail(std::string(field) + " = " + Number_Text(value) + ", outside " + Number_Text(low) +
             ".." + Number_Text(high));
    }
    void map_point(const char* x_field, float x, const char* y_field, float y) {
        real(x_field, x, kMapLowX, kMapHighX);
        real(y_field, y, kMapLowY, kMapHighY);
    }

    std::optional<GameFileFailure> failure;

private:
    void fail(std::string field) { failure = GameFileFailure{m_block, m_record, std::move(field)}; }

    int m_block = 0;
    int m_record = 0;
};

void check_clock_and_weather(RangeCheck& c, const GameState& s) {
    c.at(1, 0);
    c.whole("Current_Week", s.Current_Week, 0, kLastWeek);
    c.whole("Game_Minute", s.Game_Minute, 0, 59);
    c.whole("Game_Hour", s.Game_Hour, 0, 24);
    c.whole("Game_Day", s.Game_Day, 0, 31);
    c.whole("Moon_Phase", s.Moon_Phase, 0, kLastMoonPhase);
    c.whole("High_Clouds", s.High_Clouds, 0, kLastCloudCode);
    c.whole("Low_Clouds", s.Low_Clouds, 0, kLastCloudCode);
    c.whole("Illumination", s.Illumination, 0, 100);
    c.at(2, 0);
    c.real("British_Loss_Rate", s.British_Loss_Rate, 0, 100);
    c.at(3, 0);
    c.each("Research_Level", s.Research_Level, 0, kLastResearchLevel);
}

void check_unit(RangeCheck& c, const Unit& u) {
    c.whole("Unit.Side", u.Side, 0, kLastSide);
    c.whole("Unit.Morale", u.Morale, 0, 100);
    c.whole("Unit.Experience", u.Experience, 0, 100);
    c.whole("Unit.Readiness", u.Readiness, 0, 100);
    c.each("Unit.AC_Type", u.AC_Type, 0, kLastAircraftType);
    c.each("Unit.AC_Ready", u.AC_Ready, 0, kGroupAircraftLimit);
    c.each("Unit.AC_In_Repair", u.AC_In_Repair, 0, kGroupAircraftLimit);
    c.whole("Unit.Airfield", u.Airfield, 0, kLastLocation);
    c.whole("Unit.Assigned_Mission", u.Assigned_Mission, 0, kLastSlot);
    c.whole("Unit.Total_Aircraft", u.Total_Aircraft, 0, 8 * kGroupAircraftLimit);
    c.whole("Unit.Status", u.Status, 0, kLastUnitStatus);
    c.whole("Unit.AI_Airfield", u.AI_Airfield, 0, kLastLocation);
    c.whole("Unit.Primary_Type", u.Primary_Type, 0, kLastBaseType);
    c.real("Unit.Total_Losses", u.Total_Losses, 0, 32767);
}

void check_location(RangeCheck& c, const Target& t) {
    c.whole("Target.Kind", t.Kind, 0, kLastTargetKind);
    c.real("Target.X", t.X, kMapLowX, kMapHighX);
    c.real("Target.Y", t.Y, kMapLowY, kMapHighY);
    for (int slot = 1; slot <= 8; ++slot) {
        const int type = t.Industries[slot].Industry_Type;
        if (type >= 0 && type <= kLastIndustryType) continue;
        c.whole(("Target.Industries(" + std::to_string(slot) + ").Industry_Type").c_str(), type, 0,
                kLastIndustryType);
    }
    c.whole("Target.Size_Acres", t.Size_Acres, 0, INT16_MAX);
    c.whole("Target.Intact_Acres", t.Intact_Acres, 0, INT16_MAX);
    c.whole("Target.Status", t.Status, 0, 100);
    c.whole("Target.Based_Unit", t.Based_Unit, 0, kLastUnit);
}

void check_mission(RangeCheck& c, const Mission& m) {
    c.whole("Mission.Activity", m.Activity, 0, kLastActivity);
    c.map_point("Mission.X", m.X, "Mission.Y", m.Y);
    c.whole("Mission.Order", m.Order, 0, kLastOrder);
    c.whole("Mission.Mission_Type", m.Mission_Type, 0, kLastMissionType);
    c.whole("Mission.Takeoff_Pulse", m.Takeoff_Pulse, 0, kLastPulse);
    c.map_point("Mission.Base_X", m.Base_X, "Mission.Base_Y", m.Base_Y);
    c.whole("Mission.Target", m.Target, 0, kLastLocation);
    c.map_point("Mission.Target_X", m.Target_X, "Mission.Target_Y", m.Target_Y);
    c.map_point("Mission.Waypoint1_X", m.Waypoint1_X, "Mission.Waypoint1_Y", m.Waypoint1_Y);
    c.map_point("Mission.Waypoint2_X", m.Waypoint2_X, "Mission.Waypoint2_Y", m.Waypoint2_Y);
    c.map_point("Mission.Waypoint3_X", m.Waypoint3_X, "Mission.Waypoint3_Y", m.Waypoint3_Y);
    c.map_point("Mission.Waypoint4_X", m.Waypoint4_X, "Mission.Waypoint4_Y", m.Waypoint4_Y);
    c.map_point("Mission.Waypoint5_X", m.Waypoint5_X, "Mission.Waypoint5_Y", m.Waypoint5_Y);
    c.map_point("Mission.Waypoint6_X", m.Waypoint6_X, "Mission.Waypoint6_Y", m.Waypoint6_Y);
    c.map_point("Mission.Dest_X", m.Dest_X, "Mission.Dest_Y", m.Dest_Y);
    c.whole("Mission.Route_Leg", m.Route_Leg, 0, kLastRouteLeg);
    c.whole("Mission.Side", m.Side, 0, kLastSide);
    c.whole("Mission.Target_Mission", m.Target_Mission, 0, kLastSlot);
    c.whole("Mission.Gruppe", m.Gruppe, 0, kLastUnit);
    c.whole("Mission.Unit_Count", m.Unit_Count, 0, kMostSquadronsOnARaid);
    c.whole("Mission.Heading", m.Heading, 0, 359);
}

void check_week(RangeCheck& c, const Week_Stats& w) {
    c.whole("Week_Stats.Illumination", w.Illumination, 0, 100);
    c.real("Week_Stats.British_Loss_Rate", w.British_Loss_Rate, 0, 100);
    c.real("Week_Stats.Night_Loss_Rate", w.Night_Loss_Rate, 0, 100);
    c.each("Week_Stats.Raid_Targets", w.Raid_Targets, 0, kLastLocation);
}

void check_raid(RangeCheck& c, const Raid_Result& r) {
    c.whole("Raid_Result.Mission", r.Mission, 0, kLastSlot);
    c.whole("Raid_Result.Week", r.Week, 0, kLastWeek);
    c.whole("Raid_Result.Mission_Type", r.Mission_Type, 0, kLastMissionType);
    c.whole("Raid_Result.Target", r.Target, 0, kLastLocation);
}

void check_settings(RangeCheck& c, const GameState& s) {
    c.at(10, 0);
    c.whole("AI_Gruppe_Strategy", s.AI_Gruppe_Strategy, 0, 2);
    c.whole("German_Attack_Bonus", s.German_Attack_Bonus, -kModifierLimit, kModifierLimit);
    c.whole("RAF_NF_Attack_Base", s.RAF_NF_Attack_Base, -kModifierLimit, kModifierLimit);
    c.whole("Main_Force_Bombing_Modifier", s.Main_Force_Bombing_Modifier, -kModifierLimit,
            kModifierLimit);
    c.whole("British_Difficulty", s.British_Difficulty, 0, kLastDifficulty);
    c.whole("German_Difficulty", s.German_Difficulty, 0, kLastDifficulty);
    c.whole("German_Intercept_Modifier", s.German_Intercept_Modifier, -kModifierLimit,
            kModifierLimit);
    c.whole("British_Bombing_Modifier", s.British_Bombing_Modifier, -kModifierLimit,
            kModifierLimit);
    c.whole("German_Setup", s.German_Setup, 0, kLastThreeWayCode);
    c.whole("He219_Availability", s.He219_Availability, 0, kLastThreeWayCode);
    c.whole("British_NF_Availability", s.British_NF_Availability, 0, kLastThreeWayCode);
    c.whole("Gruppe_Composition", s.Gruppe_Composition, 0, kLastComposition);
    c.whole("Key_Target_Bonus", s.Key_Target_Bonus, -kModifierLimit, kModifierLimit);
    c.whole("Directive_Target", s.Directive_Target, 0, kLastLocation);
    c.whole("AI_Fighter_Factor", s.AI_Fighter_Factor, -kModifierLimit, kModifierLimit);
    c.whole("Morale_Check_Result", s.Morale_Check_Result, 0, kLastMoraleCheck);
    c.at(11, 0);
    c.each("Reported_Level", s.Reported_Level, 0, kLastResearchLevel);
}

}  // namespace

std::optional<GameFileFailure> Check_Game_Ranges(const GameState& s) {
    RangeCheck c;
    check_clock_and_weather(c, s);
    for (int u = 1; u <= kLastUnit; ++u) {
        c.at(4, u);
        check_unit(c, s.Units[u]);
    }
    for (int t = 1; t <= kLastLocation; ++t) {
        c.at(5, t);
        check_location(c, s.Targets[t]);
    }
    for (int m = 1; m <= kLastSlot; ++m) {
        c.at(6, m);
        check_mission(c, s.Missions[m]);
    }
    for (int w = 1; w <= kLastWeek; ++w) {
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
