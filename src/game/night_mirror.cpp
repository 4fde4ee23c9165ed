#include "game/night_mirror.h"

#include <string>

#include "core/game.h"
#include "core/game_messages.h"
#include "core/send_message.h"
#include "simulation/map_position.h"

namespace game {

namespace {

// The course of a flight beyond what its position message carries. A flight under way changes
// its pulses flown every pulse, so its course goes with every pulse it flies.
bool same_course(const core::Mission& a, const core::Mission& b) {
    return a.Order == b.Order && a.Target_Mission == b.Target_Mission && a.Speed == b.Speed &&
           a.Fuel == b.Fuel && a.Heading == b.Heading && a.Route_Leg == b.Route_Leg &&
           a.Patrol_Time == b.Patrol_Time && a.Turnaround == b.Turnaround &&
           a.Pulses_Flown == b.Pulses_Flown;
}

}  // namespace

std::optional<Night_Snapshot> Snapshot_For_Client(const core::GameState& state) {
    if (state.Game_Mode != core::kModeHost) return std::nullopt;
    return Night_Snapshot{state.Units, state.Missions};
}

void Send_Night_Changes(core::Game& game, const Night_Snapshot& before) {
    for (int unit : core::kUnits) {
        const core::Unit& now = game.Units[unit];
        if (now == before.Units[unit] || now.In_Use <= 0) continue;
        core::Send_Message(game, core::kKindMessage, core::Unit_Aircraft_Message(unit, now));
        core::Send_Message(game, core::kKindMessage, core::Unit_Record_Message(unit, now));
        core::Send_Message(game, core::kKindMessage, core::Unit_Night_Message(unit, now));
    }
    // A flight changed after its last position and icon messages (a contact, a turn for home) is
    // sent again; its course after it.
    for (int slot : core::kMissionSlots) {
        const std::string now = core::Mission_Position_Message(slot, game.Missions[slot]);
        if (now != core::Mission_Position_Message(slot, before.Missions[slot]) &&
            now != game.Positions_Sent[slot]) {
            simulation::Send_Position(game, slot);
        }
    }
    for (int slot : core::kMissionSlots) {
        const core::Mission& now = game.Missions[slot];
        if (same_course(now, before.Missions[slot])) continue;
        core::Send_Message(game, core::kKindMessage, core::Mission_Course_Message(slot, now));
    }
}

}  // namespace game
