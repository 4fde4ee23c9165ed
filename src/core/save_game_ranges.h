// The ranges a saved game's values must keep, as one table: the fields that pick a record, the
// codes that pick a name or a rule, the scenario settings and modifiers, the counts that are
// summed and the positions on the map. A load refuses a file that breaks one, a save brings a
// stray value back into its range, and the developer windows hold what is typed to it, so no
// rule meets a value it cannot use and every saved game loads again. The game messages carry
// the same fields and check them against the same named ranges.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/projection.h"
#include "core/records.h"
#include "core/save_game_text.h"
#include "core/state/campaign.h"

namespace core {

struct GameState;

// A closed range of whole values a field may hold.
struct FieldRange {
    int32_t low = 0;
    int32_t high = 0;

    constexpr bool contains(int64_t value) const { return value >= low && value <= high; }
    constexpr bool operator==(const FieldRange&) const = default;
};

// A closed range of real values (positions on the map).
struct RealRange {
    double low = 0;
    double high = 0;
};

// Limits of the values that the rules multiply or add up. The two difficulty modifiers are
// transformed by Set_Game_Level at most twice for one campaign (on the computer that accepts
// the settings and again on the other one), each time by at most a factor of 4: from this
// limit the results stay within 16 bits. The other combat modifiers share it.
inline constexpr int kModifierLimit = 32767 / 16;
// Aircraft of one group, ready or in repair: far above the 24 a squadron holds, and low enough
// that a side's total over all its units stays a 16-bit number.
inline constexpr int kGroupAircraftLimit = 99;

// The ranges of the saved game's fields, one name for each kind of value. 0 is "none" in every
// field that may name no record.
namespace saved_range {
// Fields naming a record, or none.
inline constexpr FieldRange kUnit{0, kUnits.last};
inline constexpr FieldRange kLocation{0, kLocations.last};
inline constexpr FieldRange kMissionSlot{0, kMissionSlots.last};
inline constexpr FieldRange kWeek{0, kCampaignWeeks.last};
inline constexpr FieldRange kAircraftType{0, kAircraftTypeCodes.last};
inline constexpr FieldRange kBaseType{0, kBaseTypes.last};
// Codes.
inline constexpr FieldRange kSide{0, kGerman};
inline constexpr FieldRange kActivity{0, 45};
inline constexpr FieldRange kMissionType{0, kMissionWildeSau};
inline constexpr FieldRange kOrder{0, kOrderReturn};
inline constexpr FieldRange kUnitStatus{0, kStatusReadying};
inline constexpr FieldRange kTargetKind{0, kKindRadarSite};
inline constexpr FieldRange kIndustryType{0, 13};
inline constexpr FieldRange kCloud{0, 4};
inline constexpr FieldRange kMoonPhase{0, 4};
inline constexpr FieldRange kResearchLevel{0, 99};
inline constexpr FieldRange kMoraleCheck{0, 3};
inline constexpr FieldRange kRouteLeg{0, 8};
inline constexpr FieldRange kHeading{0, 359};
// The last pulse of a night.
inline constexpr FieldRange kPulse{0, 96};
// Percentages: morale, experience, readiness, illumination, a location's damage status.
inline constexpr FieldRange kPercent{0, 100};
// Aircraft of one group, and of all eight groups a unit's record sums (ready and in repair).
inline constexpr FieldRange kGroupAircraft{0, kGroupAircraftLimit};
inline constexpr FieldRange kUnitAircraft{0, 8 * kGroupAircraftLimit};
inline constexpr FieldRange kAcres{0, INT16_MAX};
inline constexpr FieldRange kUnitLosses{0, INT16_MAX};
// British squadrons 31..200 are all a raid can carry.
inline constexpr FieldRange kSquadronsOnARaid{0, kBritishUnits.size()};
// Raid result records, as many as a file may store.
inline constexpr FieldRange kRaidResultRecord{1, INT16_MAX};
// The settings window's lists: five difficulties, three availabilities and set-ups, two
// compositions; the computer's re-equipment strategy is 0 (not drawn yet), 1 or 2.
inline constexpr FieldRange kDifficulty{0, 4};
inline constexpr FieldRange kThreeWayCode{0, 2};
inline constexpr FieldRange kComposition{0, 1};
inline constexpr FieldRange kGruppeStrategy{0, 2};
inline constexpr FieldRange kModifier{-kModifierLimit, kModifierLimit};
// A flight may stray off the map picture (while lost, or on the western strips), but not
// further than the picture's own size beyond any edge.
inline constexpr RealRange kMapX{-kMapWidth, 2.0 * kMapWidth};
inline constexpr RealRange kMapY{-kMapHeight, 2.0 * kMapHeight};
}  // namespace saved_range

// How a value outside its range is brought back into it.
enum class Range_Rule {
    Clamp,    // an amount: the nearer end of the range
    Default,  // a code or a record number: 0, "none"
};

// Every field the table holds, in the order the file stores them.
enum class Ranged_Field {
    // Block 1: the clock and the weather.
    Current_Week,
    Game_Minute,
    Game_Hour,
    Game_Day,
    Moon_Phase,
    High_Clouds,
    Low_Clouds,
    Illumination,
    // Blocks 2 and 3.
    British_Loss_Rate,
    Research_Level,
    // Block 4: the units.
    Unit_Side,
    Unit_Morale,
    Unit_Experience,
    Unit_Readiness,
    Unit_AC_Type,
    Unit_AC_Ready,
    Unit_AC_In_Repair,
    Unit_Airfield,
    Unit_Assigned_Mission,
    Unit_Total_Aircraft,
    Unit_Status,
    Unit_AI_Airfield,
    Unit_Primary_Type,
    Unit_Total_Losses,
    // Block 5: the locations.
    Target_Kind,
    Target_X,
    Target_Y,
    Target_Industry_Type,
    Target_Size_Acres,
    Target_Intact_Acres,
    Target_Status,
    Target_Based_Unit,
    // Block 6: the mission slots.
    Mission_Activity,
    Mission_X,
    Mission_Y,
    Mission_Mission_Type,
    Mission_Takeoff_Pulse,
    Mission_Base_X,
    Mission_Base_Y,
    Mission_Target,
    Mission_Target_X,
    Mission_Target_Y,
    Mission_Waypoint1_X,
    Mission_Waypoint1_Y,
    Mission_Waypoint2_X,
    Mission_Waypoint2_Y,
    Mission_Waypoint3_X,
    Mission_Waypoint3_Y,
    Mission_Waypoint4_X,
    Mission_Waypoint4_Y,
    Mission_Waypoint5_X,
    Mission_Waypoint5_Y,
    Mission_Waypoint6_X,
    Mission_Waypoint6_Y,
    Mission_Dest_X,
    Mission_Dest_Y,
    Mission_Route_Leg,
    Mission_Order,
    Mission_Side,
    Mission_Gruppe,
    Mission_Unit_Count,
    Mission_Heading,
    Mission_Target_Mission,
    // Block 7: the weeks.
    Week_Illumination,
    Week_British_Loss_Rate,
    Week_Night_Loss_Rate,
    Week_Raid_Targets,
    // Block 8: the raid results.
    Raid_Mission,
    Raid_Week,
    Raid_Mission_Type,
    Raid_Target,
    // Block 10: the scenario settings and modifiers.
    AI_Gruppe_Strategy,
    German_Attack_Bonus,
    RAF_NF_Attack_Base,
    Main_Force_Bombing_Modifier,
    British_Difficulty,
    German_Difficulty,
    German_Intercept_Modifier,
    British_Bombing_Modifier,
    German_Setup,
    He219_Availability,
    British_NF_Availability,
    Gruppe_Composition,
    Key_Target_Bonus,
    Directive_Target,
    AI_Fighter_Factor,
    Morale_Check_Result,
    // Block 11.
    Reported_Level,
};

// One field's range. `name` is the record's own spelling ("Unit.Morale"); the name of an array
// field holds "()" where its element's number goes ("Unit.AC_Type()").
struct Field_Range {
    Ranged_Field field;
    std::string_view name;
    double low;
    double high;
    Range_Rule rule;

    // A finite value from low to high.
    bool contains(double value) const;
    // The value itself when the range contains it; else by the rule: the nearer end (a value
    // that is no number: the one nearest 0), or 0.
    double held(double value) const;
};

// The whole table, in the order of Ranged_Field; and one field's range.
std::span<const Field_Range> Field_Ranges();
const Field_Range& Range_Of(Ranged_Field field);
// A whole number typed for `field` held to its range.
int Held_In_Range(Ranged_Field field, int value);

// Where one value of a state stands: its field, the block (1..11) and record (in blocks 4..8;
// else 0) of the file that holds it, and its element of an array field (else 0).
struct Ranged_Place {
    Ranged_Field field;
    int block;
    int record;
    int element;
};
// "Unit.AC_Type(3)": the field's name with the element's number.
std::string Field_Name(const Ranged_Place& place);

// Every ranged value of `state` in file order, as a double. The raid results are all those the
// state holds.
void Visit_Ranged_Values(const GameState& state,
                         const std::function<void(const Ranged_Place&, double)>& visit);
// Every ranged value replaced by what `rewrite` gives for it, stored into its field's type (a
// whole number rounded half to even and held within its type; no number gives 0).
void Rewrite_Ranged_Values(GameState& state,
                           const std::function<double(const Ranged_Place&, double)>& rewrite);

// The first value of `state` outside its range: the block and record of the file that holds
// it, and the field with its value in `field`. Nothing when every value is in range.
std::optional<GameFileFailure> Check_Game_Ranges(const GameState& state);

// Every value outside its range brought back into it (Field_Range::held); one line for the log
// per value changed, naming it, its value and what it became.
std::vector<std::string> Hold_Game_Ranges(GameState& state);

}  // namespace core
