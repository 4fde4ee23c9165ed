#include "panels/main_window/frm_qrv.h"

#include "core/game.h"
#include "core/messages.h"
#include "core/new_game_setup.h"
#include "core/shutdown.h"
#include "core/sound_effects.h"
#include "frontend/frm_player_side.h"
#include "frontend/front_end_windows.h"
#include "frontend/modal_dialogs.h"
#include "map/logic/map_display.h"
#include "panels/main_menu.h"
#include "panels/main_window/program_end.h"
#include "panels/main_window/program_start.h"
#include "platform/ui/application.h"

namespace panels {

namespace ui = platform::ui;

namespace {

constexpr int kEscape = 27;

}  // namespace

frmQRV::frmQRV(ui::Application& app, core::Game& game, core::Startup_Environment environment)
    : Form(app, "frmQRV"),
      picBackground(add<ui::PictureBox>(*this, "picBackground")),
      picOpns(add<ui::PictureBox>(picBackground, "picOpns")),
      lblTime(add<ui::Label>(picOpns, "lblTime")),
      lblDate(add<ui::Label>(picOpns, "lblDate")),
      lblSunset(add<ui::Label>(picOpns, "lblSunset")),
      lblSunrise(add<ui::Label>(picOpns, "lblSunrise")),
      lblCloud(add<ui::Label>(picOpns, "lblCloud")),
      lblLowClouds(add<ui::Label>(picOpns, "lblLowClouds")),
      lblLight(add_array<ui::Label>(picOpns, "lblLight", 0)),
      lblIllumination(add<ui::Label>(picOpns, "lblIllumination")),
      imgMoon(add<ui::Image>(picOpns, "imgMoon")),
      imgClouds(add<ui::Image>(picOpns, "imgClouds")),
      ImgLClouds(add<ui::Image>(picOpns, "ImgLClouds")),
      picWorld(add<ui::PictureBox>(picOpns, "picWorld")),
      shpWorld(add<ui::Shape>(picWorld, "shpWorld")),
      picClock2(add<ui::PictureBox>(picOpns, "picClock2")),
      linTimer2(add<ui::Line>(picClock2, "linTimer2")),
      linHour2(add<ui::Line>(picClock2, "linHour2")),
      linMinute2(add<ui::Line>(picClock2, "linMinute2")),
      lblTime2(add<ui::Label>(picClock2, "lblTime2")),
      picPlanning(add<ui::PictureBox>(picBackground, "picPlanning")),
      lblPlanning(add<ui::Label>(picPlanning, "lblPlanning")),
      imgMenuOff(add<ui::Image>(picPlanning, "imgMenuOff")),
      imgPButton(add_array<ui::Image>(picPlanning, "imgPButton", 0)),
      picBMission(add<ui::PictureBox>(picBackground, "picBMission")),
      picUnitData(add<ui::PictureBox>(picBackground, "picUnitData")),
      lblMenu(add_array<ui::Label>(picUnitData, "lblMenu", 5)),
      lblUName(add<ui::Label>(picUnitData, "lblUName")),
      imgUInsignia(add<ui::Image>(picUnitData, "imgUInsignia")),
      ImgUInsignia2(add<ui::Image>(picUnitData, "ImgUInsignia2")),
      picAlert(add<ui::PictureBox>(picUnitData, "picAlert")),
      picRaids(add<ui::PictureBox>(picBackground, "picRaids")),
      picInterceptors(add<ui::PictureBox>(picRaids, "picInterceptors")),
      lblTakeoff(add<ui::Label>(picRaids, "lblTakeoff")),
      lblTOT(add<ui::Label>(picRaids, "lblTOT")),
      lblLanding(add<ui::Label>(picRaids, "lblLanding")),
      lblTDistance(add<ui::Label>(picRaids, "lblTDistance")),
      PicUnitData2(add<ui::PictureBox>(picBackground, "PicUnitData2")),
      imgPicture2(add<ui::Image>(PicUnitData2, "imgPicture2")),
      lblFuel(add<ui::Label>(PicUnitData2, "lblFuel")),
      shpStaffel(add<ui::Shape>(PicUnitData2, "shpStaffel")),
      picTarget(add<ui::PictureBox>(picBackground, "picTarget")),
      lblCPoints(add<ui::Label>(picBackground, "lblCPoints")),
      picVFrame(add<ui::PictureBox>(picBackground, "picVFrame")),
      MMControl1(add<ui::PictureBox>(*this, "MMControl1")),
      picVStatus(add<ui::PictureBox>(picBackground, "picVStatus")),
      picChart(add<ui::PictureBox>(picVStatus, "picChart")),
      imgBomb(add_array<ui::Image>(picChart, "imgBomb", 0)),
      Label18(add_array<ui::Label>(picChart, "Label18", 0)),
      imgPBomb(add<ui::Image>(picChart, "imgPBomb")),
      picParent(add<ui::PictureBox>(picBackground, "picParent")),
      picMap(add<ui::PictureBox>(picParent, "picMap")),
      PicParent2(add<ui::PictureBox>(picBackground, "PicParent2")),
      picMap2(add<ui::PictureBox>(PicParent2, "picMap2")),
      shpOutline(add<ui::Shape>(picBackground, "shpOutline")),
      imgTitle(add<ui::Image>(picBackground, "imgTitle")),
      lblGameT(add<ui::Label>(picBackground, "lblGameT")),
      picMessages(add<ui::PictureBox>(picBackground, "picMessages")),
      Label1(add<ui::Label>(picMessages, "Label1")),
      lstMessages(add<ui::ListBox>(picMessages, "lstMessages")),
      picPlane(add<ui::PictureBox>(picBackground, "picPlane")),
      lblTest(add<ui::Label>(picPlane, "lblTest")),
      lblMPStatus(add<ui::Label>(picBackground, "lblMPStatus")),
      picMenu3(add<ui::PictureBox>(picBackground, "picMenu3")),
      imgExit(add_array<ui::Image>(picMenu3, "imgExit", 1)),
      imgMaxW(add<ui::Image>(picMenu3, "imgMaxW")),
      picMainMenu(add<ui::PictureBox>(picBackground, "picMainMenu")),
      imgMMenu(add_array<ui::Image>(picMainMenu, "imgMMenu", 1)),
      picMenu1(add<ui::PictureBox>(picBackground, "picMenu1")),
      Command2(add<ui::CommandButton>(picMenu1, "Command2", "1 sec")),
      picPlaneData(add<ui::PictureBox>(picBackground, "picPlaneData")),
      picInfo(add<ui::PictureBox>(picBackground, "picInfo")),
      imgPoster(add<ui::Image>(picBackground, "imgPoster")),
      imgPicture(add<ui::Image>(picBackground, "imgPicture")),
      imgUKBase(add<ui::Image>(picMap, "imgUKBase")),
      shpID(add<ui::Shape>(picMap, "shpID")),
      imgBombing(add<ui::Image>(picMap, "imgBombing")),
      imgD(add<ui::Image>(picMap, "imgD")),
      imgTargetM(add<ui::Image>(picMap, "imgTargetM")),
      imgCP(add_array<ui::Image>(picMap, "imgCP", 1)),
      linRaid(add_array<ui::Line>(picMap, "linRaid", 1)),
      shpRCircle(add_array<ui::Shape>(picMap, "shpRCircle", 0)),
      imgTarget(add_array<ui::Image>(picMap, "imgTarget", 0)),
      lblTarget(add_array<ui::Label>(picMap, "lblTarget", 0)),
      imgMission(add_array<ui::Image>(picMap, "imgMission", 0)),
      linFacing(add_array<ui::Line>(picMap, "linFacing", 0)),
      imgUKBase2(add<ui::Image>(picMap2, "imgUKBase2")),
      shpID2(add<ui::Shape>(picMap2, "shpID2")),
      imgBombing2(add<ui::Image>(picMap2, "imgBombing2")),
      ImgD2(add<ui::Image>(picMap2, "ImgD2")),
      imgTargetM2(add<ui::Image>(picMap2, "imgTargetM2")),
      imgCP2(add_array<ui::Image>(picMap2, "imgCP2", 1)),
      linRaid2(add_array<ui::Line>(picMap2, "linRaid2", 1)),
      shpRCircle2(add_array<ui::Shape>(picMap2, "shpRCircle2", 0)),
      imgTarget2(add_array<ui::Image>(picMap2, "imgTarget2", 0)),
      lblTarget2(add_array<ui::Label>(picMap2, "lblTarget2", 0)),
      imgMission2(add_array<ui::Image>(picMap2, "imgMission2", 0)),
      linFacing2(add_array<ui::Line>(picMap2, "linFacing2", 0)),
      tmrGame(add<ui::TimerControl>(*this, "tmrGame")),
      tmrGSpeed(add<ui::TimerControl>(*this, "tmrGSpeed")),
      tmrTime(add<ui::TimerControl>(*this, "tmrTime")),
      tmrClosing(add<ui::TimerControl>(*this, "tmrClosing")),
      Timer3(add<ui::TimerControl>(*this, "Timer3")),
      Timer1(add<ui::TimerControl>(*this, "Timer1")),
      m_game(game),
      m_environment(std::move(environment)),
      m_dialogs(game) {
    Caption("Varnmoor");
    BorderStyle(0);
    BackColor(platform::render::kBlack);
    KeyPreview(true);
    KeyDown = [this](int& key, int shift) { Form_KeyDown(key, shift); };
    Design_Panels();
    Design_Maps();
    for (ui::TimerControl* timer :
         {&tmrGame, &tmrGSpeed, &tmrTime, &tmrClosing, &Timer3, &Timer1}) {
        timer->Enabled(false);
    }
    tmrClosing.Timer = [this] { tmrClosing_Timer(); };
    Timer3.Interval(100);
    Timer3.Timer = [this] { Timer3_Timer(); };
    Timer1.Interval(1);
    Timer1.Timer = [this] { Timer1_Timer(); };
    imgMMenu.Click = [this](int Index) { panels::imgMMenu_Click(m_game, Index); };
    imgMMenu.MouseDown = [this](int Index, int, int, float, float) {
        panels::imgMMenu_MouseDown(m_game, Index);
    };
    imgMMenu.MouseUp = [this](int Index, int, int, float, float) {
        panels::imgMMenu_MouseUp(m_game, Index);
    };
}

void frmQRV::Install_Views() {
    m_game.views().install(static_cast<core::MainWindowView&>(*this));
    m_game.views().install(m_dialogs);
}

void frmQRV::Remove_Views() {
    m_game.views().remove(m_dialogs);
    m_game.views().remove(static_cast<const core::MainWindowView&>(*this));
}

void frmQRV::Form_Load() {
    Install_Views();
    Start_Program(*this);
}

void frmQRV::Form_QueryUnload(int& Cancel, int /*UnloadMode*/) {
    if (m_game.Quitting) {
        Closing_Screen(*this);
        return;
    }
    if (core::Ask_To_Quit(m_game)) {
        Closing_Screen(*this);
    } else {
        Cancel = 1;
    }
}

void frmQRV::Form_Unload(int& /*Cancel*/) {
    End_Program(*this);
    Remove_Views();
}

void frmQRV::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode != kEscape) return;
    if (m_game.Quitting) {
        Unload();
        return;
    }
    // The end-game button: the markers come off the maps while the question is up.
    core::Play_SFX(m_game, core::kClickSound);
    map::Show_City_Markers(m_game, false);
    map::Show_Airfield_Markers(m_game, false);
    if (core::Ask_To_Quit(m_game)) {
        m_game.Quitting = true;
        Unload();
    }
}

void frmQRV::tmrClosing_Timer() {
    tmrClosing.Enabled(false);
    Unload();
}

void frmQRV::Timer3_Timer() {
    Timer3.Enabled(false);
    frontend::Open_Network_Window(m_game);
}

}  // namespace panels
