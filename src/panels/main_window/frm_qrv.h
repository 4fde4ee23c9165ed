// The main window frmQRV: its controls as designed, the start-up layout, its load, close and
// key handlers, and the main window view the rules tell what to show.
#pragma once

#include <string>

#include "core/startup.h"
#include "core/views.h"
#include "frontend/modal_dialogs.h"
#include "platform/ui/command_button.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/line.h"
#include "platform/ui/list_box.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/shape.h"
#include "platform/ui/timer.h"

namespace core {
class Game;
}

namespace panels {

// Off-screen: where templates and unused elements are parked.
inline constexpr int kOffScreen = -300;

// The main window. Its constructor builds the design (every control with its design-time
// properties); Form_Load installs it as the game's main window view (with the modal dialogs as
// the question view) and runs the program's start-up; its unload removes them. Panels lie on
// picBackground and are placed in its pixels; map items lie on picMap (close map) and picMap2
// (overview map).
class frmQRV : public platform::ui::Form, public core::MainWindowView {
public:
    frmQRV(platform::ui::Application& app, core::Game& game,
           core::Startup_Environment environment = {});

    core::Game& game() const { return m_game; }
    const core::Startup_Environment& environment() const { return m_environment; }

    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;

    // The start-up layout: templates off-screen, the map and chart control arrays created and
    // parked, every panel at its start position, the home point and the small clock's hands.
    void Lay_Out_Main_Window();
    // Esc and the developer keys; the set-up menu passes its Esc on to here.
    void Form_KeyDown(int& KeyCode, int Shift);

    // Background and left-hand panels.
    platform::ui::PictureBox& picBackground;
    platform::ui::PictureBox& picOpns;
    platform::ui::Label& lblTime;
    platform::ui::Label& lblDate;
    platform::ui::Label& lblSunset;
    platform::ui::Label& lblSunrise;
    platform::ui::Label& lblCloud;
    platform::ui::Label& lblLowClouds;
    platform::ui::ControlArray<platform::ui::Label>& lblLight;
    platform::ui::Label& lblIllumination;
    platform::ui::Image& imgMoon;
    platform::ui::Image& imgClouds;
    platform::ui::Image& ImgLClouds;
    platform::ui::PictureBox& picWorld;
    platform::ui::Shape& shpWorld;
    platform::ui::PictureBox& picClock2;
    platform::ui::Line& linTimer2;
    platform::ui::Line& linHour2;
    platform::ui::Line& linMinute2;
    platform::ui::Label& lblTime2;

    platform::ui::PictureBox& picPlanning;
    platform::ui::Label& lblPlanning;
    platform::ui::Image& imgMenuOff;
    platform::ui::ControlArray<platform::ui::Image>& imgPButton;
    platform::ui::PictureBox& picBMission;
    platform::ui::PictureBox& picUnitData;
    platform::ui::ControlArray<platform::ui::Label>& lblMenu;
    platform::ui::Label& lblUName;
    platform::ui::Image& imgUInsignia;
    platform::ui::Image& ImgUInsignia2;
    platform::ui::PictureBox& picAlert;
    platform::ui::PictureBox& picRaids;
    platform::ui::PictureBox& picInterceptors;
    platform::ui::Label& lblTakeoff;
    platform::ui::Label& lblTOT;
    platform::ui::Label& lblLanding;
    platform::ui::Label& lblTDistance;
    platform::ui::PictureBox& PicUnitData2;
    platform::ui::Image& imgPicture2;
    platform::ui::Label& lblFuel;
    platform::ui::Shape& shpStaffel;
    platform::ui::PictureBox& picTarget;
    platform::ui::Label& lblCPoints;
    platform::ui::PictureBox& picVFrame;
    platform::ui::PictureBox& MMControl1;
    platform::ui::PictureBox& picVStatus;
    platform::ui::PictureBox& picChart;
    platform::ui::ControlArray<platform::ui::Image>& imgBomb;
    platform::ui::ControlArray<platform::ui::Label>& Label18;
    platform::ui::Image& imgPBomb;

    // The map frames, the title strip and the window buttons.
    platform::ui::PictureBox& picParent;
    platform::ui::PictureBox& picMap;
    platform::ui::PictureBox& PicParent2;
    platform::ui::PictureBox& picMap2;
    platform::ui::Shape& shpOutline;
    platform::ui::Image& imgTitle;
    platform::ui::Label& lblGameT;
    platform::ui::PictureBox& picMessages;
    platform::ui::Label& Label1;
    platform::ui::ListBox& lstMessages;
    platform::ui::PictureBox& picPlane;
    platform::ui::Label& lblTest;
    platform::ui::Label& lblMPStatus;
    platform::ui::PictureBox& picMenu3;
    platform::ui::ControlArray<platform::ui::Image>& imgExit;
    platform::ui::Image& imgMaxW;
    platform::ui::PictureBox& picMainMenu;
    platform::ui::ControlArray<platform::ui::Image>& imgMMenu;
    platform::ui::PictureBox& picMenu1;
    platform::ui::CommandButton& Command2;
    platform::ui::PictureBox& picPlaneData;
    platform::ui::PictureBox& picInfo;
    platform::ui::Image& imgPoster;
    platform::ui::Image& imgPicture;

    // Items of the close map.
    platform::ui::Image& imgUKBase;
    platform::ui::Shape& shpID;
    platform::ui::Image& imgBombing;
    platform::ui::Image& imgD;
    platform::ui::Image& imgTargetM;
    platform::ui::ControlArray<platform::ui::Image>& imgCP;
    platform::ui::ControlArray<platform::ui::Line>& linRaid;
    platform::ui::ControlArray<platform::ui::Shape>& shpRCircle;
    platform::ui::ControlArray<platform::ui::Image>& imgTarget;
    platform::ui::ControlArray<platform::ui::Label>& lblTarget;
    platform::ui::ControlArray<platform::ui::Image>& imgMission;
    platform::ui::ControlArray<platform::ui::Line>& linFacing;
    // Items of the overview map.
    platform::ui::Image& imgUKBase2;
    platform::ui::Shape& shpID2;
    platform::ui::Image& imgBombing2;
    platform::ui::Image& ImgD2;
    platform::ui::Image& imgTargetM2;
    platform::ui::ControlArray<platform::ui::Image>& imgCP2;
    platform::ui::ControlArray<platform::ui::Line>& linRaid2;
    platform::ui::ControlArray<platform::ui::Shape>& shpRCircle2;
    platform::ui::ControlArray<platform::ui::Image>& imgTarget2;
    platform::ui::ControlArray<platform::ui::Label>& lblTarget2;
    platform::ui::ControlArray<platform::ui::Image>& imgMission2;
    platform::ui::ControlArray<platform::ui::Line>& linFacing2;

    // Timers.
    platform::ui::TimerControl& tmrGame;
    platform::ui::TimerControl& tmrGSpeed;
    platform::ui::TimerControl& tmrTime;
    platform::ui::TimerControl& tmrClosing;
    platform::ui::TimerControl& Timer3;
    platform::ui::TimerControl& Timer1;

    // The main window view.
    void park_mission_markers(int slot) override;
    void set_mission_icon(int slot, const std::string& icon_path) override;
    void combat_reports_changed(const core::CombatReportView& reports) override;
    void set_game_timer_interval(int interval_ms) override;
    void set_pulse_length_caption(const std::string& caption) override;
    void night_stopped(int game_interval_ms) override;
    void clock_stopped() override;
    void show_clock(const core::Clock_Display& clock) override;
    void show_map_pictures(bool day) override;
    void show_overview_map(bool overview) override;
    void show_location_kind(int kind, bool show) override;
    void show_location_marks(int location, const core::Location_Marks& marks) override;
    void clear_raid_route() override;
    void set_cursor(int cursor) override;
    void select_side() override;
    void end_of_game() override;
    void return_to_setup_menu() override;
    void show() override;
    void hide() override;
    void close() override;
    void closing_screen() override;
    void key_down(int& key_code, int shift) override;
    void centre_background() override;
    void show_side_title(int side) override;
    void prepare_for_game_type(bool network) override;
    void hide_network_status() override;
    void hide_planning_cover() override;
    void hide_mission_panel() override;
    void stop_timers() override;
    void set_menu_face(int index, int face) override;
    // LATER: the mission markers placed, shown, hidden and given bitmaps, and the fuel caption.

private:
    // The design, in two halves: the panels down the left and across the top, and the maps.
    void Design_Panels();
    void Design_Maps();
    void tmrClosing_Timer();
    void Timer3_Timer();
    void Timer1_Timer();
    void Install_Views();
    void Remove_Views();

    core::Game& m_game;
    core::Startup_Environment m_environment;
    frontend::ModalDialogs m_dialogs;
};

}  // namespace panels
