#include "panels/main_window_layout.h"

#include <string>

#include "core/game.h"
#include "core/numbers.h"
#include "core/views.h"
#include "frontend/palette.h"
#include "map/logic/map_display.h"
#include "map/logic/mission_icons.h"
#include "panels/logic/main_window_model.h"
#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/main_window_faces.h"
#include "platform/ui/application.h"
#include "simulation/clock.h"

namespace panels {

namespace ui = platform::ui;
namespace render = platform::render;

namespace {

constexpr render::Color kOliveBrown = palette::kOlive;
using palette::kCopper;
using palette::kGreyBlue;
using palette::kTan;

void planning_layout(core::Game& game, frmQRV& w) {
    w.PicUnitData2.Visible(false);
    w.PicUnitData2.Top(310);
    w.picUnitData.Visible(false);
    w.picUnitData.Top(120);
    w.picUnitData.Height(190);
    w.imgMMenu[1].load_resource(faces::kSaveGame.up);
    w.imgMMenu[1].Enabled(true);
    for (int i : {6, 7, 8, 9, 10, 12}) w.imgMMenu[i].Visible(false);
    w.imgMMenu[16].load_resource(faces::kPauseGreyedFace);
    w.imgMMenu[16].Enabled(false);
    w.imgMMenu[18].load_resource(faces::kSpeedGreyedFace);
    w.imgMMenu[18].Enabled(false);
    w.picAlert.Visible(false);
    w.picRaids.Visible(false);
    w.picRaids.Top(193);
    w.picPlanning.Visible(true);
    w.picPlanning.Enabled(true);
    w.picPlanning.ZOrder(0);
    w.picOpns.Height(100);
    w.picOpns.Visible(true);
    w.picOpns.ZOrder(0);
    w.lblCPoints.Visible(true);
    w.picMessages.Visible(false);
    w.imgUInsignia.Visible(true);
    w.ImgUInsignia2.Visible(false);
    w.imgMenuOff.Visible(false);
    w.shpStaffel.Visible(true);
    // The unit list of the planning phase spans the window's top, its order buttons where the
    // menu stands by night: only while it can be open may a panel come over the commands.
    w.picMainMenu.KeepInFront(false);
    w.picMenu3.KeepInFront(false);

    const bool german = game.Player_Side == core::kGerman;
    if (german || game.Player_Side == core::kBritish) {
        w.Label1.BackColor(german ? render::kBlack : kOliveBrown);
        w.imgPButton[6].Move(10, german ? 216 : 248);
        Lay_Out_Email_Button(w, game.Game_Mode == core::kModeEmail, german ? 216 : 248);
        if (german) w.imgPButton[6].ZOrder(0);
        w.PicUnitData2.Height(german ? 350 : 250);
        w.lblCPoints.BackColor(german ? kGreyBlue : kCopper);
        w.lblCPoints.Caption(" Command Points: " + core::Str(german ? game.German_Command_Points
                                                                    : game.British_Command_Points));
        w.lblMenu[5].Caption(german ? "Gruppe Status" : "Squadron Status");
        map::Show_City_Markers(game, !german);
        map::Show_Airfield_Markers(game, german);
        const bool campaign_over =
            game.Current_Week > core::kCampaignWeeks.last && game.Test_Level > 0;
        for (ui::PictureBox* panel : {&w.picPlanning, &w.picOpns, &w.picMainMenu}) {
            panel->Visible(!campaign_over);
            if (!campaign_over) panel->ZOrder(0);
        }
    }
}

void night_layout(core::Game& game, frmQRV& w) {
    w.PicUnitData2.Top(410);
    w.PicUnitData2.Height(345);
    w.picUnitData.Top(350);
    w.picUnitData.Height(60);
    w.imgMMenu[1].load_resource(faces::kSaveGameGreyedFace);
    w.imgMMenu[1].Enabled(false);
    for (int i : {6, 7, 8, 9, 10, 12}) w.imgMMenu[i].Visible(true);
    w.imgMMenu[16].load_resource(faces::kPauseWhileRunning.up);
    w.imgMMenu[16].Enabled(true);
    w.picPlanning.Visible(false);
    w.picPlanning.Enabled(false);
    w.picOpns.Height(190);
    w.picOpns.Visible(true);
    w.picOpns.ZOrder(0);
    w.lblMenu[5].ZOrder(0);
    w.lblCPoints.Visible(false);
    w.picMessages.Visible(true);
    w.picMessages.ZOrder(0);
    // By night no panel brought to the front, nor one dragged over them, may hide the commands.
    w.picMainMenu.KeepInFront(true);
    w.picMenu3.KeepInFront(true);
    w.imgUInsignia.Visible(false);
    w.ImgUInsignia2.Visible(true);
    w.shpStaffel.Visible(false);
    if (game.Player_Side == core::kGerman) {
        w.picAlert.Visible(true);
        w.picRaids.Move(20, 193);
        w.picRaids.Height(250);
        w.picRaids.Visible(true);
        w.picUnitData.Visible(true);
        w.picUnitData.ZOrder(0);
        w.PicUnitData2.Visible(true);
        w.PicUnitData2.ZOrder(0);
        w.picInterceptors.Visible(true);
        w.imgMMenu[10].Visible(true);
    } else if (game.Player_Side == core::kBritish) {
        w.picUnitData.Visible(false);
        w.PicUnitData2.Visible(false);
        w.picRaids.Move(20, 193);
        w.picRaids.Height(320);
        w.picRaids.Visible(true);
        w.picRaids.ZOrder(0);
        w.picInterceptors.Visible(false);
    }
    map::Show_City_Markers(game, false);
    map::Show_Airfield_Markers(game, false);
}

}  // namespace

void Setup_GUI(frmQRV& w) {
    core::Game& game = w.game();
    core::Log_Trace(game, "** Setup GUI...");
    switch (game.Game_State) {
        case core::kStatePlanning:
        case core::kStateRaidPlanner:
            planning_layout(game, w);
            break;
        case core::kStatePulse:
        case core::kStateNightRunning:
            night_layout(game, w);
            break;
        case core::kStateReplaying:
            map::Show_City_Markers(game, false);
            map::Show_Airfield_Markers(game, false);
            break;
        default:
            break;
    }
    // The last week is still planned: a week-44 game loaded after a campaign ended gets back the
    // buttons the end of that campaign took away.
    if (game.Current_Week <= core::kCampaignWeeks.last || game.Test_Level < 1) {
        w.imgExit[3].Visible(true);
        for (int i : {0, 2, 6, 7}) w.imgPButton[i].Visible(true);
        w.imgPButton[1].Top(120);
        w.imgPButton[3].Top(152);
        w.imgPButton[5].Top(184);
    }
    if (game.Game_Mode >= core::kModeComputer && game.Game_Mode <= core::kModeEmail) {
        w.lblGameT.Caption(Game_Title(game));
        if (game.Game_Mode == core::kModeEmail) {
            w.imgMMenu[1].load_resource(faces::kSaveGameGreyedFace);
            w.imgMMenu[1].Enabled(false);
        }
    }
    w.lblGameT.ForeColor(game.Player_Side == core::kGerman ? kGreyBlue : kTan);
    simulation::Update_Clock_Display(game);
}

void Apply_Select_Side(frmQRV& w) {
    core::Game& game = w.game();
    if (game.Player_Side == core::kBritish || game.Player_Side == core::kGerman) {
        const bool german = game.Player_Side == core::kGerman;
        w.imgTitle.load_resource(german ? faces::kTitleGermanFace : faces::kTitleBritishFace);
        w.imgTitle.Move(190, german ? 13 : 15);
        w.picPlane.set_picture(w.app().pictures().resource(
            german ? faces::kSidePictureGermanFace : faces::kSidePictureBritishFace));
        w.imgPButton[5].load_resource(german ? faces::kUnitStatusGermanFace
                                             : faces::kUnitStatusBritishFace);
        w.imgPoster.load_resource(german ? faces::kPosterGermanFace : faces::kPosterBritishFace);
        if (german && core::kMissionSlots.contains(game.Current_Mission)) {
            map::Draw_Raid_Route(game, game.Current_Mission, 0);
        }
        map::Show_City_Markers(game, false);
        map::Show_Airfield_Markers(game, false);
        w.imgPButton[2].Enabled(!german);
        map::Refresh_Airfield_Icons(game);
        const render::Color header = german ? render::kBlack : kOliveBrown;
        w.lblMenu[2].BackColor(header);
        w.lblMenu[5].BackColor(header);
        w.lblPlanning.BackColor(header);
        w.shpWorld.BorderColor(header);
        w.imgMMenu[6].load_resource(german ? faces::kNextUnitGerman.up
                                           : faces::kNextUnitBritish.up);
        w.imgMMenu[7].load_resource(german ? faces::kPreviousUnitGerman.up
                                           : faces::kPreviousUnitBritish.up);
        w.lblMenu[5].Caption(german ? "Gruppe Status" : "Squadron Status");
        w.imgMenuOff.load_resource(german ? faces::kPlanningMenuOffGermanFace
                                          : faces::kPlanningMenuOffBritishFace);
    }
    Setup_GUI(w);
}

}  // namespace panels
