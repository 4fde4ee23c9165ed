#include "panels/logic/info_window.h"

#include <algorithm>
#include <filesystem>

#include "campaign/new_aircraft.h"
#include "core/game.h"
#include "core/info_window.h"
#include "core/numbers.h"
#include "core/save_game.h"
#include "core/scenario_settings.h"
#include "core/sound_effects.h"
#include "core/utilities.h"
#include "core/views.h"
#include "core/wait.h"
#include "map/logic/cursors.h"
#include "map/logic/map_display.h"
#include "map/logic/night_map.h"
#include "map/logic/target_data.h"
#include "panels/logic/info_lists.h"
#include "panels/logic/plane_data.h"
#include "panels/logic/unit_and_raid_panels.h"
#include "panels/logic/unit_orders.h"
#include "platform/files/data_folder.h"
#include "platform/files/game_path.h"

namespace panels {

namespace {

constexpr const char* kSecondAutosavePath = "\\Saved Games\\AutoSave2.btl";
constexpr int kUnitListWaitMs = 10;

core::MainWindowView& info_main_window(core::Game& game) {
    return game.views().main_window();
}

void Open_Unit_List(core::Game& game) {
    const bool german = game.Player_Side == core::kGerman;
    const int first = german ? core::kGermanUnits.first : kFirstBritishListed;
    game.Current_Unit = core::narrow<int16_t>(first);
    game.First_Side_Unit = core::narrow<int16_t>(first);
    game.Last_Side_Unit =
        core::narrow<int16_t>(german ? core::kGermanUnits.last : kLastBritishListed);
    for (int u = game.First_Side_Unit; u <= game.Last_Side_Unit; ++u) {
        if (core::Unit_Available(game, u, game.Units[u].Side)) {
            game.Units[u].Readiness = core::narrow<int16_t>(core::Unit_Effectiveness(game, u));
        }
    }
    game.Info_Sort_Column = kSortUnitName;
    game.Current_Staffel = 1;
    game.Selected_Aircraft_Type = game.Units[game.Current_Unit].AC_Type[1];
    game.Unit_List_Resort = true;
    game.Info_List_Row = 1;
    Unit_Info(game);
    info_main_window(game).lay_out_unit_window(game.Player_Side);
    campaign::New_Aircraft(game);
}

core::Info_List_Display Location_List(const core::Game& game, int kind, int name_column) {
    core::Info_List_Display list;
    list.Kind = kind;
    list.Side = game.Player_Side;
    list.Header = std::string(kind == core::kInfoAirfields ? kAirfieldHeader : kCityHeader);
    for (int row = 1; row <= game.Target_List_Count; ++row) {
        const int location = game.Info_Target_Ids[row];
        list.Lines.push_back(kind == core::kInfoAirfields ? Airfield_Line(game, location)
                                                          : City_Line(game, location));
    }
    list.Selected_Row =
        Selected_Row(Target_Row_Of(game, game.Selected_Target), game.Target_List_Count);
    if (game.Info_Sort_Column == name_column) {
        const std::optional<Sort_Column> column = Sort_Column_Of(name_column);
        list.Mask = core::Info_Mask{column->Mask_Caption, column->Mask_Left};
    }
    return list;
}

}  // namespace

void View_Info(core::Game& game) {
    info_main_window(game).open_info_window(game.Info_List_Kind, game.Player_Side);
    switch (game.Info_List_Kind) {
        case core::kInfoAirfields:
            game.Info_Sort_Column = kSortAirfieldName;
            Sort_Airfields(game);
            Airfield_Info(game);
            break;
        case core::kInfoCities:
            game.Info_Sort_Column = kSortCityName;
            Sort_Targets(game);
            City_Info(game);
            break;
        case core::kInfoUnits:
            Open_Unit_List(game);
            break;
        default:
            break;
    }
}

void Airfield_Info(core::Game& game) {
    core::Info_List_Display list = Location_List(game, core::kInfoAirfields, kSortAirfieldName);
    if (game.Player_Side == core::kGerman) list.Repair_Enabled = game.German_Command_Points > 0;
    info_main_window(game).show_info_list(list);
    if (list.Selected_Row > 0) map::Show_Airfield_Data(game, game.Selected_Target);
}

void City_Info(core::Game& game) {
    core::Info_List_Display list = Location_List(game, core::kInfoCities, kSortCityName);
    if (game.Player_Side == core::kGerman) list.Flak = Flak_Labels_Of(game, game.Selected_Target);
    info_main_window(game).show_info_list(list);
    if (list.Selected_Row > 0) {
        map::Mark_Target(game, game.Selected_Target);
        map::Show_Cities(game, 0);
    }
}

void Unit_Info(core::Game& game) {
    if (game.Unit_List_Resort) Sort_Units(game);
    core::Info_List_Display list;
    list.Kind = core::kInfoUnits;
    list.Side = game.Player_Side;
    list.Header = std::string(kUnitHeader);
    for (int row = 1; row <= game.Unit_List_Count; ++row) {
        list.Lines.push_back(Get_UnitString(game, game.Info_Unit_Ids[row]));
    }
    if (game.Player_Side == core::kGerman) {
        Update_Airfields(game);
    } else {
        info_main_window(game).show_airfield_choices({{}, false, "England"});
    }
    if (!core::Wait_Milliseconds(game, kUnitListWaitMs)) return;

    for (int row = 1; row <= game.Unit_List_Count; ++row) {
        if (game.Info_Unit_Ids[row] == game.Current_Unit) {
            game.Info_List_Row = core::narrow<int16_t>(row);
            break;
        }
    }
    list.Selected_Row = Selected_Row(game.Info_List_Row, game.Unit_List_Count);
    if (game.Info_Sort_Column == kSortUnitName) {
        const std::optional<Sort_Column> column = Sort_Column_Of(kSortUnitName);
        list.Mask = core::Info_Mask{column->Mask_Caption, column->Mask_Left};
    }
    info_main_window(game).show_info_list(list);
    if (list.Selected_Row > 0) {
        Get_Unit(game, game.Current_Unit, 1);
        Unit_Stats(game, game.Current_Unit);
    }
    game.Unit_List_Resort = false;
}

void lstInfo_MouseUp(core::Game& game, int list_index) {
    core::Play_SFX(game, core::kClickSound);
    const int kind = game.Info_List_Kind;
    if (kind == core::kInfoUnits) {
        const int row = std::max(list_index + 1, 1);
        if (row > game.Unit_List_Count) return;
        game.Info_List_Row = core::narrow<int16_t>(row);
        game.Current_Unit = game.Info_Unit_Ids[row];
        Get_Unit(game, game.Current_Unit, 1);
        Unit_Stats(game, game.Current_Unit);
        // The new unit's first Staffel is picked, as a left press on its picture does: the
        // replacement orders act on it, not on a group of the unit shown before.
        imgAirplane_MouseDown(game, 1, kLeftButton);
        info_main_window(game).set_developer_title(core::Str(row) + "//" +
                                                   core::Str(game.Current_Unit));
        if (game.German_Setup == core::kSetupPlayerDirected && game.Current_Week == 1) {
            map::Load_Cursor(game, map::kCursorNormal);
            game.Pending_Action = 0;
        }
        return;
    }
    if (kind != core::kInfoAirfields && kind != core::kInfoCities) return;
    const int row = list_index + 1;
    if (row < 1 || row > game.Target_List_Count) return;
    const int location = game.Info_Target_Ids[row];
    if (game.Player_Side == core::kGerman) {
        if (kind == core::kInfoAirfields) {
            map::Show_Airfield_Data(game, location);
        } else {
            map::Show_City_Data(game, location);
        }
    }
    map::Mark_Target(game, location);
    if (kind == core::kInfoCities)
        info_main_window(game).show_flak_labels(Flak_Labels_Of(game, location));
    game.Selected_Target = core::narrow<int16_t>(location);
}

void lblHeader_MouseDown(core::Game& game, double x_twips) {
    const int kind = game.Info_List_Kind;
    if (kind != core::kInfoAirfields && kind != core::kInfoCities && kind != core::kInfoUnits) {
        return;
    }
    const Header_Click click =
        Header_Click_Of(kind, game.Player_Side, game.Info_Sort_Column, x_twips);
    game.Info_Sort_Column = core::narrow<int16_t>(click.Column);
    info_main_window(game).show_info_mask(click.Mask);
    if (click.Sound) core::Play_SFX(game, core::kClickSound);
    switch (kind) {
        case core::kInfoAirfields:
            Sort_Airfields(game);
            Airfield_Info(game);
            break;
        case core::kInfoCities:
            Sort_Targets(game);
            City_Info(game);
            break;
        default:
            game.Unit_List_Resort = true;
            Unit_Info(game);
            break;
    }
}

std::vector<int> Interceptor_Units(const core::GameState& state, int raid) {
    std::vector<int> units;
    if (raid == 0) return units;
    for (int slot : core::kMissionSlots) {
        if (state.Missions[slot].Target_Mission == raid) units.push_back(slot);
    }
    return units;
}

void lstInterceptors_Click(core::Game& game, int unit) {
    if (!core::kUnits.contains(unit)) return;
    game.Current_Unit = core::narrow<int16_t>(unit);
    Get_Unit(game, unit, 1);
}

bool Unit_List_Closable(const core::GameState& state) {
    if (state.Info_List_Kind != core::kInfoUnits || state.Player_Side != core::kGerman) return true;
    bool on_alert = false, could_be = false;
    for (int row = 1; row <= state.Unit_List_Count; ++row) {
        const int unit = state.Info_Unit_Ids[row];
        if (!core::kUnits.contains(unit)) continue;
        const int status = state.Units[unit].Status;
        on_alert = on_alert || status == core::kStatusAlert;
        could_be = could_be || status == core::kStatusTraining || status == core::kStatusRest;
    }
    return on_alert || !could_be;
}

void Info_Window_Closed(core::Game& game) {
    if (game.Info_List_Kind == core::kInfoCommandPoints) {
        campaign::New_Aircraft(game);
        if (game.Current_Week > 1) {
            map::Load_Cursor(game, map::kCursorBusy);
            if (!game.data_folder().empty()) {
                const std::filesystem::path path =
                    platform::files::map_game_path(game.data_folder(), kSecondAutosavePath);
                platform::files::ensure_folder(path.parent_path());
                core::Save_Game_File(game, path);
            }
            map::Load_Cursor(game, map::kCursorDefault);
        }
    }
    game.Info_List_Kind = core::kInfoWeather;
}

}  // namespace panels
