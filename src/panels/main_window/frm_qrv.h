// The main window frmQRV: its panels, the start-up layout, its load, close and key handlers, and
// the main window view the rules tell what to show.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/startup.h"
#include "core/views.h"
#include "devtools/developer_panel.h"
#include "frontend/modal_dialogs.h"
#include "frontend/network_pump.h"
#include "panels/main_window/briefing_panels.h"
#include "panels/main_window/chart_panel.h"
#include "panels/main_window/info_panel.h"
#include "panels/main_window/main_menu_strip.h"
#include "panels/main_window/main_window_timers.h"
#include "panels/main_window/map_panels.h"
#include "panels/main_window/messages_panel.h"
#include "panels/main_window/operations_panel.h"
#include "panels/main_window/panel_buttons.h"
#include "panels/main_window/plane_data_panel.h"
#include "panels/main_window/planning_panel.h"
#include "panels/main_window/raid_panel.h"
#include "panels/main_window/raid_planner_panel.h"
#include "panels/main_window/results_panel.h"
#include "panels/main_window/side_panels.h"
#include "panels/main_window/target_panel.h"
#include "panels/main_window/title_strip.h"
#include "panels/main_window/unit_panels.h"
#include "panels/main_window/video_frame.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"

namespace core {
class Game;
}

namespace platform::shell {
class DocumentOpener;
}

namespace panels {

// Off-screen: where templates and unused elements are parked.
inline constexpr int kOffScreen = -300;

// The background every panel lies on, created before the panels.
struct MainWindowBackground {
    explicit MainWindowBackground(platform::ui::Form& form);

    platform::ui::PictureBox& picBackground;
};

// The main window. Its controls are those of its panels, one struct each (created in this order,
// which is also their order in front of one another); its constructor runs each panel's design.
// Form_Load installs it as the game's main window view (with the modal dialogs as the question
// view) and runs the program's start-up; its unload removes them. Panels lie on picBackground and
// are placed in its pixels; map items lie on picMap (close map) and picMap2 (overview map).
class frmQRV : public platform::ui::Form,
               public MainWindowBackground,
               public OperationsPanel,
               public PlanningPanel,
               public UnitPanels,
               public RaidPanel,
               public UnitDetailsPanel,
               public ChartPanel,
               public MapPanels,
               public MessagesPanel,
               public TitleStrip,
               public MainMenuStrip,
               public devtools::DeveloperPanel,
               public SidePanels,
               public MainWindowTimers,
               public TargetPanel,
               public panels::RaidPlannerPanel,
               public InfoPanel,
               public ReportFrames,
               public UnitRecordPanel,
               public PlaneDataPanel,
               public VideoFramePanel,
               public core::MainWindowView,
               public ResultsPanel,
               public BriefingPanels {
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
    // The keyboard (panels/main_window/keyboard.h); the set-up menu and the half-scale map pass
    // their keys on to Form_KeyDown. Form_KeyUp answers the space bar.
    void Form_KeyDown(int& KeyCode, int Shift);
    void Form_KeyUp(int& KeyCode, int Shift);

    // The held buttons that tmrButtonP repeats: the take-off time of the raid (0 earlier, 1 later)
    // and one more replacement aircraft.
    void imgMTime_Click(int Index);
    void imgRAc_Click();

    // The main window view.
    void park_mission_markers(int slot) override;
    void set_mission_icon(int slot, const std::string& icon_path) override;
    void set_mission_bitmaps(int slot, int full_map_bitmap, int half_map_bitmap) override;
    void place_mission_marker(int slot, const core::Mission_Marker_Place& place) override;
    void show_mission_markers(int slot) override;
    void raise_mission_markers(int slot) override;
    void hide_mission_markers(int slot) override;
    void hide_mission_heading_lines(int slot) override;
    void set_fuel_caption(const std::string& caption) override;
    void combat_reports_changed(const core::CombatReportView& reports) override;
    void set_game_timer_interval(int interval_ms) override;
    void set_pulse_length_caption(const std::string& caption) override;
    void set_timer(core::NightTimer which, bool on) override;
    void lay_out_for_phase() override;
    void show_combat_reports() override;
    void enable_menu_button(int index, bool enabled) override;
    void show_planning_panel(bool show) override;
    void night_stopped(int game_interval_ms) override;
    void clock_stopped() override;
    void show_clock(const core::Clock_Display& clock) override;
    void show_sweep_hand(const core::Hand_Point& point) override;
    void show_weather(const core::Weather_Display& weather) override;
    void show_sun_labels(const core::Sun_Labels& labels) override;
    void show_pause(const core::Pause_Display& pause) override;
    void show_status_note(const std::string& note) override;
    void show_map_pictures(bool day) override;
    void show_overview_map(bool overview) override;
    void show_location_kind(int kind, bool show) override;
    void show_location_marks(int location, const core::Location_Marks& marks) override;
    void show_bombing(float x, float y) override;
    void clear_raid_route() override;
    void set_cursor(int cursor) override;
    void select_side() override;
    void set_command_points_caption(const std::string& caption) override;
    void flash_command_points() override;
    void view_info() override;
    void reset_chart() override;
    void end_of_game() override;
    void return_to_setup_menu() override;
    void start_afresh() override;
    void show() override;
    void hide() override;
    void close() override;
    void closing_screen() override;
    void key_down(int& key_code, int shift) override;
    void centre_background() override;
    void show_side_title(int side) override;
    void prepare_for_game_type(bool network) override;
    void hide_network_status() override;
    void lobby_changed() override;
    void hide_planning_cover() override;
    void hide_mission_panel() override;
    void stop_timers() override;
    void set_menu_face(int index, int face) override;
    void set_location_icons(int location, const std::string& large_icon,
                            const std::string& small_icon) override;
    void raise_location_marks(int location) override;
    void place_selection_markers(const core::Selection_Marker_Place& place) override;
    void park_selection_markers() override;
    void show_target_panel(const core::Target_Panel_Text& panel) override;
    void set_target_picture(const std::string& icon_path) override;
    void set_test_caption(const std::string& caption) override;
    void show_overview_dots(const std::vector<core::Overview_Dot>& dots) override;
    void show_gruppe_counts(const core::Gruppe_Counts& counts) override;
    void clear_map_drawings() override;
    void draw_range_ring(const core::Range_Ring& ring) override;
    void set_developer_title(const std::string& caption) override;
    void show_raid_route(int slot, const core::Raid_Route_Display& route) override;
    void scroll_full_map(float scroll_x, float scroll_y) override;
    void place_world_frame(const core::World_Frame& frame) override;
    void place_range_corner(float x, float y) override;
    void enable_world_map(bool enabled) override;
    void set_menu_tooltip(int index, const std::string& text) override;
    void set_map_move_timer(int index, bool on) override;
    void draw_radar_arcs(const core::Radar_Arcs& arcs) override;
    void show_war_diary_viewer() override;

    // The campaign status briefing, with the victory level of the campaign so far.
    void Ops_Briefing();
    core::FileDialogResult show_save_dialog() override;
    void open_setup_menu() override;
    void show_scenario_settings() override;
    void close_join_window() override;
    void close_network_windows() override;
    void radio_changed(bool arrived) override;
    void close_raid_planner() override;
    void hide_notice() override;
    void quit_this_game() override;
    void enable_planning_panel(bool enabled) override;
    void show_planning_cover() override;
    void set_network_status(const std::string& caption, std::optional<int32_t> back_color) override;
    void show_raid_route_texts(const core::Raid_Route_Texts& texts) override;
    void show_planner_route_texts(const core::Raid_Route_Texts& texts) override;
    void show_squadron_lists(const core::Squadron_Lists& lists) override;
    void show_posture_marker(int side, int posture, int bforces) override;
    void name_location_marks(int location, const std::string& caption,
                             const std::string& tooltip) override;
    void park_location_marks(int location) override;
    void draw_radar_circles(const core::Range_Ring& ring) override;
    void show_unit_panel(const core::Unit_Panel_Display& panel) override;
    void show_alert_tab(int tab) override;
    void show_raid_panel(const core::Raid_Panel_Display& panel) override;
    void show_empty_raid_panel() override;
    void show_raid_refusal(const std::string& word) override;
    void show_plane_data(const core::Plane_Data_Display& panel) override;
    void hide_plane_data() override;
    void frame_staffel(int group) override;
    void hide_replacement_controls() override;
    void set_video_title(const std::string& title) override;
    void show_video(const core::Video_Display& display) override;
    void stop_video() override;
    void silence_video() override;
    void show_mission_results(const core::Mission_Results_Display& report) override;
    void draw_campaign_chart(const core::Campaign_Chart& chart) override;
    void hide_dieroll_averages() override;
    void show_unit_command_controls(const core::Unit_Command_Controls& controls) override;
    void show_replacement_labels(const core::Replacement_Labels& labels) override;
    void fill_replacement_types(const std::vector<std::string>& names) override;

    // The window's timer of night timer `which`.
    platform::ui::TimerControl& night_timer(core::NightTimer which);

    // The information window: what the rules tell it, and the reports the briefings draw in it.
    void open_info_window(int kind, int side) override;
    void show_info_list(const core::Info_List_Display& list) override;
    void show_info_mask(const std::optional<core::Info_Mask>& mask) override;
    void lay_out_unit_window(int side) override;
    void show_flak_labels(const core::Flak_Labels& labels) override;
    void show_flak_refusal(const std::string& word) override;
    void show_unit_orders(const core::Unit_Orders_Display& orders) override;
    void show_airfield_choices(const core::Airfield_Choices& choices) override;
    // Tonight's weather forecast and the command-points report in the information window.
    void WX_Briefing();
    void CommandP();
    // "Start Email" on the planning panel of a play-by-e-mail game: the mail program opens on a
    // new message (frontend::Open_Mail) through the window's document opener.
    void Command10_Click();
    // The opener "Start Email" and the help buttons use; null (the default) for the desktop's
    // own. Not owned.
    void set_document_opener(platform::shell::DocumentOpener* opener) { m_opener = opener; }
    platform::shell::DocumentOpener* document_opener() const { return m_opener; }
    // The research and development window, at a place in twips, shown modally.
    void Show_Research(int left_twips, int top_twips);

private:
    // The timers: intervals and handlers.
    void Design_Timers();
    void tmrClosing_Timer();
    void Timer3_Timer();
    void Timer1_Timer();
    void tmrBomb_Timer();
    void tmrButtonP_Timer();
    void tmrFlash_Timer();
    void tmrGSpeed_Timer();
    void tmrMPStatus_Timer();
    void tmrStatusNote_Timer();
    void tmrGame_Timer();
    void tmrTime_Timer();
    void tmrTest_Timer();
    void tmrNewGame_Timer();
    // The rules' flags of night timers the window has just switched itself, read back from the
    // timers, so that the game always knows which of them run.
    void note_night_timers(std::initializer_list<core::NightTimer> timers);
    void Install_Views();
    void Remove_Views();

    core::Game& m_game;
    core::Startup_Environment m_environment;
    frontend::ModalDialogs m_dialogs;
    // The network session's pump in the event loop, while the window is loaded.
    std::unique_ptr<frontend::NetworkPump> m_network_pump;
    platform::shell::DocumentOpener* m_opener = nullptr;
};

}  // namespace panels
