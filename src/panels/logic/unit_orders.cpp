#include "panels/logic/unit_orders.h"

#include "campaign/command_points.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/names.h"
#include "core/numbers.h"
#include "core/record_reset.h"
#include "core/send_message.h"
#include "core/views.h"
#include "map/logic/mission_icons.h"

namespace panels {

namespace {

// What creating a raid cost the British side, given back when its last squadron leaves it.
constexpr int kRaidCost = 2;

bool network_game(const core::Game& game) {
    return game.Game_Mode == core::kModeHost || game.Game_Mode == core::kModeClient;
}

constexpr int kBritishRefitLockEvent = 3, kGermanRefitLockEvent = 7;

bool Refit_Locked_By_Event(const core::GameState& state) {
    if (!core::kWeekEvents.contains(state.Current_Event)) return false;
    const int kind = state.Week_Events[state.Current_Event].Kind;
    return (state.Player_Side == core::kBritish && kind == kBritishRefitLockEvent) ||
           (state.Player_Side == core::kGerman && kind == kGermanRefitLockEvent);
}

}  // namespace

core::Unit_Orders_Display Unit_Orders_Of(const core::GameState& state, int u) {
    const core::Unit& unit = state.Units[u];
    core::Unit_Orders_Display orders;
    orders.Status_Text = core::Status_Name(unit.Status);
    orders.Airfield_Text =
        core::kLocations.contains(unit.Airfield) ? state.Targets[unit.Airfield].Name.str() : "None";
    const bool usable_status = unit.Status < core::kStatusRecovery ||
                               unit.Status == core::kStatusReturning ||
                               unit.Status == core::kStatusReadying;
    orders.Buttons_Enabled = usable_status && state.Current_Week <= core::kCampaignWeeks.last;
    const bool german_recovering =
        state.Player_Side == core::kGerman && unit.Status == core::kStatusRecovery;
    orders.Refit_Enabled =
        orders.Buttons_Enabled && !german_recovering && !Refit_Locked_By_Event(state);
    return orders;
}

std::vector<std::string> Free_Airfields(const core::GameState& state) {
    std::vector<std::string> names;
    for (int t : core::kLocations) {
        const core::Target& target = state.Targets[t];
        if (target.Kind == core::kKindAirfield && target.Based_Unit == 0) {
            names.push_back(target.Name.trimmed());
        }
    }
    return names;
}

void Unit_Stats(core::Game& game, int u) {
    if (!core::kUnits.contains(u)) return;
    game.views().main_window().show_unit_orders(Unit_Orders_Of(game, u));
}

void Update_Airfields(core::Game& game) {
    game.views().main_window().show_airfield_choices({Free_Airfields(game), true, ""});
}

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
