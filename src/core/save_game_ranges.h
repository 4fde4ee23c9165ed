// The ranges a loaded game must keep: the fields that pick a record, the codes that pick a name
// or a rule, the scenario settings and modifiers, the counts that are summed and the positions
// on the map. A file that breaks one is refused whole, so no later rule meets a value it cannot
// use. The game messages carry the same fields and check them against the same ranges.
#pragma once

#include <cstdint>
#include <optional>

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

// The first value of `state` outside its range: the block and record of the file that holds
// it, and the field with its value in `field`. Nothing when every value is in range.
std::optional<GameFileFailure> Check_Game_Ranges(const GameState& state);

}  // namespace core
