#include "panels/logic/unit_orders.h"

#include "campaign/command_points.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/numbers.h"
#include "core/record_reset.h"
#include "core/send_message.h"
#include "map/logic/mission_icons.h"

namespace panels {

namespace {

// What creating a raid cost the British side, given back when its last squadron leaves it.
constexpr int kRaidCost = 2;

bool network_game(const core::Game& game) {
    return game.Game_Mode == core::kModeHost || game.Game_Mode == core::kModeClient;
}

}  // namespace

// LATER: the unit's status, airfield and aircraft in the command panel, and its buttons.
void Unit_Stats(core::Game& /*game*/, int /*u*/) {}

// LATER: every airfield without a based unit, by name, in the command panel's list.
void Update_Airfields(core::Game& /*game*/) {}

void Change_Alert(core::Game& game, int u) {
    if (!core::kUnits.contains(u)) return;
    core::Unit& unit = game.Units[u];
    if (game.Player_Side == core::kGerman) map::Refresh_Airfield_Icons(game);
    if (network_game(game)) {
        core::Send_Message(game, core::kKindMessage, core::Unit_Status_Message(u, unit.Status));
    }
    const int slot = unit.Assigned_Mission;
    if (slot <= 0) return;
    unit.Assigned_Mission = 0;
    if (!core::kMissionSlots.contains(slot)) return;
    core::Mission& raid = game.Missions[slot];
    raid.Aircraft = core::narrow<int16_t>(raid.Aircraft - unit.AC_Ready[1]);
    raid.Unit_Count = core::narrow<int16_t>(raid.Unit_Count - 1);
    if (raid.Unit_Count < 1) {
        core::Zero_Raid(game, slot);
        // A negative spend gives the points back without the flash and sound of a spend.
        campaign::Adjust_CommandPoints(game, core::kBritish, -kRaidCost);
    }
}

}  // namespace panels
