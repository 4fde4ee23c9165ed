// Saved in blocks 4 to 8: the units, locations, mission slots, campaign weeks and raid results;
// the count of raid results in block 1.
#pragma once

#include <cstdint>
#include <vector>

#include "core/indexed_array.h"
#include "core/records.h"

namespace core {

struct RecordState {
    // Unit 0 is "no unit" and stays empty.
    IndexedArray<Unit, 0, kUnits.last> Units;
    IndexedArray<Target, kLocations.first, kLocations.last> Targets;
    IndexedArray<Mission, kMissionSlots.first, kMissionSlots.last> Missions;
    // Week 0 is never used.
    IndexedArray<Week_Stats, 0, kCampaignWeeks.last> Campaign_Weeks;
    // Element 0 is never used; records 1..Raid_Result_Count follow.
    std::vector<Raid_Result> Raid_Results = std::vector<Raid_Result>(1);
    int16_t Raid_Result_Count = 0;
};

}  // namespace core
