// The main window as the game's main window view: each thing the rules or the other windows
// tell it, applied to its controls.
#include "campaign/command_points.h"
#include "core/file_dialog.h"
#include "core/game.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "frontend/file_dialog_form.h"
#include "frontend/frm_amessage.h"
#include "frontend/frm_player_side.h"
#include "frontend/frm_popup.h"
#include "frontend/frm_qrv_commo.h"
#include "frontend/frm_qrv_host.h"
#include "frontend/frm_qrv_join.h"
#include "frontend/frm_qrv_lobby.h"
#include "frontend/frm_qrv_report.h"
#include "frontend/frm_settings.h"
#include "frontend/palette.h"
#include "game/weekly_turn.h"
#include "map/logic/location_icons.h"
#include "map/logic/map_display.h"
#include "map/orders/raid_planner.h"
#include "opponent/ai_posture.h"
#include "panels/logic/info_window.h"
#include "panels/main_menu.h"
#include "panels/main_window/flight_drawings.h"
#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/location_marks_view.h"
#include "panels/main_window/main_window_faces.h"
#include "panels/main_window/map_labels_view.h"
#include "panels/main_window/map_view.h"
#include "panels/main_window/messages_panel.h"
#include "panels/main_window/mission_markers.h"
#include "panels/main_window/program_end.h"
#include "panels/main_window/raid_panel.h"
#include "panels/main_window_layout.h"
#include "platform/files/game_path.h"
#include "platform/render/color.h"
#include "platform/ui/application.h"

namespace panels {

namespace {

// The pause, speed and send-message buttons of the main menu strip.
constexpr int kViewsPauseButton = 16, kViewsSpeedButton = 18, kMessageButton = 3;

// The planning panel's close box and the planning buttons that plan, forecast, research or end
// the phase, hidden when the campaign is over.
constexpr int kViewsPlanningCloseBox = 3;
constexpr int kPlanningOnlyButtons[] = {0, 2, 6, 7};

// The review buttons of target, airfield and unit status moved to the top at the campaign's end;
// the campaign status button stays where it is.
struct ReviewButtonPlace {
    int index, top;
};
constexpr ReviewButtonPlace kEndReviewButtons[] = {{1, 56}, {3, 88}, {5, 120}};

// The status line's place under the main menu strip.
constexpr int kStatusLineLeft = 800, kStatusLineTop = 40;

}  // namespace

void frmQRV::park_mission_markers(int slot) {
    panels::Park_Mission_Markers(*this, slot);
}

void frmQRV::set_mission_icon(int slot, const std::string& icon_path) {
    panels::Set_Mission_Icon(*this, slot,
                             platform::files::map_game_path(m_game.install_folder(), icon_path));
}

void frmQRV::set_mission_bitmaps(int slot, int full_map_bitmap, int half_map_bitmap) {
    panels::Set_Mission_Bitmaps(*this, slot, full_map_bitmap, half_map_bitmap);
}

void frmQRV::place_mission_marker(int slot, const core::Mission_Marker_Place& place) {
    panels::Place_Mission_Marker(*this, slot, place);
}

void frmQRV::show_mission_markers(int slot) {
    panels::Show_Mission_Markers(*this, slot, true);
}

void frmQRV::hide_mission_markers(int slot) {
    panels::Show_Mission_Markers(*this, slot, false);
}

void frmQRV::raise_mission_markers(int slot) {
    panels::Raise_Mission_Markers(*this, slot);
}

void frmQRV::hide_mission_heading_lines(int slot) {
    panels::Hide_Mission_Heading_Lines(*this, slot);
}

void frmQRV::set_fuel_caption(const std::string& caption) {
    panels::Apply_Fuel_Caption(*this, caption);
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

void frmQRV::set_timer(core::NightTimer which, bool on) {
    night_timer(which).Enabled(on);
}

void frmQRV::lay_out_for_phase() {
    Setup_GUI(*this);
}

void frmQRV::show_combat_reports() {
    picMessages.Visible(true);
    picMessages.ZOrder(0);
}

void frmQRV::enable_menu_button(int index, bool enabled) {
    if (imgMMenu.exists(index)) imgMMenu[index].Enabled(enabled);
}

void frmQRV::show_planning_panel(bool show) {
    picPlanning.Visible(show);
}

void frmQRV::set_command_points_caption(const std::string& caption) {
    lblCPoints.Caption(caption);
}

void frmQRV::flash_command_points() {
    tmrFlash.Enabled(true);
}

void frmQRV::view_info() {
    View_Info(m_game);
}

void frmQRV::reset_chart() {
    for (int week : core::kCampaignWeeks) {
        if (imgBomb.exists(week)) imgBomb[week].Move(kOffScreen, kOffScreen);
        if (Label18.exists(week)) {
            Label18[week].Move(kOffScreen, kOffScreen);
            Label18[week].Visible(false);
        }
    }
    imgPBomb.Move(kOffScreen, kOffScreen);
    picChart.Cls();
}

void frmQRV::night_stopped(int game_interval_ms) {
    tmrGame.Interval(game_interval_ms);
    stop_timers();
    imgMMenu[kViewsPauseButton].load_resource(faces::kPauseGreyedFace);
    imgMMenu[kViewsSpeedButton].load_resource(faces::kSpeedGreyedFace);
}

void frmQRV::clock_stopped() {
    tmrTime.Enabled(false);
    note_night_timers({core::NightTimer::Time});
}

void frmQRV::show_status_note(const std::string& note) {
    // A pause or a wait for the other player blinks on the line: it keeps it.
    if (tmrMPStatus.Enabled()) return;
    lblMPStatus.Caption(note);
    lblMPStatus.BackColor(palette::kPaleYellow);
    lblMPStatus.Move(kStatusLineLeft, kStatusLineTop);
    lblMPStatus.Visible(true);
    lblMPStatus.ZOrder(0);
    tmrStatusNote.Enabled(false);
    tmrStatusNote.Enabled(true);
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
    note_night_timers({core::NightTimer::GameSpeed, core::NightTimer::MPStatus});
}

void frmQRV::show_map_pictures(bool day) {
    panels::Apply_Map_Pictures(*this, day);
}

void frmQRV::show_overview_map(bool overview) {
    panels::Apply_Overview_Map(*this, overview);
}

void frmQRV::show_location_kind(int kind, bool show) {
    panels::Apply_Location_Kind(*this, m_game, kind, show);
}

void frmQRV::show_location_marks(int location, const core::Location_Marks& marks) {
    panels::Apply_Location_Marks(*this, location, marks);
    // A location placed, moved or bombed shows its name: the names make room for it.
    panels::Arrange_Map_Labels(*this);
}

void frmQRV::show_bombing(float x, float y) {
    const map::Bombing_Place place = map::Bombing_Place_Of(x, y);
    imgBombing.Move(core::to_whole(place.left), core::to_whole(place.top));
    imgBombing2.Move(core::to_whole(place.half_left), core::to_whole(place.half_top));
    imgBombing.ZOrder(0);
    imgBombing2.ZOrder(0);
    tmrBomb.Enabled(true);
}

void frmQRV::clear_raid_route() {
    panels::Park_Raid_Route(*this);
}

void frmQRV::set_cursor(int cursor) {
    panels::Apply_Cursor(*this, cursor);
}

void frmQRV::select_side() {
    Apply_Select_Side(*this);
}

// The end of a campaign played past its last week: the planning panel keeps only the buttons
// that review the campaign, moved up to the top, no points are left to spend, and the final
// briefing gives the victory level. Before that it does nothing.
void frmQRV::end_of_game() {
    core::Game& g = game();
    if (!game::Campaign_Over(g)) return;
    imgExit[kViewsPlanningCloseBox].Visible(false);
    for (int index : kPlanningOnlyButtons) imgPButton[index].Visible(false);
    for (const ReviewButtonPlace& place : kEndReviewButtons) {
        imgPButton[place.index].Top(place.top);
    }
    game::Clear_Campaign_Points(g);
    set_command_points_caption(campaign::Command_Points_Caption(0));
    Ops_Briefing();
}

void frmQRV::return_to_setup_menu() {
    Timer1.Enabled(true);
}

void frmQRV::start_afresh() {
    // The maps: the raids' and sorties' markers, routes, rings and overview boxes of the last
    // game's nights go; the radar arcs, which the clearing takes too, are drawn again.
    for (int slot : core::kMissionSlots) park_mission_markers(slot);
    clear_raid_route();
    park_selection_markers();
    panels::Apply_Overview_Dots(*this, {});
    panels::Clear_Map_Drawings(*this);
    map::Draw_Radar_Arcs(m_game);
    tmrBomb.Enabled(false);
    Bomb_Step = 0;
    imgBombing.Move(kOffScreen, kOffScreen);
    imgBombing2.Move(kOffScreen, kOffScreen);
    // The panels: the raid panel, the reports where they started, and the panels a night or the
    // last game's planning left open. Campaign Status is one of them when the other player of a
    // network game left under it: it would stand behind the new game's panels.
    panels::Clear_Raid_Panel(*this);
    panels::Reset_Messages_Panel(*this);
    namespace ui = platform::ui;
    for (ui::Control* panel :
         {static_cast<ui::Control*>(&picPlaneData), static_cast<ui::Control*>(&picInfo),
          static_cast<ui::Control*>(&picTarget), static_cast<ui::Control*>(&picVStatus)}) {
        panel->Visible(false);
    }
    tmrMPStatus.Enabled(false);
    tmrStatusNote.Enabled(false);
    lblMPStatus.Visible(false);
    // The small clock's sweep hand stands where the last game's night left it no longer.
    panels::Reset_Sweep_Hand(*this);
    // The keys come back to this window: a control of another window that held the focus (the
    // radio's line, a list of the window the game came from) would keep the night's keys from
    // it until the map was clicked.
    if (ui::Control* focused = app().focused(); focused != nullptr && focused->form() != this) {
        app().set_focus(nullptr);
    }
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

void frmQRV::lobby_changed() {
    frontend::Refresh_Lobby_Window(m_game);
    if (auto* host = app().loaded<frontend::frmQRVHost>()) host->Refresh_Players();
    if (auto* join = app().loaded<frontend::frmQRVJoin>()) join->Refresh_Players();
}

void frmQRV::hide_planning_cover() {
    imgMenuOff.Visible(false);
}

void frmQRV::hide_mission_panel() {
    picBMission.Visible(false);
}

void frmQRV::stop_timers() {
    const auto night = {core::NightTimer::Game, core::NightTimer::GameSpeed,
                        core::NightTimer::Time};
    for (core::NightTimer t : night) night_timer(t).Enabled(false);
    note_night_timers(night);
}

void frmQRV::set_menu_face(int index, int face) {
    if (imgMMenu.exists(index)) imgMMenu[index].load_resource(face);
}

void frmQRV::set_location_icons(int location, const std::string& large_icon,
                                const std::string& small_icon) {
    panels::Apply_Location_Icons(*this, location, large_icon, small_icon);
}

void frmQRV::raise_location_marks(int location) {
    panels::Raise_Location_Marks(*this, location);
}

void frmQRV::place_selection_markers(const core::Selection_Marker_Place& place) {
    panels::Place_Selection_Markers(*this, place);
}

void frmQRV::park_selection_markers() {
    panels::Park_Selection_Markers(*this);
}

void frmQRV::show_target_panel(const core::Target_Panel_Text& panel) {
    Apply_Target_Panel(*this, panel);
}

void frmQRV::set_target_picture(const std::string& icon_path) {
    Apply_Target_Picture(*this, icon_path);
}

void frmQRV::set_test_caption(const std::string& caption) {
    lblTest.Caption(caption);
}

void frmQRV::show_overview_dots(const std::vector<core::Overview_Dot>& dots) {
    panels::Apply_Overview_Dots(*this, dots);
}

void frmQRV::show_gruppe_counts(const core::Gruppe_Counts& counts) {
    Show_Gruppe_Counts(*this, counts);
}

void frmQRV::clear_map_drawings() {
    panels::Clear_Map_Drawings(*this);
}

void frmQRV::draw_range_ring(const core::Range_Ring& ring) {
    panels::Apply_Range_Ring(*this, ring);
}

void frmQRV::set_developer_title(const std::string& caption) {
    if (lblMenu.exists(0)) lblMenu[0].Caption(caption);
}

void frmQRV::show_raid_route(int slot, const core::Raid_Route_Display& route) {
    panels::Apply_Raid_Route(*this, slot, route);
}

void frmQRV::scroll_full_map(float scroll_x, float scroll_y) {
    panels::Apply_Map_Scroll(*this, scroll_x, scroll_y);
}

void frmQRV::place_world_frame(const core::World_Frame& frame) {
    panels::Apply_World_Frame(*this, frame);
}

void frmQRV::place_range_corner(float x, float y) {
    panels::Apply_Range_Corner(*this, x, y);
}

void frmQRV::enable_world_map(bool enabled) {
    picWorld.Enabled(enabled);
}

void frmQRV::set_menu_tooltip(int index, const std::string& text) {
    if (imgMMenu.exists(index)) imgMMenu[index].ToolTipText(text);
}

void frmQRV::set_map_move_timer(int index, bool on) {
    if (tmrMapMove.exists(index)) tmrMapMove[index].Enabled(on);
}

void frmQRV::draw_radar_arcs(const core::Radar_Arcs& arcs) {
    panels::Apply_Radar_Arcs(*this, arcs);
}

void frmQRV::show_war_diary_viewer() {
    frontend::Show_War_Diary(m_game);
}

core::FileDialogResult frmQRV::show_save_dialog() {
    return frontend::Show_File_Dialog(m_game, core::kFileDialogSave);
}

void frmQRV::open_setup_menu() {
    frontend::Open_Setup_Menu(m_game);
}

void frmQRV::show_scenario_settings() {
    frontend::Open_Scenario_Settings(m_game);
}

void frmQRV::close_join_window() {
    if (auto* join = app().loaded<frontend::frmQRVJoin>()) join->Unload();
}

void frmQRV::close_network_windows() {
    if (auto* radio = app().loaded<frontend::frmQRVCommo>()) radio->Unload();
    if (auto* lobby = app().loaded<frontend::frmQRVLobby>()) lobby->Unload();
    if (auto* host = app().loaded<frontend::frmQRVHost>()) host->Unload();
    close_join_window();
}

void frmQRV::radio_changed(bool arrived) {
    frontend::Radio_Changed(m_game, arrived);
}

void frmQRV::close_raid_planner() {
    if (!picBMission.Visible()) return;
    map::End_MissionPlanning(m_game);
    if (m_game.Current_Week == 1) frontend::Close_Assistant(m_game);
    picBMission.Visible(false);
    picPlanning.Visible(true);
}

void frmQRV::hide_notice() {
    if (frontend::frmAMessage* notice = app().loaded<frontend::frmAMessage>()) notice->Hide();
}

void frmQRV::quit_this_game() {
    panels::Quit_This_Game(m_game);
}

void frmQRV::enable_planning_panel(bool enabled) {
    picPlanning.Enabled(enabled);
}

void frmQRV::show_planning_cover() {
    imgMenuOff.Visible(true);
    imgMenuOff.ZOrder(0);
}

void frmQRV::set_network_status(const std::string& caption, std::optional<int32_t> back_color) {
    lblMPStatus.Caption(caption);
    if (back_color) lblMPStatus.BackColor(platform::render::Color::from_rgb_long(*back_color));
}

void frmQRV::show_raid_route_texts(const core::Raid_Route_Texts& texts) {
    lblTakeoff.Caption(texts.lblTakeoff);
    lblTOT.Caption(texts.lblTOT);
    lblLanding.Caption(texts.lblLanding);
    lblTDistance.Caption(texts.lblTDistance);
}

void frmQRV::show_planner_route_texts(const core::Raid_Route_Texts& texts) {
    panels::Show_Planner_Route_Texts(*this, texts);
}

void frmQRV::show_squadron_lists(const core::Squadron_Lists& lists) {
    panels::Show_Squadron_Lists(*this, lists);
}

void frmQRV::show_posture_marker(int side, int posture, int bforces) {
    namespace render = platform::render;
    constexpr double kRadius = 10;
    constexpr double kMarkerY = 250;
    constexpr double kTextY = 244;
    const bool british = side == core::kBritish;
    const double x = british ? 90 : 115;
    const double text_x = british ? 80 : 106;
    const render::Color colour = posture == opponent::kCareful    ? palette::kPostureCareful
                                 : posture == opponent::kModerate ? palette::kPostureModerate
                                                                  : palette::kPostureAggressive;
    const int kept_style = picMap2.FillStyle();
    const render::Color kept_fill = picMap2.FillColor();
    picMap2.FillColor(colour);
    picMap2.FillStyle(0);
    picMap2.Circle(x, kMarkerY, kRadius, colour);
    picMap2.FillStyle(kept_style);
    picMap2.FillColor(kept_fill);
    picMap2.CurrentX(text_x);
    picMap2.CurrentY(kTextY);
    picMap2.Print(core::Str(bforces));
}

void frmQRV::name_location_marks(int location, const std::string& caption,
                                 const std::string& tooltip) {
    if (lblTarget.exists(location)) lblTarget[location].Caption(caption);
    if (lblTarget2.exists(location)) lblTarget2[location].Caption(caption);
    if (imgTarget.exists(location)) imgTarget[location].ToolTipText(tooltip);
    if (imgTarget2.exists(location)) imgTarget2[location].ToolTipText(tooltip);
    panels::Arrange_Map_Labels(*this);
}

void frmQRV::park_location_marks(int location) {
    constexpr int kParked = -300;
    const std::initializer_list<platform::ui::ControlArrayBase*> all_marks = {
        &imgTarget, &lblTarget, &imgTarget2, &lblTarget2};
    for (platform::ui::ControlArrayBase* marks : all_marks) {
        if (marks->exists(location)) marks->element(location).Move(kParked, kParked);
    }
    panels::Arrange_Map_Labels(*this);
}

void frmQRV::draw_radar_circles(const core::Range_Ring& ring) {
    const platform::render::Color colour = platform::render::Color::from_rgb_long(ring.colour);
    // The maps' own drawing width (the range rings') is kept for what they draw next.
    const auto draw = [&colour](platform::ui::PictureBox& map, double x, double y, double radius) {
        const int width = map.DrawWidth();
        map.DrawWidth(2);
        map.Circle(x, y, radius, colour);
        map.DrawWidth(width);
    };
    draw(picMap, ring.x, ring.y, ring.radius);
    draw(picMap2, ring.half_x, ring.half_y, ring.half_radius);
}
void frmQRV::show_unit_panel(const core::Unit_Panel_Display& panel) {
    Apply_Unit_Panel(*this, panel);
}

void frmQRV::show_alert_tab(int tab) {
    Apply_Alert_Tab(*this, tab);
}

void frmQRV::show_empty_raid_panel() {
    panels::Empty_Raid_Panel(*this);
}

void frmQRV::show_raid_refusal(const std::string& word) {
    Show_Raid_Word(*this, word);
}

void frmQRV::show_raid_panel(const core::Raid_Panel_Display& panel) {
    Apply_Raid_Panel(*this, panel);
}

void frmQRV::show_plane_data(const core::Plane_Data_Display& panel) {
    Apply_Plane_Data(*this, panel);
}

void frmQRV::hide_plane_data() {
    picPlaneData.Visible(false);
}

void frmQRV::frame_staffel(int group) {
    Frame_Staffel(*this, group);
}

void frmQRV::set_video_title(const std::string& title) {
    Label2.Caption(title);
}

void frmQRV::show_video(const core::Video_Display& display) {
    Show_Video_Clip(*this, display);
}

void frmQRV::stop_video() {
    Stop_Video_Clip(*this);
}

void frmQRV::silence_video() {
    MMControl1.silence();
}

void frmQRV::show_mission_results(const core::Mission_Results_Display& report) {
    Apply_Mission_Results(*this, report);
}

void frmQRV::draw_campaign_chart(const core::Campaign_Chart& chart) {
    Apply_Campaign_Chart(*this, chart);
}

void frmQRV::hide_dieroll_averages() {
    Hide_Dieroll_Averages(*this);
}

}  // namespace panels
