#include "core/save_game_ranges.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "core/numbers.h"
#include "core/projection.h"
#include "core/state.h"

namespace core {

namespace {

using F = Ranged_Field;
using enum Range_Rule;

// The named ranges as the table's ends.
constexpr double kLastUnit = saved_range::kUnit.high;
constexpr double kLastLocation = saved_range::kLocation.high;
constexpr double kLastSlot = saved_range::kMissionSlot.high;
constexpr double kLastAircraftType = saved_range::kAircraftType.high;
constexpr double kLastBaseType = saved_range::kBaseType.high;
constexpr double kLastWeek = saved_range::kWeek.high;
constexpr double kLastPulse = saved_range::kPulse.high;
constexpr double kLastRouteLeg = saved_range::kRouteLeg.high;
constexpr double kLastActivity = saved_range::kActivity.high;
constexpr double kLastMissionType = saved_range::kMissionType.high;
constexpr double kLastOrder = saved_range::kOrder.high;
constexpr double kLastSide = saved_range::kSide.high;
constexpr double kLastUnitStatus = saved_range::kUnitStatus.high;
constexpr double kLastTargetKind = saved_range::kTargetKind.high;
constexpr double kLastIndustryType = saved_range::kIndustryType.high;
constexpr double kLastCloudCode = saved_range::kCloud.high;
constexpr double kLastMoonPhase = saved_range::kMoonPhase.high;
constexpr double kLastResearchLevel = saved_range::kResearchLevel.high;
constexpr double kLastHeading = saved_range::kHeading.high;
constexpr double kRangePercent = saved_range::kPercent.high;
constexpr double kWholeLimit = saved_range::kAcres.high;
constexpr double kMostSquadronsOnARaid = saved_range::kSquadronsOnARaid.high;
constexpr double kLastDifficulty = saved_range::kDifficulty.high;
constexpr double kLastThreeWayCode = saved_range::kThreeWayCode.high;
constexpr double kLastComposition = saved_range::kComposition.high;
constexpr double kLastMoraleCheck = saved_range::kMoraleCheck.high;
constexpr double kLastStrategy = saved_range::kGruppeStrategy.high;
constexpr double kModifier = saved_range::kModifier.high;
constexpr double kMapLowX = saved_range::kMapX.low, kMapHighX = saved_range::kMapX.high;
constexpr double kMapLowY = saved_range::kMapY.low, kMapHighY = saved_range::kMapY.high;

constexpr std::array kRangeTable = std::to_array<Field_Range>({
    {F::Current_Week, "Current_Week", 0, kLastWeek, Clamp},
    {F::Game_Minute, "Game_Minute", 0, 59, Clamp},
    {F::Game_Hour, "Game_Hour", 0, 24, Clamp},
    {F::Game_Day, "Game_Day", 0, 31, Clamp},
    {F::Moon_Phase, "Moon_Phase", 0, kLastMoonPhase, Default},
    {F::High_Clouds, "High_Clouds", 0, kLastCloudCode, Default},
    {F::Low_Clouds, "Low_Clouds", 0, kLastCloudCode, Default},
    {F::Illumination, "Illumination", 0, kRangePercent, Clamp},
    {F::British_Loss_Rate, "British_Loss_Rate", 0, kRangePercent, Clamp},
    {F::Research_Level, "Research_Level()", 0, kLastResearchLevel, Clamp},
    {F::Unit_Side, "Unit.Side", 0, kLastSide, Default},
    {F::Unit_Morale, "Unit.Morale", 0, kRangePercent, Clamp},
    {F::Unit_Experience, "Unit.Experience", 0, kRangePercent, Clamp},
    {F::Unit_Readiness, "Unit.Readiness", 0, kRangePercent, Clamp},
    {F::Unit_AC_Type, "Unit.AC_Type()", 0, kLastAircraftType, Default},
    {F::Unit_AC_Ready, "Unit.AC_Ready()", 0, kGroupAircraftLimit, Clamp},
    {F::Unit_AC_In_Repair, "Unit.AC_In_Repair()", 0, kGroupAircraftLimit, Clamp},
    {F::Unit_Airfield, "Unit.Airfield", 0, kLastLocation, Default},
    {F::Unit_Assigned_Mission, "Unit.Assigned_Mission", 0, kLastSlot, Default},
    {F::Unit_Total_Aircraft, "Unit.Total_Aircraft", 0, 8 * kGroupAircraftLimit, Clamp},
    {F::Unit_Status, "Unit.Status", 0, kLastUnitStatus, Default},
    {F::Unit_AI_Airfield, "Unit.AI_Airfield", 0, kLastLocation, Default},
    {F::Unit_Primary_Type, "Unit.Primary_Type", 0, kLastBaseType, Default},
    {F::Unit_Total_Losses, "Unit.Total_Losses", 0, kWholeLimit, Clamp},
    {F::Target_Kind, "Target.Kind", 0, kLastTargetKind, Default},
    {F::Target_X, "Target.X", kMapLowX, kMapHighX, Clamp},
    {F::Target_Y, "Target.Y", kMapLowY, kMapHighY, Clamp},
    {F::Target_Industry_Type, "Target.Industries().Industry_Type", 0, kLastIndustryType, Default},
    {F::Target_Size_Acres, "Target.Size_Acres", 0, kWholeLimit, Clamp},
    {F::Target_Intact_Acres, "Target.Intact_Acres", 0, kWholeLimit, Clamp},
    {F::Target_Status, "Target.Status", 0, kRangePercent, Clamp},
    {F::Target_Based_Unit, "Target.Based_Unit", 0, kLastUnit, Default},
    {F::Mission_Activity, "Mission.Activity", 0, kLastActivity, Default},
    {F::Mission_X, "Mission.X", kMapLowX, kMapHighX, Clamp},
    {F::Mission_Y, "Mission.Y", kMapLowY, kMapHighY, Clamp},
    {F::Mission_Mission_Type, "Mission.Mission_Type", 0, kLastMissionType, Default},
    {F::Mission_Takeoff_Pulse, "Mission.Takeoff_Pulse", 0, kLastPulse, Clamp},
    {F::Mission_Base_X, "Mission.Base_X", kMapLowX, kMapHighX, Clamp},
    {F::Mission_Base_Y, "Mission.Base_Y", kMapLowY, kMapHighY, Clamp},
    {F::Mission_Target, "Mission.Target", 0, kLastLocation, Default},
    {F::Mission_Target_X, "Mission.Target_X", kMapLowX, kMapHighX, Clamp},
    {F::Mission_Target_Y, "Mission.Target_Y", kMapLowY, kMapHighY, Clamp},
    {F::Mission_Waypoint1_X, "Mission.Waypoint1_X", kMapLowX, kMapHighX, Clamp},
    {F::Mission_Waypoint1_Y, "Mission.Waypoint1_Y", kMapLowY, kMapHighY, Clamp},
    {F::Mission_Waypoint2_X, "Mission.Waypoint2_X", kMapLowX, kMapHighX, Clamp},
    {F::Mission_Waypoint2_Y, "Mission.Waypoint2_Y", kMapLowY, kMapHighY, Clamp},
    {F::Mission_Waypoint3_X, "Mission.Waypoint3_X", kMapLowX, kMapHighX, Clamp},
    {F::Mission_Waypoint3_Y, "Mission.Waypoint3_Y", kMapLowY, kMapHighY, Clamp},
    {F::Mission_Waypoint4_X, "Mission.Waypoint4_X", kMapLowX, kMapHighX, Clamp},
    {F::Mission_Waypoint4_Y, "Mission.Waypoint4_Y", kMapLowY, kMapHighY, Clamp},
    {F::Mission_Waypoint5_X, "Mission.Waypoint5_X", kMapLowX, kMapHighX, Clamp},
    {F::Mission_Waypoint5_Y, "Mission.Waypoint5_Y", kMapLowY, kMapHighY, Clamp},
    {F::Mission_Waypoint6_X, "Mission.Waypoint6_X", kMapLowX, kMapHighX, Clamp},
    {F::Mission_Waypoint6_Y, "Mission.Waypoint6_Y", kMapLowY, kMapHighY, Clamp},
    {F::Mission_Dest_X, "Mission.Dest_X", kMapLowX, kMapHighX, Clamp},
    {F::Mission_Dest_Y, "Mission.Dest_Y", kMapLowY, kMapHighY, Clamp},
    {F::Mission_Route_Leg, "Mission.Route_Leg", 0, kLastRouteLeg, Clamp},
    {F::Mission_Order, "Mission.Order", 0, kLastOrder, Default},
    {F::Mission_Side, "Mission.Side", 0, kLastSide, Default},
    {F::Mission_Gruppe, "Mission.Gruppe", 0, kLastUnit, Default},
    {F::Mission_Unit_Count, "Mission.Unit_Count", 0, kMostSquadronsOnARaid, Clamp},
    {F::Mission_Heading, "Mission.Heading", 0, kLastHeading, Clamp},
    {F::Mission_Target_Mission, "Mission.Target_Mission", 0, kLastSlot, Default},
    {F::Week_Illumination, "Week_Stats.Illumination", 0, kRangePercent, Clamp},
    {F::Week_British_Loss_Rate, "Week_Stats.British_Loss_Rate", 0, kRangePercent, Clamp},
    {F::Week_Night_Loss_Rate, "Week_Stats.Night_Loss_Rate", 0, kRangePercent, Clamp},
    {F::Week_Raid_Targets, "Week_Stats.Raid_Targets()", 0, kLastLocation, Default},
    {F::Raid_Mission, "Raid_Result.Mission", 0, kLastSlot, Default},
    {F::Raid_Week, "Raid_Result.Week", 0, kLastWeek, Default},
    {F::Raid_Mission_Type, "Raid_Result.Mission_Type", 0, kLastMissionType, Default},
    {F::Raid_Target, "Raid_Result.Target", 0, kLastLocation, Default},
    {F::AI_Gruppe_Strategy, "AI_Gruppe_Strategy", 0, kLastStrategy, Default},
    {F::German_Attack_Bonus, "German_Attack_Bonus", -kModifier, kModifier, Clamp},
    {F::RAF_NF_Attack_Base, "RAF_NF_Attack_Base", -kModifier, kModifier, Clamp},
    {F::Main_Force_Bombing_Modifier, "Main_Force_Bombing_Modifier", -kModifier, kModifier, Clamp},
    {F::British_Difficulty, "British_Difficulty", 0, kLastDifficulty, Default},
    {F::German_Difficulty, "German_Difficulty", 0, kLastDifficulty, Default},
    {F::German_Intercept_Modifier, "German_Intercept_Modifier", -kModifier, kModifier, Clamp},
    {F::British_Bombing_Modifier, "British_Bombing_Modifier", -kModifier, kModifier, Clamp},
    {F::German_Setup, "German_Setup", 0, kLastThreeWayCode, Default},
    {F::He219_Availability, "He219_Availability", 0, kLastThreeWayCode, Default},
    {F::British_NF_Availability, "British_NF_Availability", 0, kLastThreeWayCode, Default},
    {F::Gruppe_Composition, "Gruppe_Composition", 0, kLastComposition, Default},
    {F::Key_Target_Bonus, "Key_Target_Bonus", -kModifier, kModifier, Clamp},
    {F::Directive_Target, "Directive_Target", 0, kLastLocation, Default},
    {F::AI_Fighter_Factor, "AI_Fighter_Factor", -kModifier, kModifier, Clamp},
    {F::Morale_Check_Result, "Morale_Check_Result", 0, kLastMoraleCheck, Default},
    {F::Reported_Level, "Reported_Level()", 0, kLastResearchLevel, Clamp},
});

// Each row stands at its field's place, and 0, what a code falls back to, lies in every range.
constexpr bool table_is_sound() {
    for (std::size_t i = 0; i < kRangeTable.size(); ++i) {
        const Field_Range& row = kRangeTable[i];
        if (static_cast<std::size_t>(row.field) != i || row.low > 0 || row.high < 0) return false;
    }
    return kRangeTable.back().field == F::Reported_Level;
}
static_assert(table_is_sound());

// Calls `visit(place, value)` for every ranged value of `s` in file order, `value` a reference to
// the stored int16_t or float.
template <class State, class Visit>
void visit_values(State& s, Visit&& visit) {
    int block = 0;
    int record = 0;
    const auto one = [&](F field, auto& value) {
        visit(Ranged_Place{field, block, record, 0}, value);
    };
    const auto each = [&](F field, auto& values) {
        using Array = std::remove_cvref_t<decltype(values)>;
        for (int k = Array::first(); k <= Array::last(); ++k) {
            visit(Ranged_Place{field, block, record, k}, values[k]);
        }
    };

    block = 1;
    one(F::Current_Week, s.Current_Week);
    one(F::Game_Minute, s.Game_Minute);
    one(F::Game_Hour, s.Game_Hour);
    one(F::Game_Day, s.Game_Day);
    one(F::Moon_Phase, s.Moon_Phase);
    one(F::High_Clouds, s.High_Clouds);
    one(F::Low_Clouds, s.Low_Clouds);
    one(F::Illumination, s.Illumination);
    block = 2;
    one(F::British_Loss_Rate, s.British_Loss_Rate);
    block = 3;
    each(F::Research_Level, s.Research_Level);

    block = 4;
    for (record = kUnits.first; record <= kUnits.last; ++record) {
        auto& u = s.Units[record];
        one(F::Unit_Side, u.Side);
        one(F::Unit_Morale, u.Morale);
        one(F::Unit_Experience, u.Experience);
        one(F::Unit_Readiness, u.Readiness);
        each(F::Unit_AC_Type, u.AC_Type);
        each(F::Unit_AC_Ready, u.AC_Ready);
        each(F::Unit_AC_In_Repair, u.AC_In_Repair);
        one(F::Unit_Airfield, u.Airfield);
        one(F::Unit_Assigned_Mission, u.Assigned_Mission);
        one(F::Unit_Total_Aircraft, u.Total_Aircraft);
        one(F::Unit_Status, u.Status);
        one(F::Unit_AI_Airfield, u.AI_Airfield);
        one(F::Unit_Primary_Type, u.Primary_Type);
        one(F::Unit_Total_Losses, u.Total_Losses);
    }

    block = 5;
    for (record = kLocations.first; record <= kLocations.last; ++record) {
        auto& t = s.Targets[record];
        one(F::Target_Kind, t.Kind);
        one(F::Target_X, t.X);
        one(F::Target_Y, t.Y);
        for (int slot : kIndustrySlots) {
            visit(Ranged_Place{F::Target_Industry_Type, block, record, slot},
                  t.Industries[slot].Industry_Type);
        }
        one(F::Target_Size_Acres, t.Size_Acres);
        one(F::Target_Intact_Acres, t.Intact_Acres);
        one(F::Target_Status, t.Status);
        one(F::Target_Based_Unit, t.Based_Unit);
    }

    block = 6;
    for (record = kMissionSlots.first; record <= kMissionSlots.last; ++record) {
        auto& m = s.Missions[record];
        one(F::Mission_Activity, m.Activity);
        one(F::Mission_X, m.X);
        one(F::Mission_Y, m.Y);
        one(F::Mission_Mission_Type, m.Mission_Type);
        one(F::Mission_Takeoff_Pulse, m.Takeoff_Pulse);
        one(F::Mission_Base_X, m.Base_X);
        one(F::Mission_Base_Y, m.Base_Y);
        one(F::Mission_Target, m.Target);
        one(F::Mission_Target_X, m.Target_X);
        one(F::Mission_Target_Y, m.Target_Y);
        one(F::Mission_Waypoint1_X, m.Waypoint1_X);
        one(F::Mission_Waypoint1_Y, m.Waypoint1_Y);
        one(F::Mission_Waypoint2_X, m.Waypoint2_X);
        one(F::Mission_Waypoint2_Y, m.Waypoint2_Y);
        one(F::Mission_Waypoint3_X, m.Waypoint3_X);
        one(F::Mission_Waypoint3_Y, m.Waypoint3_Y);
        one(F::Mission_Waypoint4_X, m.Waypoint4_X);
        one(F::Mission_Waypoint4_Y, m.Waypoint4_Y);
        one(F::Mission_Waypoint5_X, m.Waypoint5_X);
        one(F::Mission_Waypoint5_Y, m.Waypoint5_Y);
        one(F::Mission_Waypoint6_X, m.Waypoint6_X);
        one(F::Mission_Waypoint6_Y, m.Waypoint6_Y);
        one(F::Mission_Dest_X, m.Dest_X);
        one(F::Mission_Dest_Y, m.Dest_Y);
        one(F::Mission_Route_Leg, m.Route_Leg);
        one(F::Mission_Order, m.Order);
        one(F::Mission_Side, m.Side);
        one(F::Mission_Gruppe, m.Gruppe);
        one(F::Mission_Unit_Count, m.Unit_Count);
        one(F::Mission_Heading, m.Heading);
        one(F::Mission_Target_Mission, m.Target_Mission);
    }

    block = 7;
    for (record = kCampaignWeeks.first; record <= kCampaignWeeks.last; ++record) {
        auto& w = s.Campaign_Weeks[record];
        one(F::Week_Illumination, w.Illumination);
        one(F::Week_British_Loss_Rate, w.British_Loss_Rate);
        one(F::Week_Night_Loss_Rate, w.Night_Loss_Rate);
        each(F::Week_Raid_Targets, w.Raid_Targets);
    }

    block = 8;
    for (record = 1; record < static_cast<int>(s.Raid_Results.size()); ++record) {
        auto& r = s.Raid_Results[static_cast<std::size_t>(record)];
        one(F::Raid_Mission, r.Mission);
        one(F::Raid_Week, r.Week);
        one(F::Raid_Mission_Type, r.Mission_Type);
        one(F::Raid_Target, r.Target);
    }

    block = 10;
    record = 0;
    one(F::AI_Gruppe_Strategy, s.AI_Gruppe_Strategy);
    one(F::German_Attack_Bonus, s.German_Attack_Bonus);
    one(F::RAF_NF_Attack_Base, s.RAF_NF_Attack_Base);
    one(F::Main_Force_Bombing_Modifier, s.Main_Force_Bombing_Modifier);
    one(F::British_Difficulty, s.British_Difficulty);
    one(F::German_Difficulty, s.German_Difficulty);
    one(F::German_Intercept_Modifier, s.German_Intercept_Modifier);
    one(F::British_Bombing_Modifier, s.British_Bombing_Modifier);
    one(F::German_Setup, s.German_Setup);
    one(F::He219_Availability, s.He219_Availability);
    one(F::British_NF_Availability, s.British_NF_Availability);
    one(F::Gruppe_Composition, s.Gruppe_Composition);
    one(F::Key_Target_Bonus, s.Key_Target_Bonus);
    one(F::Directive_Target, s.Directive_Target);
    one(F::AI_Fighter_Factor, s.AI_Fighter_Factor);
    one(F::Morale_Check_Result, s.Morale_Check_Result);
    block = 11;
    each(F::Reported_Level, s.Reported_Level);
}

// The text of a value for the log: a whole number plainly, a single in its saved form.
template <class T>
std::string range_value_text(T value) {
    return Number_Text(value);
}

// `value` stored into a field of type T: a whole number rounded half to even and held within
// its type, a single as the nearest single.
template <class T>
T stored_as(double value) {
    if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(value);
    } else {
        if (std::isnan(value)) return 0;
        const double whole = Round_Half_Even(value);
        return static_cast<T>(std::clamp(whole, static_cast<double>(std::numeric_limits<T>::min()),
                                         static_cast<double>(std::numeric_limits<T>::max())));
    }
}

}  // namespace

bool Field_Range::contains(double value) const {
    return std::isfinite(value) && value >= low && value <= high;
}

double Field_Range::held(double value) const {
    if (contains(value)) return value;
    if (rule == Default) return 0;
    if (std::isnan(value)) return std::clamp(0.0, low, high);
    return std::clamp(value, low, high);
}

std::span<const Field_Range> Field_Ranges() {
    return kRangeTable;
}

const Field_Range& Range_Of(Ranged_Field field) {
    return kRangeTable[static_cast<std::size_t>(field)];
}

int Held_In_Range(Ranged_Field field, int value) {
    return static_cast<int>(Range_Of(field).held(value));
}

std::string Field_Name(const Ranged_Place& place) {
    std::string name(Range_Of(place.field).name);
    if (const auto brackets = name.find("()"); brackets != std::string::npos) {
        name.insert(brackets + 1, std::to_string(place.element));
    }
    return name;
}

void Visit_Ranged_Values(const GameState& state,
                         const std::function<void(const Ranged_Place&, double)>& visit) {
    visit_values(state, [&visit](const Ranged_Place& place, const auto& value) {
        visit(place, static_cast<double>(value));
    });
}

void Rewrite_Ranged_Values(GameState& state,
                           const std::function<double(const Ranged_Place&, double)>& rewrite) {
    visit_values(state, [&rewrite](const Ranged_Place& place, auto& value) {
        using T = std::remove_cvref_t<decltype(value)>;
        value = stored_as<T>(rewrite(place, static_cast<double>(value)));
    });
}

std::optional<GameFileFailure> Check_Game_Ranges(const GameState& state) {
    std::optional<GameFileFailure> failure;
    visit_values(state, [&failure](const Ranged_Place& place, const auto& value) {
        const Field_Range& range = Range_Of(place.field);
        if (failure || range.contains(static_cast<double>(value))) return;
        failure =
            GameFileFailure{place.block, place.record,
                            Field_Name(place) + " = " + range_value_text(value) + ", outside " +
                                Number_Text(range.low) + ".." + Number_Text(range.high)};
    });
    return failure;
}

std::vector<std::string> Hold_Game_Ranges(GameState& state) {
    std::vector<std::string> lines;
    visit_values(state, [&lines](const Ranged_Place& place, auto& value) {
        using T = std::remove_cvref_t<decltype(value)>;
        const Field_Range& range = Range_Of(place.field);
        if (range.contains(static_cast<double>(value))) return;
        const T held = stored_as<T>(range.held(static_cast<double>(value)));
        std::string line = "Saved within range: " + Field_Name(place) + " = " +
                           range_value_text(value) + " as " + range_value_text(held) + " (block " +
                           std::to_string(place.block);
        if (place.record != 0) line += ", record " + std::to_string(place.record);
        lines.push_back(line + ")");
        value = held;
    });
    return lines;
}

}  // namespace core
