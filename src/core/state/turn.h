// Values of the current turn that the turn change sets: the week's event and the count of the
// night's starts are saved on lines of their own after block 11; the models issued, the research
// gaps and the victory are not saved, and a load recomputes them or starts them afresh.
#pragma once

#include <cstdint>

#include "core/indexed_array.h"

namespace core {

// Positions of Current_Models: Do 217, Bf 110, Ju 88, He 219, Bf 109, Fw 190.
inline constexpr IndexRange kModelPositions{1, 6};

struct TurnState {
    int16_t Current_Event = 0;
    // How many times the German player of a game by e-mail has begun this week's night on his
    // computer (a night broken off and flown again from its start counts each start); 0 before
    // the night. The German turn file carries it to the British player.
    int16_t Night_Starts = 0;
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
