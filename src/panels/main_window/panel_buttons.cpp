#include "panels/main_window/panel_buttons.h"

#include <utility>

#include "core/game.h"
#include "core/game_messages.h"
#include "core/night_timers.h"
#include "core/questions.h"
#include "core/send_message.h"
#include "core/sound_effects.h"
#include "frontend/frm_amessage.h"
#include "frontend/frm_qrv_commo.h"
#include "map/logic/cursors.h"
#include "map/logic/map_display.h"
#include "map/logic/night_map.h"
#include "map/orders/layout_labels.h"
#include "panels/logic/info_window.h"
#include "panels/main_menu.h"
#include "panels/main_window/click_dispatch.h"
#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/main_window_faces.h"
#include "panels/main_window/panel_style.h"
#include "platform/ui/application.h"

namespace panels {

namespace ui = platform::ui;
using namespace style;

namespace {

// The close, resize and exit boxes by index: tooltip and faces.
struct Exit_Box {
    int index;
    const char* tip;
    int normal, pressed;
};
constexpr Exit_Box kExitBoxes[] = {
    {0, "Close Developer Tool", 364, 365},
    {1, "End Varnmoor", 633, 634},
    {2, "", 364, 365},
    {3, "Exit Planning Phase", 364, 365},
    {4, "Enlarge Report Window", 360, 361},
    {5, "Reduce Report Window", 362, 363},
    {6, "Exit Raid Planning", 364, 365},
    {7, "Exit Unit Status", 364, 365},
    {8, "Help", 615, 616},
    {9, "Enlarge Information Window", 360, 361},
    {10, "Reduce Information Window", 362, 363},
    {11, "Close Information Window", 364, 365},
    {12, "Close Campaign Status", 320, 321},
    {13, "Close Information Window", 364, 365},
};

// The planning buttons by index (placed by the planning panel's design): tooltip and faces.
struct Planning_Button {
    int index;
    const char* tip;
    int normal, pressed;
};
constexpr Planning_Button kPlanningButtonRows[] = {
    {0, "Get Weather Forecast", 370, 371},   {1, "Review Target Status", 372, 373},
    {2, "Plan RAF Raid", 374, 375},          {3, "Review NJG Airfield Status ", 376, 377},
    {4, "Review Campaign Status", 378, 379}, {5, "Review Unit Status", 380, 381},
    {6, "Exit Planning Phase", 523, 524},    {7, "Conduct Research and Development", 620, 621},
};

constexpr int kButtonCloseBox = 11, kLargeBox = 27;
constexpr int kEndProgram = 1, kButtonCampaignStatusClose = 12;
constexpr int kEnlargeReports = 4, kReduceReports = 5;
constexpr int kButtonExitUnitStatus = 7, kButtonHelpBox = 8, kEnlargeInfo = 9, kReduceInfo = 10;
constexpr int kButtonCloseInfo = 11, kClosePlaneData = 13;
constexpr int kButtonHelpMenu = 17;
constexpr int kFirstCityListed = 1, kFirstAirfieldListed = 42;
constexpr int kResearchLeftTwips = 6300, kResearchTopTwips = 4500;

const char* const kGermanNeedsAlert = " At least one gruppen must be on alert!";

const Exit_Box* Exit_Box_Of(int index) {
    for (const Exit_Box& b : kExitBoxes) {
        if (b.index == index) return &b;
    }
    return nullptr;
}

const Planning_Button* Planning_Button_Of(int index) {
    for (const Planning_Button& b : kPlanningButtonRows) {
        if (b.index == index) return &b;
    }
    return nullptr;
}

// A close box in the top right corner of `panel`, made when the panel's own design has none.
void Place_Close_Box(frmQRV& w, ui::Control& panel, int index, int left, int top, int size) {
    if (!w.imgExit.exists(index)) w.add_element(w.imgExit, panel, index);
    w.imgExit[index].Move(left, top, size, size);
}

// The boxes that close a panel and so give the map back to the layout.
bool Closes_A_Panel(int index) {
    return index == 0 || index == kButtonExitUnitStatus || index == kButtonCloseInfo ||
           index == kButtonCampaignStatusClose || index == kClosePlaneData;
}

// Every box click starts with the click sound and the location markers taken off the map.
void Exit_Start(core::Game& game) {
    core::Play_SFX(game, core::kClickSound);
    map::Show_Airfield_Markers(game, false);
    map::Show_City_Markers(game, false);
}

// Every planning button starts with the click, the automatic game's next night held back and
// the markers taken off the map.
void Planning_Start(core::Game& game) {
    core::Play_SFX(game, core::kClickSound);
    if (game.AI_Side == core::kBothSides) core::Set_Timer(game, core::NightTimer::Test, false);
    map::Show_Airfield_Markers(game, false);
    map::Show_City_Markers(game, false);
}

void Resize_Info(frmQRV& w, bool enlarge) {
    const bool british = w.game().Player_Side == core::kBritish;
    w.picInfo.Height(enlarge ? (british ? 762 : 214) : 72);
    w.lstInfo.Height(enlarge ? (british ? 758 : 210) : 56);
    w.imgExit[enlarge ? kReduceInfo : kEnlargeInfo].ZOrder(0);
}

void Wire_Exit_Boxes(frmQRV& w) {
    core::Game& game = w.game();
    const auto on = [&w](int index, std::function<void()> handler) {
        Handle_Click(w.imgExit.Click, index, [&w, index, handler = std::move(handler)] {
            Exit_Start(w.game());
            // The boxes that may leave a question or a notice up (the program's end, a panel
            // that may not close yet, the week's new aircraft, the help) give the map back its
            // names first, so that they stay under it.
            const bool keeps_names =
                Closes_A_Panel(index) || index == kEndProgram || index == kButtonHelpBox;
            if (keeps_names) map::Show_Layout_Labels(w.game());
            handler();
            // A panel closed, the map shows the labels of the phase and side again.
            if (Closes_A_Panel(index)) map::Show_Layout_Labels(w.game());
        });
    };
    on(0, [&w] { w.picMenu1.Visible(false); });
    on(kEndProgram, [&w] { w.Unload(); });
    on(2, [] {});
    // The two report boxes share a place: after each use the other one is on top.
    on(kEnlargeReports, [&w] { Resize_Reports(w, true); });
    on(kReduceReports, [&w] { Resize_Reports(w, false); });
    on(kButtonExitUnitStatus, [&w] { Close_Unit_Panels(w); });
    on(kButtonHelpBox, [&game] { imgMMenu_Click(game, kButtonHelpMenu); });
    on(kEnlargeInfo, [&w] { Resize_Info(w, true); });
    on(kReduceInfo, [&w] { Resize_Info(w, false); });
    on(kButtonCloseInfo, [&w] { Close_Unit_Panels(w); });
    on(kButtonCampaignStatusClose, [&w] {
        w.picVStatus.Visible(false);
        for (ui::PictureBox* panel : {&w.picPlanning, &w.picOpns, &w.picMainMenu}) {
            panel->Visible(true);
        }
        frontend::Radio_Come_Back(w.game());
    });
    on(kClosePlaneData, [&w] { w.picPlaneData.Visible(false); });

    // Faces: pressed while held.
    const auto pressed_before = w.imgExit.MouseDown;
    w.imgExit.MouseDown = [&w, pressed_before](int Index, int Button, int Shift, float X, float Y) {
        if (const Exit_Box* b = Exit_Box_Of(Index)) w.imgExit[Index].load_resource(b->pressed);
        if (pressed_before) pressed_before(Index, Button, Shift, X, Y);
    };
    const auto released_before = w.imgExit.MouseUp;
    w.imgExit.MouseUp = [&w, released_before](int Index, int Button, int Shift, float X, float Y) {
        if (const Exit_Box* b = Exit_Box_Of(Index)) w.imgExit[Index].load_resource(b->normal);
        if (released_before) released_before(Index, Button, Shift, X, Y);
    };
    const auto moved_before = w.imgExit.MouseMove;
    w.imgExit.MouseMove = [&w, moved_before](int Index, int Button, int Shift, float X, float Y) {
        if (Index == kEndProgram) w.MousePointer(ui::MousePointer::Default);
        if (moved_before) moved_before(Index, Button, Shift, X, Y);
    };
}

void Wire_Planning_Buttons(frmQRV& w) {
    core::Game& game = w.game();
    const auto on = [&w](int index, std::function<void()> handler) {
        Handle_Click(w.imgPButton.Click, index, [&w, handler = std::move(handler)] {
            Planning_Start(w.game());
            handler();
        });
    };
    on(0, [&game] {
        if (game.Game_Mode == core::kModeClient) {
            game.Net_Message = core::Planning_Button_Message();
            core::Send_Message(game, core::kKindMessage, game.Net_Message);
        }
        game.Info_List_Kind = core::kInfoWeather;
        View_Info(game);
        // The forecast stands beside the map and names nothing on it: the map keeps the names
        // of the phase and side.
        map::Show_Layout_Labels(game);
    });
    on(1, [&game] {
        game.Selected_Target = kFirstCityListed;
        map::Show_City_Markers(game, true);
        game.Info_List_Kind = core::kInfoCities;
        View_Info(game);
    });
    on(3, [&game] {
        game.Selected_Target = kFirstAirfieldListed;
        game.Info_List_Kind = core::kInfoAirfields;
        View_Info(game);
        map::Show_Airfield_Markers(game, true);
    });
    on(4, [&w] { w.Ops_Briefing(); });
    on(5, [&w, &game] {
        const bool german = game.Player_Side == core::kGerman;
        w.imgMMenu[6].ToolTipText(german ? "Next Gruppe" : "Next Squadron");
        w.imgMMenu[7].ToolTipText(german ? "Previous Gruppe" : "Previous Squadron");
        if (german) map::Show_Airfield_Markers(game, true);
        game.Info_List_Kind = core::kInfoUnits;
        View_Info(game);
    });
    // The research window names nothing on the map either: the names stay while it is up and
    // after it has gone.
    on(7, [&w, &game] {
        map::Show_Layout_Labels(game);
        w.Show_Research(kResearchLeftTwips, kResearchTopTwips);
    });

    const auto pressed_before = w.imgPButton.MouseDown;
    w.imgPButton.MouseDown = [&w, pressed_before](int Index, int Button, int Shift, float X,
                                                  float Y) {
        if (const Planning_Button* b = Planning_Button_Of(Index)) {
            w.imgPButton[Index].load_resource(b->pressed);
        }
        if (pressed_before) pressed_before(Index, Button, Shift, X, Y);
    };
    const auto released_before = w.imgPButton.MouseUp;
    w.imgPButton.MouseUp = [&w, released_before](int Index, int Button, int Shift, float X,
                                                 float Y) {
        if (const Planning_Button* b = Planning_Button_Of(Index)) {
            // Button 5 wears its side's normal face.
            const bool german_unit_button = Index == 5 && w.game().Player_Side == core::kGerman;
            w.imgPButton[Index].load_resource(german_unit_button ? faces::kUnitStatusGermanFace
                                                                 : b->normal);
        }
        if (released_before) released_before(Index, Button, Shift, X, Y);
    };
}

// A title label drags its panel while the left button is held.
void Drag_By(frmQRV& w, ui::PictureBox& panel, int Button) {
    if (Button == ui::kLeftButton) {
        w.app().release_capture();
        panel.begin_drag();
    }
}

void Wire_Title_Drags(frmQRV& w) {
    w.Label1.MouseMove = [&w](int Button, int, float, float) {
        Drag_By(w, w.picMessages, Button);
        w.picMessages.ZOrder(0);
    };
    const auto moved_before = w.lblMenu.MouseMove;
    w.lblMenu.MouseMove = [&w, moved_before](int Index, int Button, int Shift, float X, float Y) {
        ui::PictureBox* panel = Index == 0   ? &w.picMenu1
                                : Index == 1 ? &w.picMainMenu
                                : Index == 6 ? &w.picPlaneData
                                             : nullptr;
        if (panel != nullptr) {
            Drag_By(w, *panel, Button);
            panel->ZOrder(0);
        } else if (Button == ui::kLeftButton) {
            w.app().release_capture();
        }
        if (moved_before) moved_before(Index, Button, Shift, X, Y);
    };
}

}  // namespace

ReportFrames::ReportFrames(ui::Form& form, ui::PictureBox& messages)
    : Shape1(form.add<ui::Shape>(messages, "Shape1")),
      Shape2(form.add<ui::Shape>(messages, "Shape2")) {}

void Design_Panel_Buttons(frmQRV& w) {
    w.Shape1.Move(0, 0, w.picMessages.Width(), w.picMessages.Height());
    w.Shape1.BorderColor(kHeaderBack);
    w.Shape2.Move(1, 16, w.picMessages.Width() - 2, 58);
    w.Shape2.BorderColor(kHeaderBack);

    Place_Close_Box(w, w.picMenu1, 0, w.picMenu1.Width() - 14, 2, kButtonCloseBox);
    Place_Close_Box(w, w.picMessages, kEnlargeReports, 563, 2, kButtonCloseBox);
    Place_Close_Box(w, w.picMessages, kReduceReports, 563, 2, kButtonCloseBox);
    w.imgExit[kEnlargeReports].ZOrder(0);
    Place_Close_Box(w, w.picUnitData, kButtonExitUnitStatus, w.picUnitData.Width() - 13, 2,
                    kButtonCloseBox);
    w.imgExit[kButtonExitUnitStatus].Visible(false);
    for (int index : {kButtonHelpBox, kEnlargeInfo, kReduceInfo, kButtonCloseInfo}) {
        Place_Close_Box(w, w.picInfo, index, w.picInfo.Width() - 14 * (12 - index), 2,
                        kButtonCloseBox);
    }
    Place_Close_Box(w, w.picVStatus, kButtonCampaignStatusClose, w.picVStatus.Width() - kLargeBox,
                    0, kLargeBox);
    if (!w.lblMenu.exists(6)) {
        w.add_element(w.lblMenu, w.picPlaneData, 6);
        header_style(w.lblMenu[6], w.picPlaneData.Width(), "  Airplane Data");
    }
    Place_Close_Box(w, w.picPlaneData, kClosePlaneData, w.picPlaneData.Width() - 14, 2,
                    kButtonCloseBox);
    w.imgExit[kClosePlaneData].ZOrder(0);
    for (const Exit_Box& b : kExitBoxes) {
        if (!w.imgExit.exists(b.index)) continue;
        w.imgExit[b.index].load_resource(b.normal);
        w.imgExit[b.index].ToolTipText(b.tip);
    }
    for (const Planning_Button& b : kPlanningButtonRows) {
        w.imgPButton[b.index].ToolTipText(b.tip);
    }

    Wire_Exit_Boxes(w);
    Wire_Planning_Buttons(w);
    Wire_Title_Drags(w);
}

void Resize_Reports(frmQRV& w, bool enlarge) {
    const int height = enlarge ? 141 : 75;
    w.picMessages.Height(height);
    w.Shape1.Height(height);
    w.Shape2.Height(enlarge ? 123 : 58);
    w.lstMessages.Height(enlarge ? 121 : 56);
    w.imgExit[enlarge ? kReduceReports : kEnlargeReports].ZOrder(0);
}

void Close_Unit_Panels(frmQRV& w) {
    core::Game& game = w.game();
    if (!Unit_List_Closable(game)) {
        game.Answer_Text = kGermanNeedsAlert;
        game.Answer_Title = core::kTitleVarnmoor;
        game.Answer_Style = 2;
        frontend::Show_Notice(game);
        return;
    }
    map::Load_Cursor(game, map::kCursorNormal);
    for (ui::Control* panel :
         {static_cast<ui::Control*>(&w.picUnitData), static_cast<ui::Control*>(&w.PicUnitData2),
          static_cast<ui::Control*>(&w.picInfo), static_cast<ui::Control*>(&w.picTarget)}) {
        panel->Visible(false);
    }
    w.picPlanning.Visible(true);
    w.picPlanning.Enabled(true);
    w.imgPoster.Visible(true);
    map::Show_Cities(game, 0);
    w.imgExit[kButtonExitUnitStatus].Visible(false);
    w.park_selection_markers();
    map::Draw_Radar_Arcs(game);
    Info_Window_Closed(game);
    w.picPlaneData.Visible(false);
}

}  // namespace panels
