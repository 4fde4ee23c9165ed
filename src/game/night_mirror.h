// What the network host tells the client of a pulse beyond the flights' positions: every unit
// the pulse changed (its strength, records, status and the night's counters) and every flight
// whose course changed (order, target raid, speed, fuel, heading, leg, patrol, turnaround and
// the pulses it has flown), so that the client's panels and the German player's range rings show
// the night as it is, not as it was at its start.
#pragma once

#include <optional>

#include "core/indexed_array.h"
#include "core/records.h"

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace game {

// The units and flights as a pulse found them.
struct Night_Snapshot {
    core::IndexedArray<core::Unit, 0, core::kUnits.last> Units;
    core::IndexedArray<core::Mission, core::kMissionSlots.first, core::kMissionSlots.last> Missions;
};

// On the network host, the units and flights before a pulse; none on any other computer.
std::optional<Night_Snapshot> Snapshot_For_Client(const core::GameState& state);

// Sends the client what the pulse changed since `before`: Unit_Aircraft, Unit_Record and
// Unit_Night for each unit that changed, Mission_Course for each flight whose course changed.
void Send_Night_Changes(core::Game& game, const Night_Snapshot& before);

}  // namespace game
