#include "panels/logic/key_commands.h"

#include <algorithm>

#include "core/game.h"
#include "core/info_window.h"
#include "core/numbers.h"
#include "core/sound_effects.h"
#include "core/views.h"
#include "map/logic/target_data.h"
#include "panels/logic/info_lists.h"
#include "panels/logic/plane_data.h"
#include "panels/logic/unit_and_raid_panels.h"
#include "panels/logic/unit_orders.h"

namespace panels {
namespace {

constexpr float kWorldPointMargin = 15;
constexpr int kFirstStaffelButton = 1;  // the left mouse button
constexpr int kFirstStaffel = 1;

// Main menu buttons the letter keys run.
constexpr int kNextRaidButton = 4, kPreviousRaidButton = 5, kNextUnitButton = 6,
              kPreviousUnitButton = 7, kPatrolButton = 9, kReturnButton = 10;

}  // namespace

Key_Route Key_Route_Of(int shift, int test_level) {
    if (shift == kShiftKey || shift == kAltKey) return Key_Route::Ignored;
    if (shift == kCtrlKey) return test_level == 0 ? Key_Route::Developer : Key_Route::Ignored;
    return Key_Route::Table;
}

float Step_World_Point(float value, float step, float size) {
    value += step;
    if (value <= 0) return kWorldPointMargin;
    if (value >= size) return size - kWorldPointMargin;
    return value;
}

bool Night_Keys_State(const core::GameState& state) {
    return state.Game_State == core::kStatePulse || state.Game_State == core::kStateNightRunning;
}

int Night_Key_Button(const core::GameState& state, int key) {
    if (!Night_Keys_State(state) || state.Player_Side != core::kGerman) return 0;
    switch (key) {
        case kKeyQ:
            return kPreviousRaidButton;
        case kKeyR:
            return kReturnButton;
        case kKeyS:
            return kPatrolButton;
        case kKeyW:
            return kNextRaidButton;
        case kKeyX:
            return kNextUnitButton;
        case kKeyZ:
            return kPreviousUnitButton;
        default:
            return 0;
    }
}

bool Transfer_Key_Allowed(const core::GameState& state) {
    return state.Player_Side == core::kGerman && state.Info_List_Kind == core::kInfoUnits &&
           (state.Current_Week == 1 || state.German_Command_Points > 0);
}

int Info_List_Step_Row(int position, bool down, int rows) {
    int row = down ? position + 2 : position;
    if (down && row > rows) row = rows;
    return std::max(row, 1);
}

void Step_Info_List(core::Game& game, int row) {
    const int kind = game.Info_List_Kind;
    if (kind == core::kInfoUnits) {
        if (row < 1 || row > game.Unit_List_Count) return;
        game.Info_List_Row = core::narrow<int16_t>(row);
        game.Current_Unit = game.Info_Unit_Ids[row];
        Get_Unit(game, game.Current_Unit, 1);
        Unit_Stats(game, game.Current_Unit);
        imgAirplane_MouseDown(game, kFirstStaffel, kFirstStaffelButton);
        core::Play_SFX(game, core::kClickSound);
        return;
    }
    if (kind != core::kInfoAirfields && kind != core::kInfoCities) return;
    if (row < 1 || row > game.Target_List_Count) return;
    const int location = game.Info_Target_Ids[row];
    game.Selected_Target = core::narrow<int16_t>(location);
    if (game.Player_Side == core::kGerman) {
        if (kind == core::kInfoAirfields) {
            map::Show_Airfield_Data(game, location);
        } else {
            map::Show_City_Data(game, location);
        }
    }
    map::Mark_Target(game, location);
    if (kind == core::kInfoCities) {
        game.views().main_window().show_flak_labels(Flak_Labels_Of(game, location));
    }
    core::Play_SFX(game, core::kClickSound);
}

bool Readiness_Keys_Allowed(const core::GameState& state) {
    if (state.Info_List_Kind != core::kInfoUnits) return false;
    if (!core::kUnits.contains(state.Current_Unit)) return true;
    return state.Units[state.Current_Unit].Status != core::kStatusRecovery;
}

}  // namespace panels
