#include "panels/main_window/keyboard.h"

#include <vector>

#include "core/game.h"
#include "core/info_window.h"
#include "core/map_view.h"
#include "core/shutdown.h"
#include "core/sound_effects.h"
#include "core/utilities.h"
#include "core/wait.h"
#include "devtools/developer_panel.h"
#include "frontend/frm_qrv_lobby.h"
#include "game/night_start.h"
#include "map/logic/cursors.h"
#include "map/logic/map_display.h"
#include "map/logic/map_scroll.h"
#include "map/orders/layout_labels.h"
#include "panels/logic/key_commands.h"
#include "panels/logic/main_window_model.h"
#include "panels/logic/unit_and_raid_panels.h"
#include "panels/logic/unit_orders.h"
#include "panels/main_menu.h"
#include "panels/main_window/frm_qrv.h"

namespace panels {
namespace {

constexpr int kKeyRefusalSound = 100;
constexpr int kInterceptButton = 8, kKeySpeedButton = 18, kKeyPauseButton = 16;
constexpr int kReadinessPause = 100;

bool plain(int shift) {
    return shift == 0;
}

// The full map recentred on the overview point, moved first when no modifier is held.
void scroll_overview(core::Game& game, int shift, bool horizontal, float step) {
    if (plain(shift)) {
        if (horizontal) {
            game.World_Point_X =
                Step_World_Point(game.World_Point_X, step, float(core::kWorldMapWidth));
        } else {
            game.World_Point_Y =
                Step_World_Point(game.World_Point_Y, step, float(core::kWorldMapHeight));
        }
    }
    map::picWorld_MouseUp(game, game.World_Point_X, game.World_Point_Y);
}

// The end-game button: the map keeps its names while the question is up.
void escape(frmQRV& w) {
    core::Game& game = w.game();
    if (game.Quitting) {
        w.Unload();
        return;
    }
    core::Play_SFX(game, core::kClickSound);
    if (core::Ask_To_Quit(game, game::Quit_Program_Question(game))) {
        game.Quitting = true;
        w.Unload();
    }
}

// Up or Down: the information list's next row when it is open, else the overview point.
void up_or_down(frmQRV& w, int shift, bool down) {
    core::Game& game = w.game();
    const int kind = game.Info_List_Kind;
    if (kind == core::kInfoAirfields || kind == core::kInfoCities || kind == core::kInfoUnits) {
        Step_Info_List(game,
                       Info_List_Step_Row(w.lstInfo.ListIndex(), down, w.lstInfo.ListCount()));
        return;
    }
    if (game.Map_Zoomed == 1)
        scroll_overview(game, shift, false, down ? kWorldPointStep : -kWorldPointStep);
}

// Keys 1, 2 and 3: the readiness of every selected row of the unit list; the last changed row
// selected afterwards (the first when none changed).
void readiness(frmQRV& w, int status) {
    core::Game& game = w.game();
    map::Load_Cursor(game, map::kCursorStatusBusy);
    std::vector<int> rows;
    for (int row = 1; row <= game.Unit_List_Count; ++row) {
        if (w.lstInfo.Selected(row - 1)) rows.push_back(row);
    }
    const int last = Set_Selected_Readiness(game, rows, status);
    for (int row : rows) {
        if (row <= w.lstInfo.ListCount()) {
            w.lstInfo.List(row - 1, Get_UnitString(game, game.Info_Unit_Ids[row]));
        }
    }
    core::Wait_Milliseconds(game, kReadinessPause);
    for (int i = 0; i < w.lstInfo.ListCount(); ++i) w.lstInfo.Selected(i, false);
    int position = last > 0 ? last - 1 : 0;
    if (position >= w.lstInfo.ListCount()) position = w.lstInfo.ListCount() - 1;
    if (position >= 0) {
        w.lstInfo.ListIndex(position);
        w.lstInfo.Selected(position, true);
    }
    game.Info_List_Row = static_cast<int16_t>(position + 1);
    map::Load_Cursor(game, map::kCursorDefault);
}

void key_a(frmQRV& w) {
    core::Game& game = w.game();
    if (Night_Keys_State(game)) {
        if (core::kUnits.contains(game.Current_Unit) &&
            core::Has_SingleEngine(game, game.Current_Unit)) {
            core::Play_SFX(game, kKeyRefusalSound);
        } else if (game.Player_Side == core::kGerman) {
            imgMMenu_Click(game, kInterceptButton);
        }
    }
    if (Transfer_Key_Allowed(game) && w.imgUnitS.Click) w.imgUnitS.Click(kTransferButton);
}

void key_c(frmQRV& w) {
    core::Game& game = w.game();
    if (game.Map_Zoomed == 0) {
        map::Switch_Maps(game);
        map::Zoom_In(game, game.Map_Mouse_X, game.Map_Mouse_Y);
    } else if (game.Map_Zoomed == 1) {
        map::Switch_Maps(game);
    }
}

void developer_key(frmQRV& w, int key) {
    core::Game& game = w.game();
    switch (key) {
        case kKeyB:
            game.Player_Side = core::kBritish;
            Select_Side(game);
            break;
        case kKeyG:
            game.Player_Side = core::kGerman;
            Select_Side(game);
            break;
        case kKeyI:
            Show_Developer_Panel(w);
            break;
        default:
            break;
    }
}

void table_key(frmQRV& w, int key, int shift) {
    core::Game& game = w.game();
    switch (key) {
        case kKeyEscape:
            escape(w);
            return;
        case kKeyLeft:
        case kKeyRight:
            if (game.Map_Zoomed == 1) {
                scroll_overview(game, shift, true,
                                key == kKeyRight ? kWorldPointStep : -kWorldPointStep);
            }
            return;
        case kKeyUp:
        case kKeyDown:
            up_or_down(w, shift, key == kKeyDown);
            return;
        case kKey1:
        case kKey2:
        case kKey3:
            if (Readiness_Keys_Allowed(game)) readiness(w, key - kKey1);
            return;
        case kKeyA:
            key_a(w);
            return;
        case kKeyC:
            key_c(w);
            return;
        case kKeyD:
            if (Night_Keys_State(game)) imgMMenu_Click(game, kKeySpeedButton);
            return;
        default:
            if (const int button = Night_Key_Button(game, key)) imgMMenu_Click(game, button);
            return;
    }
}

}  // namespace

void Main_Window_Key_Down(frmQRV& window, int& KeyCode, int Shift) {
    switch (Key_Route_Of(Shift, window.game().Test_Level)) {
        case Key_Route::Developer:
            developer_key(window, KeyCode);
            break;
        case Key_Route::Table:
            table_key(window, KeyCode, Shift);
            break;
        case Key_Route::Ignored:
            break;
    }
}

void Main_Window_Key_Up(frmQRV& window, int& KeyCode, int /*Shift*/) {
    core::Game& game = window.game();
    if (KeyCode != kKeySpace) return;
    if (game.Game_State == core::kStatePulse || game.Game_State == core::kStateReplaying ||
        game.Game_State == core::kStateNightRunning) {
        imgMMenu_Click(game, kKeyPauseButton);
    }
}

// The developer panel and, beside it, the network status window.
void Show_Developer_Panel(frmQRV& window) {
    devtools::Show_Developer_Panel(window);
    frontend::Show_Lobby_Window(window.game());
}

}  // namespace panels
