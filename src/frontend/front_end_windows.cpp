#include "frontend/front_end_windows.h"

#include "core/file_dialog.h"
#include "core/game.h"
#include "core/log.h"
#include "frontend/file_dialog_form.h"
#include "frontend/frm_about.h"
#include "frontend/frm_options.h"
#include "frontend/frm_qrv_host.h"
#include "frontend/frm_qrv_join.h"
#include "frontend/frm_settings.h"
#include "frontend/help.h"
#include "map/logic/cursors.h"
#include "map/logic/flight_map.h"
#include "map/logic/map_display.h"

namespace frontend {

void Show_Scenario_Settings(core::Game& game) {
    Open_Scenario_Settings(game);
}

void Show_Game_Options(core::Game& game) {
    Open_Game_Options(game, [&game](int unit) { map::Draw_RangeRing(game, unit); });
}

void Show_About_Box(core::Game& game) {
    Open_About_Box(game);
}

void Show_Help(core::Game& game, platform::shell::DocumentOpener* opener) {
    map::Load_Cursor(game, 1);
    if (opener != nullptr) {
        Open_Help(game, *opener);
    } else {
        Open_Help(game);
    }
}

void Show_Load_Dialog(core::Game& game) {
    Show_File_Dialog(game, core::kFileDialogLoad);
}

void Open_Network_Window(core::Game& game) {
    if (game.Game_Mode == core::kModeHost) {
        core::Log_Trace(game, "Player chooses to host a game");
        game.Session_Open = false;
        map::Load_Cursor(game, map::kCursorBusy);
        Open_Host_Window(game);
        return;
    }
    if (game.Game_Mode == core::kModeClient) {
        Open_Join_Window(game);
        core::Log_Trace(game, "Player chooses to join a multiplayer game");
        game.Session_Open = false;
    }
}

}  // namespace frontend
