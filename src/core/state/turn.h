// Not saved: values of the current turn that the turn change sets and a load recomputes or
// leaves as they were (the week's event, the models issued, the research gaps, the victory).
#pragma once

#include <cstdint>

#include "core/indexed_array.h"

namespace core {

// Positions of Current_Models: Do 217, Bf 110, Ju 88, He 219, Bf 109, Fw 190.
inline constexpr IndexRange kModelPositions{1, 6};

struct TurnState {
    int16_t Current_Event = 0;
    // The type issued now for each position of kModelPositions.
    IndexedArray<int16_t, kModelPositions.first, kModelPositions.last> Current_Models;
    int16_t Ground_Radar_Gap = 0;
    int16_t Airborne_Radar_Gap = 0;
    int16_t Doctrine_Gap = 0;
    int16_t Total_Tech_Gap = 0;
    // Command points invested in the research window now open.
    int16_t RD_Investment = 0;
    int16_t Victory_Points = 0;
    int16_t Victory_Level = 0;

    bool operator==(const TurnState&) const = default;
};

}  // namespace core
