#include "panels/main_window/frm_qrv.h"

#include <utility>

#include "core/game.h"
#include "core/messages.h"
#include "core/shutdown.h"
#include "core/sound_effects.h"
#include "frontend/frm_player_side.h"
#include "frontend/front_end_windows.h"
#include "frontend/modal_dialogs.h"
#include "game/night_start.h"
#include "map/logic/map_display.h"
#include "network/network_session.h"
#include "panels/main_menu.h"
#include "panels/main_window/keyboard.h"
#include "panels/main_window/load_main_window.h"
#include "panels/main_window/program_end.h"
#include "panels/main_window/program_start.h"
#include "platform/ui/application.h"

namespace panels {

namespace ui = platform::ui;

MainWindowBackground::MainWindowBackground(ui::Form& form)
    : picBackground(form.add<ui::PictureBox>(form, "picBackground")) {}

frmQRV::frmQRV(ui::Application& app, core::Game& game, core::Startup_Environment environment)
    : Form(app, "frmQRV"),
      MainWindowBackground(static_cast<ui::Form&>(*this)),
      OperationsPanel(*this, picBackground),
      PlanningPanel(*this, picBackground),
      UnitPanels(*this, picBackground),
      RaidPanel(*this, picBackground),
      UnitDetailsPanel(*this, picBackground),
      ChartPanel(*this, picBackground),
      MapPanels(*this, picBackground),
      MessagesPanel(*this, picBackground),
      TitleStrip(*this, picBackground),
      MainMenuStrip(*this, picBackground),
      DeveloperPanel(*this, picBackground, picMainMenu),
      SidePanels(*this, picBackground),
      MainWindowTimers(static_cast<ui::Form&>(*this)),
      TargetPanel(*this, picTarget),
      RaidPlannerPanel(*this, picBMission),
      InfoPanel(*this, picInfo),
      ReportFrames(*this, picMessages),
      UnitRecordPanel(*this, PicUnitData2),
      PlaneDataPanel(*this, picPlaneData),
      VideoFramePanel(*this, picBackground),
      ResultsPanel(*this, picVStatus, picChart),
      BriefingPanels(*this, picInfo, picVStatus),
      m_game(game),
      m_environment(std::move(environment)),
      m_dialogs(game) {
    Caption("Varnmoor");
    BorderStyle(0);
    BackColor(platform::render::kBlack);
    KeyPreview(true);
    KeyDown = [this](int& key, int shift) { Form_KeyDown(key, shift); };
    KeyUp = [this](int& key, int shift) { Form_KeyUp(key, shift); };
    MouseMove = [this](int, int, float X, float Y) {
        lblTest.Caption(devtools::Form_Mouse_Readout(X, Y));
    };
    // The background picture covers the window's own surface, so the pointer over it is the
    // pointer over the window: the readout gives it in the window's coordinates.
    picBackground.MouseMove = [this](int, int, float X, float Y) {
        lblTest.Caption(devtools::Form_Mouse_Readout(X + static_cast<float>(picBackground.Left()),
                                                     Y + static_cast<float>(picBackground.Top())));
    };

    Move(0, 0, ui::kScreenWidth * ui::kTwipsPerPixel, ui::kScreenHeight * ui::kTwipsPerPixel);
    picBackground.Move(0, 0, ui::kScreenWidth, ui::kScreenHeight);
    picBackground.BackColor(platform::render::kBlack);
    Design_Operations_Panel(*this);
    Design_Planning_Panel(*this);
    Design_Unit_Panels(*this);
    Design_Raid_Panel(*this);
    Design_Unit_Details_Panel(*this);
    Design_Chart_Panel(*this);
    Design_Title_Strip(*this);
    Design_Messages_Panel(*this);
    Design_Main_Menu_Strip(*this);
    Design_Side_Panels(*this);
    devtools::Design_Developer_Panel(*this, lblMenu[0], game);
    Design_Map_Panels(*this);
    Design_Target_Panel(*this);
    panels::Design_Raid_Planner(*this);
    Design_Info_Panel(*this);
    Design_Panel_Buttons(*this);
    Design_Unit_Record_Panel(*this);
    Design_Plane_Data_Panel(*this);
    Design_Video_Frame(*this);
    Design_Results_Panel(*this);
    Design_Briefing_Panels(*this);

    Design_Timers();
}

void frmQRV::Install_Views() {
    m_game.views().install(static_cast<core::MainWindowView&>(*this));
    m_game.views().install(m_dialogs);
    // The network session is the peer link from the start; it opens in a network game.
    network::Network_Of(m_game);
    m_network_pump = std::make_unique<frontend::NetworkPump>(app(), m_game);
}

void frmQRV::Remove_Views() {
    m_network_pump.reset();
    m_game.views().remove(m_dialogs);
    m_game.views().remove(static_cast<const core::MainWindowView&>(*this));
}

void frmQRV::Form_Load() {
    Install_Views();
    // The system's order to end the program is obeyed whatever the windows show.
    app().on_terminate([this] { End_Program_At_Once(*this); });
    Start_Program(*this);
}

void frmQRV::Form_QueryUnload(int& Cancel, int /*UnloadMode*/) {
    if (m_game.Quitting) {
        Closing_Screen(*this);
        return;
    }
    if (core::Ask_To_Quit(m_game, game::Quit_Program_Question(m_game))) {
        Closing_Screen(*this);
    } else {
        Cancel = 1;
    }
}

void frmQRV::Form_Unload(int& /*Cancel*/) {
    app().on_terminate({});
    End_Program(*this);
    Remove_Views();
}

void frmQRV::Form_KeyDown(int& KeyCode, int Shift) {
    Main_Window_Key_Down(*this, KeyCode, Shift);
}

void frmQRV::Form_KeyUp(int& KeyCode, int Shift) {
    Main_Window_Key_Up(*this, KeyCode, Shift);
}

frmQRV& Load_Main_Window(platform::ui::Application& app, core::Game& game,
                         core::Startup_Environment environment,
                         const core::Command_Line& command_line) {
    if (command_line.test_level) environment.test_level = command_line.test_level;
    return app.load<frmQRV>(game, std::move(environment));
}

}  // namespace panels
