// Every window of the game, by its class name, with how a test loads it on a GameHarness: the
// list the every-window test walks and compares with the windows the sources declare.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/file_dialog.h"
#include "devtools/frm_i_calculator.h"
#include "devtools/frm_target.h"
#include "devtools/frm_u_builder.h"
#include "frontend/file_dialog_form.h"
#include "frontend/frm_about.h"
#include "frontend/frm_amessage.h"
#include "frontend/frm_answer.h"
#include "frontend/frm_n_aircraft.h"
#include "frontend/frm_options.h"
#include "frontend/frm_player_side.h"
#include "frontend/frm_popup.h"
#include "frontend/frm_qrv_commo.h"
#include "frontend/frm_qrv_host.h"
#include "frontend/frm_qrv_join.h"
#include "frontend/frm_qrv_lobby.h"
#include "frontend/frm_qrv_report.h"
#include "frontend/frm_qrv_title.h"
#include "frontend/frm_settings.h"
#include "game_harness.h"
#include "panels/frm_qrvcp.h"
#include "panels/main_window/frm_qrv.h"
#include "platform/ui/form.h"

namespace test_support {

// What a window may need from the test while it is loaded.
struct WindowScratch {
    core::FileDialogResult file_dialog_result{};
};

struct RegisteredWindow {
    // The class name, as the sources declare it.
    std::string name;
    // Loads the window (running its Form_Load) and returns it.
    std::function<platform::ui::Form&(GameHarness&, WindowScratch&)> load;
    // Makes the window willing to unload from code without asking the player, when it asks.
    std::function<void(GameHarness&)> before_unload = {};
    // Controls the design lets cross their container's edge (by name), each for a reason given
    // where the window is listed; any other control lies inside its container or wholly outside.
    std::set<std::string, std::less<>> overhangs = {};
};

template <class Window>
RegisteredWindow plain_window(std::string name) {
    return {std::move(name), [](GameHarness& h, WindowScratch&) -> platform::ui::Form& {
                return h.app.load<Window>(h.game);
            }};
}

// Classes deriving from Form that are not windows of their own.
inline std::vector<std::string> window_base_classes() {
    return {"BorderlessForm"};
}

// A new window goes here: the every-window test fails on a window the sources declare that is
// missing from this list.
inline std::vector<RegisteredWindow> all_windows() {
    return {
        {"frmQRV",
         [](GameHarness& h, WindowScratch&) -> platform::ui::Form& { return h.start(); },
         // The main window asks whether to quit unless the game is already quitting.
         [](GameHarness& h) { h.game.Quitting = true; },
         // The two maps are larger than their frames and scroll inside them; the message strip
         // sits one pixel above the screen's top, the closed menu one pixel below its panel's
         // foot, the small clock's hands reach past its face and a range circle round a base
         // may pass the map's edge, all as designed; the overview map keeps its picture's size
         // and passes the operations panel's right edge by a few pixels.
         {"picMap", "picMap2", "picMessages", "imgMenuOff", "linHour2", "linMinute2", "shpRCircle",
          "picWorld"}},
        plain_window<frontend::frmQRVTitle>("frmQRVTitle"),
        plain_window<frontend::frmQRVLobby>("frmQRVLobby"),
        plain_window<frontend::frmQRVHost>("frmQRVHost"),
        plain_window<frontend::frmQRVJoin>("frmQRVJoin"),
        plain_window<frontend::frmQRVCommo>("frmQRVCommo"),
        {"frmPlayerSide",
         [](GameHarness& h, WindowScratch&) -> platform::ui::Form& {
             return h.app.load<frontend::frmPlayerSide>(h.game);
         },
         {},
         // The steps' heading labels are a few pixels wider than their panels; their text is
         // centred, so nothing of it is cut.
         {"Label1", "Label2", "Label3"}},
        plain_window<frontend::frmGLevel>("frmGLevel"),
        plain_window<frontend::frmQRVOptions>("frmQRVOptions"),
        plain_window<frontend::frmQRVAbout>("frmQRVAbout"),
        plain_window<frontend::frmAnswer>("frmAnswer"),
        // The notice box takes its size from its caller: opened as the game opens a notice of
        // style 0, which does not wait.
        {"frmAMessage",
         [](GameHarness& h, WindowScratch&) -> platform::ui::Form& {
             h.game.Answer_Style = 0;
             h.game.Answer_Text = "Notice";
             return *frontend::Show_Notice(h.game);
         }},
        plain_window<frontend::frmNAircraft>("frmNAircraft"),
        plain_window<frontend::frmPopUp>("frmPopUp"),
        {"frmQRVFile",
         [](GameHarness& h, WindowScratch& scratch) -> platform::ui::Form& {
             return h.app.load<frontend::frmQRVFile>(h.game, scratch.file_dialog_result);
         }},
        plain_window<devtools::frmICalculator>("frmICalculator"),
        {"frmTarget",
         [](GameHarness& h, WindowScratch&) -> platform::ui::Form& {
             return h.app.load<devtools::frmTarget>(h.game, 1);
         }},
        plain_window<devtools::frmUBuilder>("frmUBuilder"),
        plain_window<frontend::frmQRVReport>("frmQRVReport"),
        plain_window<panels::frmQRVCP>("frmQRVCP"),
    };
}

}  // namespace test_support
