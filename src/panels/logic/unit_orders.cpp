#include "panels/logic/unit_orders.h"

#include <algorithm>

#include "campaign/command_points.h"
#include "campaign/units.h"
#include "core/file_dialog.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/info_window.h"
#include "core/names.h"
#include "core/network_mode.h"
#include "core/numbers.h"
#include "core/record_reset.h"
#include "core/scenario_settings.h"
#include "core/send_message.h"
#include "core/sound_effects.h"
#include "core/text.h"
#include "core/views.h"
#include "core/wait.h"
#include "map/logic/cursors.h"
#include "map/logic/map_display.h"
#include "map/logic/mission_icons.h"
#include "panels/logic/info_lists.h"
#include "panels/logic/info_window.h"
#include "panels/logic/replacement_orders.h"
#include "panels/logic/unit_and_raid_panels.h"

namespace panels {

namespace {

// What creating a raid cost the British side, given back when its last squadron leaves it.
constexpr int kRaidCost = 2;

constexpr int kBritishRefitLockEvent = 3, kGermanRefitLockEvent = 7;

bool Refit_Locked_By_Event(const core::GameState& state) {
    if (!core::kWeekEvents.contains(state.Current_Event)) return false;
    const int kind = state.Week_Events[state.Current_Event].Kind;
    return (state.Player_Side == core::kBritish && kind == kBritishRefitLockEvent) ||
           (state.Player_Side == core::kGerman && kind == kGermanRefitLockEvent);
}

constexpr int kClickWaitMs = 200, kStatusWaitMs = 100, kUnitComputerOrderWaitMs = 1000;
constexpr int kPlaceUnitAction = 120;

int unit_player_points(const core::GameState& state) {
    return state.Player_Side == core::kBritish ? state.British_Command_Points
                                               : state.German_Command_Points;
}

bool free_placement_week(const core::GameState& state) {
    return state.German_Setup == core::kSetupPlayerDirected && state.Current_Week == 1;
}

core::MainWindowView& unit_orders_main_window(core::Game& game) {
    return game.views().main_window();
}

void Refit(core::Game& game, int u) {
    campaign::Refit_Unit(game, u);
    Unit_Info(game);
    const core::Unit& unit = game.Units[u];
    campaign::Adjust_CommandPoints(game, unit.Side, 1);
    unit_orders_main_window(game).set_developer_title("E: " + core::Str(unit.Experience) +
                                                      " //M: " + core::Str(unit.Morale));
    if (core::Network_Mode(game.Game_Mode)) {
        core::Send_Message(game, core::kKindMessage, core::Unit_Refit_Message(u));
    }
}

}  // namespace

void Refresh_Unit_List(core::Game& game) {
    game.Info_Sort_Column = kSortUnitName;
    game.Unit_List_Resort = true;
    game.Current_Staffel = 1;
    if (core::kUnits.contains(game.Current_Unit)) {
        game.Selected_Aircraft_Type = game.Units[game.Current_Unit].AC_Type[1];
    }
    game.Info_List_Row = 1;
    Unit_Info(game);
}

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

bool Unit_Order_Refused(const core::GameState& state, int index) {
    if (index != kRefitButton && index != kTransferButton && index != kChangeAircraftType) {
        return false;
    }
    if (unit_player_points(state) >= 1) return false;
    const bool free_transfer =
        state.German_Setup == core::kSetupPlayerDirected || state.Current_Week == 1;
    return index != kTransferButton || !free_transfer;
}

Unit_Order_Follow_Up imgUnitS_Click(core::Game& game, int index) {
    core::Play_SFX(game, core::kClickSound);
    map::Load_Cursor(game, map::kCursorNormal);
    if (!core::Wait_Milliseconds(game, kClickWaitMs)) return Unit_Order_Follow_Up::None;
    game.Unit_Command = 0;
    game.Upgrade_Pending = true;

    if (Unit_Order_Refused(game, index)) {
        core::Unit_Command_Controls hidden;
        hidden.Type_Box = false;
        hidden.Replacement = false;
        unit_orders_main_window(game).show_unit_command_controls(hidden);
        unit_orders_main_window(game).flash_command_points();
        core::Play_SFX(game, core::kRefusalSound);
        return Unit_Order_Follow_Up::None;
    }

    core::Unit_Command_Controls controls;
    if (index == kAddReplacements || index == kChangeAircraftType) {
        controls.Replacement = true;
        controls.Airfield_Box = false;
        controls.Status_Box = false;
    } else {
        controls.Replacement = false;
        controls.Type_Box = false;
    }
    unit_orders_main_window(game).show_unit_command_controls(controls);

    const int u = game.Current_Unit;
    switch (index) {
        case kRefitButton:
            if (!core::kUnits.contains(u)) return Unit_Order_Follow_Up::None;
            Refit(game, u);
            unit_orders_main_window(game).hide_plane_data();
            break;
        case kTransferButton: {
            core::Play_SFX(game, core::kClickSound);
            map::Show_Airfield_Markers(game, true);
            core::Unit_Command_Controls airfields;
            airfields.Airfield_Box = true;
            unit_orders_main_window(game).show_unit_command_controls(airfields);
            game.Pending_Action = kPlaceUnitAction;
            map::Load_Cursor(game, map::kCursorPickAirfield);
            unit_orders_main_window(game).hide_plane_data();
            break;
        }
        case kStatusButton: {
            core::Play_SFX(game, core::kClickSound);
            map::Show_Airfield_Markers(game, false);
            core::Unit_Command_Controls status;
            status.Status_Box = true;
            unit_orders_main_window(game).show_unit_command_controls(status);
            unit_orders_main_window(game).hide_plane_data();
            break;
        }
        case kAddReplacements:
        case kChangeAircraftType:
            Open_Replacement_Panel(game, index);
            break;
        case kReinforceButton:
        case kUpgradeButton:
            return Unit_Order_Follow_Up::Computer_Help;
        default:
            break;
    }
    return Unit_Order_Follow_Up::None;
}

int Set_Selected_Readiness(core::Game& game, const std::vector<int>& rows, int status) {
    int last = 0;
    for (int row = 1; row <= game.Unit_List_Count; ++row) {
        if (std::find(rows.begin(), rows.end(), row) == rows.end()) continue;
        const int u = game.Info_Unit_Ids[row];
        // A unit in Recovery is not ready for orders: its status stays the simulation's.
        if (!core::kUnits.contains(u) || game.Units[u].Status == core::kStatusRecovery) continue;
        game.Current_Unit = core::narrow<int16_t>(u);
        game.Units[u].Status = core::narrow<int16_t>(status);
        Change_Alert(game, u);
        last = row;
    }
    // The unit panel shows the last of them, with its new status.
    if (last > 0) Refresh_Unit_Panel(game);
    return last;
}

void cboUStatus_Click(core::Game& game, int status, const std::vector<int>& selected_rows) {
    if (status < core::kStatusAlert || status > core::kStatusRest) return;
    core::Play_SFX(game, core::kClickSound);
    map::Load_Cursor(game, map::kCursorStatusBusy);
    const int changed = Set_Selected_Readiness(game, selected_rows, status);
    const int last_changed = changed > 0 ? changed : 1;
    if (!core::Wait_Milliseconds(game, kStatusWaitMs)) return;

    core::Info_List_Display list;
    list.Kind = core::kInfoUnits;
    list.Side = game.Player_Side;
    list.Header = std::string(kUnitHeader);
    for (int row = 1; row <= game.Unit_List_Count; ++row) {
        list.Lines.push_back(Get_UnitString(game, game.Info_Unit_Ids[row]));
    }
    list.Selected_Row = Selected_Row(last_changed, game.Unit_List_Count);
    unit_orders_main_window(game).show_info_list(list);
    game.Info_List_Row = core::narrow<int16_t>(list.Selected_Row);
    map::Load_Cursor(game, map::kCursorDefault);
}

void cboAirfield_Click(core::Game& game, int list_index, const std::string& picked) {
    if (list_index < 0) return;
    core::Play_SFX(game, core::kClickSound);
    map::Load_Cursor(game, map::kCursorNormal);
    const int u = game.Current_Unit;
    if (!core::kUnits.contains(u)) return;
    const std::string name = core::Trim(picked);
    int airfield = 0;
    for (int a : core::kLocations) {
        const core::Target& target = game.Targets[a];
        if (target.Kind == core::kKindAirfield && target.Name.trimmed() == name) {
            airfield = a;
            break;
        }
    }
    core::Unit_Command_Controls hidden;
    hidden.Airfield_Box = false;
    if (airfield == 0) {
        unit_orders_main_window(game).show_unit_command_controls(hidden);
        map::Show_Airfield_Markers(game, false);
        return;
    }
    core::Unit& unit = game.Units[u];
    if (core::kLocations.contains(unit.Airfield)) game.Targets[unit.Airfield].Based_Unit = 0;
    game.Targets[airfield].Based_Unit = core::narrow<int16_t>(u);
    unit.Airfield = core::narrow<int16_t>(airfield);
    map::Refresh_Airfield_Icons(game);

    unit_orders_main_window(game).show_unit_command_controls(hidden);
    Unit_Info(game);
    if (!free_placement_week(game)) campaign::Adjust_CommandPoints(game, core::kGerman, 1);
    if (core::Network_Mode(game.Game_Mode)) {
        core::Send_Message(game, core::kKindMessage, core::Airfield_Assign_Message(u, airfield));
    }
    map::Show_Airfield_Markers(game, false);
}

void Change_Alert(core::Game& game, int u) {
    if (!core::kUnits.contains(u)) return;
    core::Unit& unit = game.Units[u];
    if (game.Player_Side == core::kGerman) map::Refresh_Airfield_Icons(game);
    if (core::Network_Mode(game.Game_Mode)) {
        core::Send_Message(game, core::kKindMessage, core::Unit_Status_Message(u, unit.Status));
    }
    Leave_Raid(game, u);
}

void Leave_Raid(core::Game& game, int u) {
    if (!core::kUnits.contains(u)) return;
    core::Unit& unit = game.Units[u];
    const int slot = unit.Assigned_Mission;
    if (slot <= 0) return;
    unit.Assigned_Mission = 0;
    // Only a British raid counts its squadrons; a Gruppe's own sortie slot is not a raid, and
    // clearing it would end the sortie and hand the British side two points.
    if (!core::kBritishRaids.contains(slot)) return;
    core::Mission& raid = game.Missions[slot];
    raid.Aircraft = core::narrow<int16_t>(campaign::Raid_Aircraft_Without(raid, unit));
    raid.Unit_Count = core::narrow<int16_t>(raid.Unit_Count - 1);
    if (raid.Unit_Count < 1) {
        core::Zero_Raid(game, slot);
        // A negative spend gives the points back without the flash and sound of a spend.
        campaign::Adjust_CommandPoints(game, core::kBritish, -kRaidCost);
    }
}

}  // namespace panels
