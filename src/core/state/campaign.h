// Saved in blocks 1, 2, 3, 10 and 11: command points and directives, research, replacement
// pools and the campaign's totals; each group below names the block of its variables.
#pragma once

#include <array>
#include <cstdint>

#include "core/fixed_string.h"
#include "core/indexed_array.h"

namespace core {

struct CommandState {
    // Block 1.
    int16_t British_CP_Base = 0, German_CP_Base = 0;
    int16_t Events_CP = 0;
    // Blocks 10 and 11 both, the same values; a load keeps those of block 11.
    int16_t British_Command_Points = 0, German_Command_Points = 0;
    // Block 10.
    int16_t Directive_Target = 0;
    int16_t Required_Bombers = 0;
    int16_t Directive_Failed = 0;
    int16_t Morale_Check_Result = 0;
    int16_t Intel_Coup = 0;
    // Not saved: the text of this week's event as the command points report shows it, the
    // event's own text unless its effect wrote another (the Gruppe that fought in daylight).
    FixedString<150> Week_Event_Text;

    bool operator==(const CommandState&) const = default;
};

// Research categories: 1..4 British (ground radar countermeasures, airborne radar
// countermeasures, doctrine, bombing accuracy), 5..8 German (ground radar, airborne radar,
// doctrine, He 219 production).
inline constexpr IndexRange kResearchCategories{1, 8};
// Positions of Reported_Level.
inline constexpr IndexRange kReportedPositions{1, 6};
// The research categories that Reported_Level positions 1..6 hold.
inline constexpr std::array<int, 6> kReportedCategories = {1, 2, 3, 5, 6, 7};
// The order in which the saved game stores Research_Level (categories).
inline constexpr std::array<int, 8> kSavedResearchOrder = {5, 6, 8, 7, 1, 2, 4, 3};

struct ResearchState {
    // Block 3.
    IndexedArray<int16_t, kResearchCategories.first, kResearchCategories.last> Research_Level;
    int16_t British_RD_Investment = 0, German_RD_Investment = 0;
    // Block 11.
    IndexedArray<int16_t, kResearchCategories.first, kResearchCategories.last> Research_Points;
    IndexedArray<int16_t, kReportedPositions.first, kReportedPositions.last> Reported_Level;

    bool operator==(const ResearchState&) const = default;
};

// Base type codes: 1 Wellington, 2 Stirling, 3 Halifax, 4 Lancaster, 5 Mosquito, 6 Beaufighter,
// 7 Fortress, 8 Do 215, 9 Do 217, 10 Bf 110, 11 Ju 88, 12 He 219, 13 Ta 154, 14 Bf 109,
// 15 Fw 190.
inline constexpr IndexRange kBaseTypes{1, 15};
// The order in which the saved game stores the pools: base types, with 0 standing for
// Flak_Replacements. In memory the pools stay indexed by base type.
inline constexpr std::array<int, 13> kSavedPoolOrder = {10, 9, 11, 12, 14, 15, 0, 2, 1, 3, 4, 5, 7};

struct PoolState {
    // Block 2. Indexed by base type; 6, 8 and 13 have no pool and stay 0. Flak is kept apart.
    IndexedArray<int16_t, kBaseTypes.first, kBaseTypes.last> Replacement_Pool;
    int16_t Flak_Replacements = 0;
    // Block 10.
    int16_t Flak_Reserves = 0;
    int16_t Flak_In_Transit = 0;

    bool operator==(const PoolState&) const = default;
};

struct StatisticsState {
    // Block 2.
    int32_t British_Sorties = 0;
    int32_t British_Losses = 0;
    float British_Loss_Rate = 0;
    int32_t German_Losses = 0;
    int32_t German_Losses_Today = 0;
    int16_t British_Losses_Today = 0;
    int32_t Area_Destroyed = 0;
    // Block 3.
    int32_t Target3_Acres = 0;
    int32_t Target31_Acres = 0;
    // Block 10.
    int32_t AcresF = 0;
    int16_t Penalty_Points = 0;
    int16_t Other_Raid_Roll_Total = 0, Other_Raid_Roll_Count = 0;
    // Block 11.
    int16_t German_Bonus_Points = 0;
    int16_t Main_Force_Roll_Total = 0, Main_Force_Roll_Count = 0;

    bool operator==(const StatisticsState&) const = default;
};

}  // namespace core
