// The views: what the rules tell the screens. One small interface per thing that shows the game,
// each method a thing the game tells it, with do-nothing defaults; the game holds null views
// until a window installs its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/file_dialog.h"
#include "core/flight_marks.h"
#include "core/info_window.h"
#include "core/map_marks.h"
#include "core/map_view.h"
#include "core/night_displays.h"
#include "core/night_timers.h"
#include "core/planner_displays.h"
#include "core/results_display.h"
#include "core/state.h"
#include "core/unit_panel_displays.h"
#include "core/video_clips.h"

namespace core {

// Cursor codes of MainWindowView::set_cursor that the rules use by name.
inline constexpr int kDefaultCursor = 0;
inline constexpr int kNormalCursor = 1;
inline constexpr int kBusyCursor = 2;

// Where a mission's icon and heading line stand on the full map and on the half-size map: the
// icon centred on the position, the line from it toward the heading, in the game's colour number
// (65280 green, 65535 yellow, 255 red).
struct Mission_Marker_Place {
    double x = 0, y = 0;
    double line_end_x = 0, line_end_y = 0;
    double half_x = 0, half_y = 0;
    double half_line_end_x = 0, half_line_end_y = 0;
    int32_t line_colour = 0;

    bool operator==(const Mission_Marker_Place&) const = default;
};

// The main window with its panels and maps.
class MainWindowView {
public:
    virtual ~MainWindowView() = default;

    // -- what the rules tell it
    // A mission slot's icons and heading lines are parked off the map on both maps.
    virtual void park_mission_markers(int slot) {}
    // A mission slot's icon on both maps takes a picture file of the install folder.
    virtual void set_mission_icon(int slot, const std::string& icon_path) {}
    // A mission slot's icons take numbered pictures, one for each map.
    virtual void set_mission_bitmaps(int slot, int full_map_bitmap, int half_map_bitmap) {}
    // A mission slot's icons and heading lines move to `place` on both maps.
    virtual void place_mission_marker(int slot, const Mission_Marker_Place& place) {}
    // A mission slot's icons and heading lines shown on both maps, the icons in front.
    virtual void show_mission_markers(int slot) {}
    // A mission slot's icons and heading lines hidden on both maps.
    virtual void hide_mission_markers(int slot) {}
    // A mission slot's heading lines hidden on both maps, the icons left as they are.
    virtual void hide_mission_heading_lines(int slot) {}
    // A mission slot's icons brought in front of the other flights' on both maps, shown or not.
    virtual void raise_mission_markers(int slot) {}
    // The unit panel's fuel label takes a new caption.
    virtual void set_fuel_caption(const std::string& caption) {}
    // Combat_Reports has changed: the list on screen follows it.
    virtual void combat_reports_changed(const CombatReportView& reports) {}
    // The game timer takes a new interval.
    virtual void set_game_timer_interval(int interval_ms) {}
    // The developer panel's pulse-length button takes a new caption.
    virtual void set_pulse_length_caption(const std::string& caption) {}
    // A night timer switched on or off (the game timer's interval is set apart).
    virtual void set_timer(NightTimer which, bool on) {}
    // The window laid out for the phase of the turn (Game_State) and the player's side.
    virtual void lay_out_for_phase() {}
    // The combat report list shown and in front.
    virtual void show_combat_reports() {}
    // A main-menu button enabled or disabled.
    virtual void enable_menu_button(int index, bool enabled) {}
    // The planning buttons' panel shown or hidden.
    virtual void show_planning_panel(bool show) {}
    // The night's timers stop (the game timer keeps `game_interval_ms` for the next night) and
    // the pause and speed buttons show their greyed faces.
    virtual void night_stopped(int game_interval_ms) {}
    // The timer of the clock display stops.
    virtual void clock_stopped() {}
    // The operations panel's clock, calendar and small clock face.
    virtual void show_clock(const Clock_Display& clock) {}
    // The small clock's sweep hand moves to a new end point.
    virtual void show_sweep_hand(const Hand_Point& point) {}
    // The operations panel's weather: pictures, texts, the illumination bar and the frame.
    virtual void show_weather(const Weather_Display& weather) {}
    // The operations panel's sunset and sunrise labels.
    virtual void show_sun_labels(const Sun_Labels& labels) {}
    // The night paused or resumed: the maps and unit panels, the pause and speed buttons, the
    // speed button's blink and the blinking status line.
    virtual void show_pause(const Pause_Display& pause) {}
    // A short note on the status line, steady for a few seconds, where nothing else (a pause, a
    // wait for the other player) stands on it.
    virtual void show_status_note(const std::string& note) {}
    // The day or night pictures of both maps and of the small overview.
    virtual void show_map_pictures(bool day) {}
    // The overview map in front (true) or the close map.
    virtual void show_overview_map(bool overview) {}
    // The name labels of every location of `kind` (1 airfield, 2 city) shown on both maps with
    // the icons brought to the front, or hidden; icons and rings stay as they are.
    virtual void show_location_kind(int kind, bool show) {}
    // The marks of one location on both maps, moved and dressed as computed.
    virtual void show_location_marks(int location, const Location_Marks& marks) {}
    // The bombing animation over the close-map point (x, y) and its overview-map twin.
    virtual void show_bombing(float x, float y) {}
    // Every route line and waypoint marker taken off both maps.
    virtual void clear_raid_route() {}
    // The pointer of cursor code `cursor` (map::Cursor_For gives the table): 0 the default, 1
    // the normal pointer, 2 and 11 busy, 3..10 the map orders' icons.
    virtual void set_cursor(int cursor) {}
    // The window dressed for Player_Side and laid out for the phase of the turn.
    virtual void select_side() {}
    // The planning panel's command points label takes a new caption.
    virtual void set_command_points_caption(const std::string& caption) {}
    // The command points label flashes for a moment, as points are spent.
    virtual void flash_command_points() {}
    // The information window opens on the list or report of Info_List_Kind.
    virtual void view_info() {}
    // The campaign chart emptied for a new campaign: its drawing cleared, every week's marker and
    // illumination figure and the projection marker taken off the chart.
    virtual void reset_chart() {}
    // The campaign is over.
    virtual void end_of_game() {}
    // Another game replaces this one (a new game or a load): every panel, marker and list that
    // the last game's nights filled goes back to how the window starts.
    virtual void start_afresh() {}
    // Back to the set-up menu with a fresh game, once the running handler has returned.
    virtual void return_to_setup_menu() {}
    // The icons of one location on both maps take pictures of the install folder.
    virtual void set_location_icons(int location, const std::string& large_icon,
                                    const std::string& small_icon) {}
    // The icons and name labels of one location brought to the front on both maps.
    virtual void raise_location_marks(int location) {}
    // The selection markers moved round a location on both maps, shown and in front.
    virtual void place_selection_markers(const Selection_Marker_Place& place) {}
    // The selection markers parked off both maps.
    virtual void park_selection_markers() {}
    // The target panel's header, name, status and flak.
    virtual void show_target_panel(const Target_Panel_Text& panel) {}
    // The target panel's picture takes an icon of the install folder.
    virtual void set_target_picture(const std::string& icon_path) {}
    // The developer's test label (lblTest) takes a caption.
    virtual void set_test_caption(const std::string& caption) {}

    // -- what the other windows tell it
    virtual void show() {}
    virtual void hide() {}
    // The main window's unload: the quit question unless the program is already ending.
    virtual void close() {}
    // The closing screen, after which the main window ends the program.
    virtual void closing_screen() {}
    // A key the set-up menu passes on (Esc).
    virtual void key_down(int& key_code, int shift) {}
    // The panels' background centred in the window.
    virtual void centre_background() {}
    // The title strip of `side`.
    virtual void show_side_title(int side) {}
    // The main menu placed for a game of the chosen type, the network start armed for a
    // network game.
    virtual void prepare_for_game_type(bool network) {}
    // The network status line hidden.
    virtual void hide_network_status() {}
    // The network status window's lists (Lobby_Players, Lobby_Messages) changed.
    virtual void lobby_changed() {}
    // The cover over the planning menu hidden.
    virtual void hide_planning_cover() {}
    // The raid panel hidden.
    virtual void hide_mission_panel() {}
    // The night's timers stopped as the game is abandoned.
    virtual void stop_timers() {}
    // A main-menu button shows picture `face`.
    virtual void set_menu_face(int index, int face) {}

    // -- the flights on the maps and the Gruppe counts
    // The overview map's drawings cleared and one box drawn for each dot, in order.
    virtual void show_overview_dots(const std::vector<Overview_Dot>& dots) {}
    // The unit panel's three tab labels take the counts and come to the front in order.
    virtual void show_gruppe_counts(const Gruppe_Counts& counts) {}
    // Both maps' drawings cleared, the drawing width 7 on the close map and 3 on the half map.
    virtual void clear_map_drawings() {}
    // A range ring drawn on both maps.
    virtual void draw_range_ring(const Range_Ring& ring) {}
    // The developer panel's title takes a new caption.
    virtual void set_developer_title(const std::string& caption) {}
    // The route of raid `slot` on both maps: legs and markers moved, shown and in front, then the
    // home base and the raid's icon in front of them.
    virtual void show_raid_route(int slot, const Raid_Route_Display& route) {}

    // -- the map views
    // The full map scrolled: its top-left corner at (-scroll_x, -scroll_y) in its viewport.
    virtual void scroll_full_map(float scroll_x, float scroll_y) {}
    // The overview map's frame placed, sized, shown or hidden, and in front.
    virtual void place_world_frame(const World_Frame& frame) {}
    // The range-ring template (shpRCircle(0)) at the top-left corner of the visible full map.
    virtual void place_range_corner(float x, float y) {}
    // The overview map takes clicks or not.
    virtual void enable_world_map(bool enabled) {}
    // A main-menu button's tooltip.
    virtual void set_menu_tooltip(int index, const std::string& text) {}
    // Edge-scrolling timer 1 or 2 switched on or off.
    virtual void set_map_move_timer(int index, bool on) {}
    // The radar arcs drawn into both map pictures.
    virtual void draw_radar_arcs(const Radar_Arcs& arcs) {}
    // The War Diary viewer shown, not modally.
    virtual void show_war_diary_viewer() {}
    // The file dialog in save mode, shown modally over the main window; how it ended. Without a
    // window nothing is shown and nothing saved.
    virtual FileDialogResult show_save_dialog() { return FileDialogResult::NotShown; }
    // The set-up menu with its game-type panel in front, shown over the whole screen.
    virtual void open_setup_menu() {}
    // The planning buttons' panel takes clicks (true) or not.
    virtual void enable_planning_panel(bool enabled) {}
    // The picture over the planning buttons while a network player waits, shown in front.
    virtual void show_planning_cover() {}
    // The network status line takes a caption and, when given, a background colour (a colour
    // number, 0xBBGGRR); without one its background stays.
    virtual void set_network_status(const std::string& caption, std::optional<int32_t> back_color) {
    }
    // -- the windows of a network game's session
    // The scenario settings window shown, not modal, for the joining player to accept.
    virtual void show_scenario_settings() {}
    // The join window unloaded: the host has started the game.
    virtual void close_join_window() {}
    // The network radio, the status window and the host or join window unloaded as a network
    // game ends.
    virtual void close_network_windows() {}
    // The radio's history changed: its list shows it again when the radio is loaded. A line
    // that `arrived` from the other player also shows the radio and starts the list's flash.
    virtual void radio_changed(bool arrived) {}
    // The raid planner closed without its question and sending nothing, as a network game ends.
    virtual void close_raid_planner() {}
    // The notice box hidden.
    virtual void hide_notice() {}
    // The main menu's "Quit This Game", as the player would click it.
    virtual void quit_this_game() {}
    // The raid panel's take-off, over-target, landing and distance labels.
    virtual void show_raid_route_texts(const Raid_Route_Texts& texts) {}
    // The raid planner's own copies of those four labels, while it is open.
    virtual void show_planner_route_texts(const Raid_Route_Texts& texts) {}
    // The raid planner's squadron lists refilled and its planes and tonnage captions rewritten.
    virtual void show_squadron_lists(const Squadron_Lists& lists) {}
    // The developer's marker of the computer's posture on the overview map: a dot for `side`
    // (1 British, 2 German) coloured by `posture` (0 careful, 1 moderate, 2 aggressive), with the
    // British force level printed beside it.
    virtual void show_posture_marker(int side, int posture, int bforces) {}
    // The information window opens on list or report `kind` for `side`: the planning panel
    // hidden (only disabled under the command-points report), the header and mask cleared, the
    // side's colours; the unit list's command controls parked and hidden; the weather and the
    // command-points report drawn.
    virtual void open_info_window(int kind, int side) {}
    // The window's list filled, sized and placed for its kind, a row selected, the mask shown.
    virtual void show_info_list(const Info_List_Display& list) {}
    // The mask over the sorted column's title moved (when given), shown and in front.
    virtual void show_info_mask(const std::optional<Info_Mask>& mask) {}
    // The unit list's window sized for `side`, its title buttons and the unit panels shown.
    virtual void lay_out_unit_window(int side) {}
    // The German flak panel's labels under the city list; a word of refusal shown goes.
    virtual void show_flak_labels(const Flak_Labels& labels) {}
    // The German flak panel says why the last flak move was refused.
    virtual void show_flak_refusal(const std::string& word) {}
    // The unit command panel's texts and buttons for the unit shown.
    virtual void show_unit_orders(const Unit_Orders_Display& orders) {}
    // The unit command panel's list of airfields to move to.
    virtual void show_airfield_choices(const Airfield_Choices& choices) {}
    // The name labels of one location take `caption` on both maps, and its icons the tooltip
    // `tooltip`.
    virtual void name_location_marks(int location, const std::string& caption,
                                     const std::string& tooltip) {}
    // The icons and name labels of one location moved to (-300, -300) of their maps, off the
    // visible map; their pictures and visibility stay.
    virtual void park_location_marks(int location) {}
    // A radar site's circles drawn straight onto both map pictures with line width 2; the next
    // clearing of a map picture takes them away.
    virtual void draw_radar_circles(const Range_Ring& ring) {}

    // -- the unit, airplane data and raid panels
    // The unit panel shows a unit as computed.
    virtual void show_unit_panel(const Unit_Panel_Display& panel) {}
    // The unit panel's tab strip shows tab `tab` (0..2) raised, its label in front.
    virtual void show_alert_tab(int tab) {}
    // The raid panel shows a raid as computed.
    virtual void show_raid_panel(const Raid_Panel_Display& panel) {}
    // The raid panel shows no raid: its texts, times and icon blank, its place kept.
    virtual void show_empty_raid_panel() {}
    // The German raid panel says why the click on its raid was refused, until it shows another
    // raid or none; an empty word says nothing.
    virtual void show_raid_refusal(const std::string& word) {}
    // The airplane data panel filled, placed, shown and in front.
    virtual void show_plane_data(const Plane_Data_Display& panel) {}
    // The airplane data panel hidden.
    virtual void hide_plane_data() {}
    // The Staffel frame round the picture of aircraft group `group` (1..4).
    virtual void frame_staffel(int group) {}
    // The replacement aircraft list and its counters hidden.
    virtual void hide_replacement_controls() {}

    // -- the video frame
    // The video frame's title (Label2).
    virtual void set_video_title(const std::string& title) {}
    // A clip shown: the frame placed and captioned, the film opened and played in picVideo, and
    // tmrVideo set to clear Video_Playing after the clip.
    virtual void show_video(const Video_Display& display) {}
    // The clip stopped with its sound, the frame hidden and tmrVideo off (a new game or load).
    virtual void stop_video() {}
    // The clip's sound silenced; the picture goes on (every sound effect stopped).
    virtual void silence_video() {}
    // The mission results report shows its lines and buttons, in front on the campaign status.
    virtual void show_mission_results(const Mission_Results_Display& report) {}
    // The campaign chart cleared and drawn again whole.
    virtual void draw_campaign_chart(const Campaign_Chart& chart) {}
    // The chart's two die-roll averages hidden.
    virtual void hide_dieroll_averages() {}

    // -- the unit command panel's orders
    // Its combo boxes and replacement controls shown in front or hidden.
    virtual void show_unit_command_controls(const Unit_Command_Controls& controls) {}
    // The replacement panel's pool label and count.
    virtual void show_replacement_labels(const Replacement_Labels& labels) {}
    // The list of types to re-equip with at (4, 32) of its panel, shown in front, filled with
    // `names` and its first entry chosen without raising its click (the rules run the choice).
    virtual void fill_replacement_types(const std::vector<std::string>& names) {}
};

// The questions and notices; each shows its box and waits until it is answered, but for the
// unit-list notice.
class QuestionView {
public:
    virtual ~QuestionView() = default;

    // The question box over the Answer_ variables, its top by `top_mode` of Get_Form_Top;
    // returns the word of the button that answered. Without a window the game's default
    // answer: the refusal a closed box gives.
    virtual std::string question_box(const QuestionState& question, int top_mode);
    // The plain notice of the machine's own errors: `text` with an OK button, the question
    // box's variables left as they were.
    virtual void notice_box(const std::string& text) {}
    // The "  File Error!" notice over the Answer_ variables; returns the answer.
    virtual std::string file_error_notice(const QuestionState& question);
    // The week's new aircraft of the player's side.
    virtual void new_aircraft_notice() {}
    // The notice box over the Answer_ variables in its unit-list style, listing every one of
    // `names` (its list scrolls). The one box that does not wait: the game goes on while it is
    // up, and a notice shown after it takes its place.
    virtual void unit_list_notice(const QuestionState& notice,
                                  const std::vector<std::string>& names) {}
    // The notice box over the Answer_ variables in the one-line style of a side (Answer_Style 1
    // British, 2 German), centred on the main window; waits until it is closed.
    virtual void side_notice(const QuestionState& notice) {}
};

// The other computer of a network game.
class PeerLinkView {
public:
    virtual ~PeerLinkView() = default;

    // A game message of the given kind for the other computer.
    virtual void send_to_peer(int32_t kind, const std::string& text) {}
    // The whole saved game sent to the other computer under a file name.
    virtual void send_game_state(const std::string& file_name) {}
    // The player leaves the network game: what was sent goes out, then the session closes
    // (Exit_Network). Nothing without a session.
    virtual void exit_network() {}
    // Whether the other computer has been found lost and the loss waits to be told: nothing
    // more is played on it, since the next turn of the loop tells it and ends the game.
    virtual bool link_lost() { return false; }
};

// The views of one game: the installed ones, else null views that do nothing. A view is not
// owned: the window that installs itself removes itself before it goes.
class Views {
public:
    MainWindowView& main_window() { return m_main_window ? *m_main_window : m_null_main_window; }
    QuestionView& questions() { return m_questions ? *m_questions : m_null_questions; }
    PeerLinkView& peer_link() { return m_peer_link ? *m_peer_link : m_null_peer_link; }

    void install(MainWindowView& view) { m_main_window = &view; }
    void install(QuestionView& view) { m_questions = &view; }
    void install(PeerLinkView& view) { m_peer_link = &view; }
    // Removes `view` when it is the installed one (another may have replaced it).
    void remove(const MainWindowView& view) { remove_if(m_main_window, view); }
    void remove(const QuestionView& view) { remove_if(m_questions, view); }
    void remove(const PeerLinkView& view) { remove_if(m_peer_link, view); }

    bool has_main_window() const { return m_main_window != nullptr; }
    bool has_questions() const { return m_questions != nullptr; }
    bool has_peer_link() const { return m_peer_link != nullptr; }

private:
    template <typename View>
    static void remove_if(View*& slot, const View& view) {
        if (slot == &view) slot = nullptr;
    }

    MainWindowView* m_main_window = nullptr;
    QuestionView* m_questions = nullptr;
    PeerLinkView* m_peer_link = nullptr;
    MainWindowView m_null_main_window;
    QuestionView m_null_questions;
    PeerLinkView m_null_peer_link;
};

}  // namespace core
