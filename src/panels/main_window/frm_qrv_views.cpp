// The main window as the game's main window view: each thing the rules or the other windows
// tell it, applied to its controls.
#include "core/game.h"
#include "core/messages.h"
#include "core/new_game_setup.h"
#include "frontend/frm_player_side.h"
#include "map/map_view.h"
#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/main_window_faces.h"
#include "panels/main_window/program_end.h"
#include "panels/main_window_layout.h"
#include "platform/files/game_path.h"
#include "platform/ui/application.h"

namespace panels {

namespace {

// The pause, speed and send-message buttons of the main menu strip.
constexpr int kPauseButton = 16, kSpeedButton = 18, kMessageButton = 3;

}  // namespace

void frmQRV::park_mission_markers(int slot) {
    for (platform::ui::ControlArray<platform::ui::Image>* icons : {&imgMission, &imgMission2}) {
        if (icons->exists(slot)) (*icons)[slot].Move(kOffScreen, kOffScreen);
    }
    for (platform::ui::ControlArray<platform::ui::Line>* lines : {&linFacing, &linFacing2}) {
        if (lines->exists(slot)) {
            (*lines)[slot].set_points(kOffScreen, kOffScreen, kOffScreen, kOffScreen);
        }
    }
}

void frmQRV::set_mission_icon(int slot, const std::string& icon_path) {
    const auto file = platform::files::map_game_path(m_game.install_folder(), icon_path);
    for (platform::ui::ControlArray<platform::ui::Image>* icons : {&imgMission, &imgMission2}) {
        if (icons->exists(slot)) (*icons)[slot].load_file(file);
    }
}

void frmQRV::combat_reports_changed(const core::CombatReportView& reports) {
    Apply_Combat_Reports(*this, reports);
}

void frmQRV::set_game_timer_interval(int interval_ms) {
    tmrGame.Interval(interval_ms);
}

void frmQRV::set_pulse_length_caption(const std::string& caption) {
    Command2.Caption(caption);
}

void frmQRV::night_stopped(int game_interval_ms) {
    tmrGame.Interval(game_interval_ms);
    stop_timers();
    imgMMenu[kPauseButton].load_resource(faces::kPauseGreyedFace);
    imgMMenu[kSpeedButton].load_resource(faces::kSpeedGreyedFace);
}

void frmQRV::clock_stopped() {
    tmrTime.Enabled(false);
}

void frmQRV::show_clock(const core::Clock_Display& clock) {
    Apply_Clock_Display(*this, clock);
}

void frmQRV::show_sweep_hand(const core::Hand_Point& point) {
    Apply_Sweep_Hand(*this, point);
}

void frmQRV::show_weather(const core::Weather_Display& weather) {
    Apply_Weather_Display(*this, weather);
}

void frmQRV::show_sun_labels(const core::Sun_Labels& labels) {
    Apply_Sun_Labels(*this, labels);
}

void frmQRV::show_pause(const core::Pause_Display& pause) {
    Apply_Pause_Display(*this, pause);
}

void frmQRV::show_map_pictures(bool day) {
    map::Apply_Map_Pictures(*this, day);
}

void frmQRV::show_overview_map(bool overview) {
    map::Apply_Overview_Map(*this, overview);
}

void frmQRV::show_location_kind(int kind, bool show) {
    map::Apply_Location_Kind(*this, m_game, kind, show);
}

void frmQRV::show_location_marks(int location, const core::Location_Marks& marks) {
    map::Apply_Location_Marks(*this, location, marks);
}

void frmQRV::clear_raid_route() {
    map::Park_Raid_Route(*this);
}

void frmQRV::set_cursor(int cursor) {
    map::Apply_Cursor(*this, cursor);
}

void frmQRV::select_side() {
    Apply_Select_Side(*this);
}

// LATER: EndofGame, the campaign's last screens, comes with the weekly cycle.
void frmQRV::end_of_game() {}

void frmQRV::return_to_setup_menu() {
    Timer1.Enabled(true);
}

void frmQRV::show() {
    Show();
}

void frmQRV::hide() {
    Hide();
}

void frmQRV::close() {
    Unload();
}

void frmQRV::closing_screen() {
    Closing_Screen(*this);
}

void frmQRV::key_down(int& key_code, int shift) {
    Form_KeyDown(key_code, shift);
}

void frmQRV::centre_background() {
    picBackground.Move((ScaleWidth() - picBackground.Width()) / 2,
                       (ScaleHeight() - picBackground.Height()) / 2);
}

void frmQRV::show_side_title(int side) {
    if (side == core::kBritish || side == core::kGerman)
        imgTitle.load_resource(side == core::kBritish ? faces::kTitleBritishFace
                                                      : faces::kTitleGermanFace);
}

void frmQRV::prepare_for_game_type(bool network) {
    if (network) Timer3.Enabled(true);
    imgMMenu[kMessageButton].load_resource(network ? faces::kSendMessage.up
                                                   : faces::kSendMessageGreyedFace);
    imgMMenu[kMessageButton].Enabled(network);
    Place_Main_Menu(*this);
    if (network) Place_Network_Status(*this);
}

void frmQRV::hide_network_status() {
    lblMPStatus.Visible(false);
}

void frmQRV::hide_planning_cover() {
    imgMenuOff.Visible(false);
}

void frmQRV::hide_mission_panel() {
    picBMission.Visible(false);
}

void frmQRV::stop_timers() {
    tmrGame.Enabled(false);
    tmrGSpeed.Enabled(false);
    tmrTime.Enabled(false);
}

void frmQRV::set_menu_face(int index, int face) {
    if (imgMMenu.exists(index)) imgMMenu[index].load_resource(face);
}

}  // namespace panels
