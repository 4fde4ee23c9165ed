// Views for tests: a recorder of what the game tells the main window and the peer link, and a
// question view that answers from a script.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/file_dialog.h"
#include "core/game.h"
#include "core/map_marks.h"
#include "core/numbers.h"
#include "core/questions.h"
#include "core/views.h"

namespace test_support {

// One line a call, in order: the method's name, then its arguments after blanks
// ("park_mission_markers 3"). With `only` given, only the calls of those names are kept. Peer
// messages are kept apart as (kind, text) too.
class RecordingViews : public core::MainWindowView, public core::PeerLinkView {
public:
    explicit RecordingViews(std::set<std::string, std::less<>> only = {})
        : m_only(std::move(only)) {}

    void install(core::Game& game) {
        game.views().install(static_cast<core::MainWindowView&>(*this));
        game.views().install(static_cast<core::PeerLinkView&>(*this));
    }

    // The arguments of every kept call of `name`, in order.
    std::vector<std::string> of(const std::string& name) const {
        std::vector<std::string> found;
        for (const std::string& call : calls) {
            if (call == name) found.emplace_back();
            if (call.rfind(name + " ", 0) == 0) found.push_back(call.substr(name.size() + 1));
        }
        return found;
    }

    // The picture the close map's icon of `location` was last given, by its marks or by its
    // pictures; empty when neither was told. For a recorder that keeps every call.
    std::string last_location_icon(int location) const {
        const std::string marks = "show_location_marks " + std::to_string(location) + " ";
        const std::string icons = "set_location_icons " + std::to_string(location) + " ";
        std::string shown;
        std::size_t mark = 0;
        for (const std::string& call : calls) {
            if (call.starts_with("show_location_marks ")) {
                if (call.starts_with(marks) && mark < location_marks.size()) {
                    shown = location_marks[mark].large_icon;
                }
                ++mark;
            } else if (call.starts_with(icons)) {
                shown = call.substr(icons.size(), call.find(' ', icons.size()) - icons.size());
            }
        }
        return shown;
    }

    std::vector<std::string> calls;
    std::vector<std::pair<int32_t, std::string>> sent;
    // Every placement of a mission marker, as (slot, place).
    std::vector<std::pair<int, core::Mission_Marker_Place>> places;
    // Every location's marks as told, in order.
    std::vector<core::Location_Marks> location_marks;
    // The last overview dots, and every range ring and route as told, in order.
    std::vector<core::Overview_Dot> overview_dots;
    std::vector<core::Range_Ring> range_rings;
    std::vector<core::Raid_Route_Display> routes;
    // Every overview frame placed and every set of radar arcs drawn, in order.
    std::vector<core::World_Frame> world_frames;
    std::vector<core::Radar_Arcs> radar_arcs;

    void park_mission_markers(int slot) override { record("park_mission_markers", slot); }
    void set_mission_icon(int slot, const std::string& path) override {
        record("set_mission_icon", std::to_string(slot) + " " + path);
    }
    void set_mission_bitmaps(int slot, int full_map_bitmap, int half_map_bitmap) override {
        record("set_mission_bitmaps", std::to_string(slot) + " " + std::to_string(full_map_bitmap) +
                                          " " + std::to_string(half_map_bitmap));
    }
    void place_mission_marker(int slot, const core::Mission_Marker_Place& p) override {
        places.emplace_back(slot, p);
        record("place_mission_marker", slot);
    }
    void show_mission_markers(int slot) override { record("show_mission_markers", slot); }
    void raise_mission_markers(int slot) override { record("raise_mission_markers", slot); }
    void hide_mission_markers(int slot) override { record("hide_mission_markers", slot); }
    void hide_mission_heading_lines(int slot) override {
        record("hide_mission_heading_lines", slot);
    }
    void set_fuel_caption(const std::string& caption) override {
        record("set_fuel_caption", caption);
    }
    void combat_reports_changed(const core::CombatReportView& reports) override {
        record("combat_reports_changed", reports.Items.size());
    }
    void set_game_timer_interval(int ms) override { record("set_game_timer_interval", ms); }
    void set_pulse_length_caption(const std::string& caption) override {
        record("set_pulse_length_caption", caption);
    }
    // "set_timer Game 1": the timer by its name in core::NightTimer, then on (1) or off (0).
    void set_timer(core::NightTimer which, bool on) override {
        record("set_timer", std::string(timer_name(which)) + " " + std::to_string(on));
    }
    void lay_out_for_phase() override { record("lay_out_for_phase"); }
    void show_combat_reports() override { record("show_combat_reports"); }
    void enable_menu_button(int index, bool enabled) override {
        record("enable_menu_button", std::to_string(index) + " " + std::to_string(enabled));
    }
    void show_planning_panel(bool show) override { record("show_planning_panel", show); }
    void set_command_points_caption(const std::string& caption) override {
        record("set_command_points_caption", caption);
    }
    void flash_command_points() override { record("flash_command_points"); }
    void view_info() override { record("view_info"); }
    void reset_chart() override { record("reset_chart"); }
    void night_stopped(int ms) override { record("night_stopped", ms); }
    void clock_stopped() override { record("clock_stopped"); }
    void show_clock(const core::Clock_Display& clock) override {
        record("show_clock", clock.lblTime + " " + clock.lblDay + " " + clock.lblMonth);
    }
    void show_sun_labels(const core::Sun_Labels& labels) override {
        record("show_sun_labels", labels.lblSunset + " " + labels.lblSunrise);
    }
    void show_sweep_hand(const core::Hand_Point& point) override {
        record("show_sweep_hand", std::to_string(point.X2) + " " + std::to_string(point.Y2));
    }
    void show_pause(const core::Pause_Display& pause) override {
        record("show_pause", std::string(pause.Paused ? "paused" : "running"));
    }
    void show_status_note(const std::string& note) override { record("show_status_note", note); }
    void show_map_pictures(bool day) override { record("show_map_pictures", day); }
    void show_overview_map(bool overview) override { record("show_overview_map", overview); }
    void show_location_kind(int kind, bool show) override {
        record("show_location_kind", std::to_string(kind) + " " + std::to_string(show));
    }
    void show_location_marks(int location, const core::Location_Marks& marks) override {
        record("show_location_marks", std::to_string(location) + " " + marks.caption);
        location_marks.push_back(marks);
    }
    void show_bombing(float x, float y) override {
        record("show_bombing", core::Number_Text(x) + " " + core::Number_Text(y));
    }
    void clear_raid_route() override { record("clear_raid_route"); }
    void set_cursor(int cursor) override { record("set_cursor", cursor); }
    void select_side() override { record("select_side"); }
    void end_of_game() override { record("end_of_game"); }
    void return_to_setup_menu() override { record("return_to_setup_menu"); }
    void show() override { record("show"); }
    void hide() override { record("hide"); }
    void close() override { record("close"); }
    void closing_screen() override { record("closing_screen"); }
    void key_down(int& key_code, int shift) override {
        record("key_down", std::to_string(key_code) + " " + std::to_string(shift));
    }
    void centre_background() override { record("centre_background"); }
    void show_side_title(int side) override { record("show_side_title", side); }
    void prepare_for_game_type(bool network) override { record("prepare_for_game_type", network); }
    void hide_network_status() override { record("hide_network_status"); }
    void hide_planning_cover() override { record("hide_planning_cover"); }
    void hide_mission_panel() override { record("hide_mission_panel"); }
    void stop_timers() override { record("stop_timers"); }
    void set_menu_face(int index, int face) override {
        record("set_menu_face", std::to_string(index) + " " + std::to_string(face));
    }
    void set_location_icons(int location, const std::string& large,
                            const std::string& small) override {
        record("set_location_icons", std::to_string(location) + " " + large + " " + small);
    }
    void raise_location_marks(int location) override { record("raise_location_marks", location); }
    // "place_selection_markers 86.5 186.5 27 38.5 89.5 23": the close map's marker, then the
    // half-size map's, each left, top and size.
    void place_selection_markers(const core::Selection_Marker_Place& p) override {
        std::string text;
        for (double v : {p.left, p.top, p.size, p.half_left, p.half_top, p.half_size}) {
            text += (text.empty() ? "" : " ") + core::Number_Text(v);
        }
        record("place_selection_markers", text);
    }
    void park_selection_markers() override { record("park_selection_markers"); }
    // "show_target_panel  Airfield|Venlo|Status:  100%|Flak: 1".
    void show_target_panel(const core::Target_Panel_Text& panel) override {
        record("show_target_panel",
               panel.header + "|" + panel.name + "|" + panel.status + "|" + panel.flak);
    }
    void set_target_picture(const std::string& path) override {
        record("set_target_picture", path);
    }
    void set_test_caption(const std::string& caption) override {
        record("set_test_caption", caption);
    }
    // Dots, rings and routes are kept whole too; the call line says how many dots, or the slot.
    void show_overview_dots(const std::vector<core::Overview_Dot>& dots) override {
        overview_dots = dots;
        record("show_overview_dots", dots.size());
    }
    void show_gruppe_counts(const core::Gruppe_Counts& c) override {
        record("show_gruppe_counts", std::to_string(c.available) + " " +
                                         std::to_string(c.committed) + " " +
                                         std::to_string(c.unavailable));
    }
    void clear_map_drawings() override { record("clear_map_drawings"); }
    void draw_range_ring(const core::Range_Ring& ring) override {
        range_rings.push_back(ring);
        record("draw_range_ring", ring.radius);
    }
    void scroll_full_map(float scroll_x, float scroll_y) override {
        record("scroll_full_map", core::Number_Text(scroll_x) + " " + core::Number_Text(scroll_y));
    }
    void place_world_frame(const core::World_Frame& f) override {
        world_frames.push_back(f);
        record("place_world_frame", core::Number_Text(f.Left) + " " + core::Number_Text(f.Top) +
                                        " " + std::to_string(f.Width) + " " +
                                        std::to_string(f.Height) + " " + std::to_string(f.Visible));
    }
    void place_range_corner(float x, float y) override {
        record("place_range_corner", core::Number_Text(x) + " " + core::Number_Text(y));
    }
    void enable_world_map(bool enabled) override { record("enable_world_map", enabled); }
    void set_menu_tooltip(int index, const std::string& text) override {
        record("set_menu_tooltip", std::to_string(index) + " " + text);
    }
    void set_map_move_timer(int index, bool on) override {
        record("set_map_move_timer", std::to_string(index) + " " + std::to_string(on));
    }
    void set_developer_title(const std::string& caption) override {
        record("set_developer_title", caption);
    }
    void show_raid_route(int slot, const core::Raid_Route_Display& route) override {
        routes.push_back(route);
        record("show_raid_route", slot);
    }
    void draw_radar_arcs(const core::Radar_Arcs& arcs) override {
        radar_arcs.push_back(arcs);
        record("draw_radar_arcs");
    }

    void show_war_diary_viewer() override { record("show_war_diary_viewer"); }
    // The save dialog ends with the next of `save_results` (NotShown once they run out), after
    // `on_save_dialog` has looked at the game.
    std::deque<core::FileDialogResult> save_results;
    std::function<void()> on_save_dialog;
    core::FileDialogResult show_save_dialog() override {
        record("show_save_dialog");
        if (on_save_dialog) on_save_dialog();
        if (save_results.empty()) return core::FileDialogResult::NotShown;
        const core::FileDialogResult result = save_results.front();
        save_results.pop_front();
        return result;
    }
    void open_setup_menu() override { record("open_setup_menu"); }
    void show_scenario_settings() override { record("show_scenario_settings"); }
    void close_join_window() override { record("close_join_window"); }
    void close_network_windows() override { record("close_network_windows"); }
    void radio_changed(bool arrived) override { record("radio_changed", arrived); }
    void close_raid_planner() override { record("close_raid_planner"); }
    void hide_notice() override { record("hide_notice"); }
    void quit_this_game() override { record("quit_this_game"); }
    void enable_planning_panel(bool enabled) override { record("enable_planning_panel", enabled); }
    void show_planning_cover() override { record("show_planning_cover"); }
    // "set_network_status Standby... keep" or "set_network_status Host is still planning...
    // 8454143".
    void set_network_status(const std::string& caption,
                            std::optional<int32_t> back_color) override {
        record("set_network_status",
               caption + " " + (back_color ? std::to_string(*back_color) : std::string("keep")));
    }
    // "show_posture_marker 1 2 60": side, posture, BForces.
    void show_posture_marker(int side, int posture, int bforces) override {
        record("show_posture_marker", std::to_string(side) + " " + std::to_string(posture) + " " +
                                          std::to_string(bforces));
    }
    // The information window's lists, unit panels and airfield choices are kept whole too; the
    // call line says the kind and the selected row, or the mask's caption ("-" for none).
    std::vector<core::Info_List_Display> info_lists;
    std::vector<core::Unit_Orders_Display> unit_orders;
    std::vector<core::Airfield_Choices> airfield_choices;
    std::vector<core::Flak_Labels> flak_labels;
    void open_info_window(int kind, int side) override {
        record("open_info_window", std::to_string(kind) + " " + std::to_string(side));
    }
    void show_info_list(const core::Info_List_Display& list) override {
        info_lists.push_back(list);
        record("show_info_list",
               std::to_string(list.Kind) + " " + std::to_string(list.Selected_Row));
    }
    void show_info_mask(const std::optional<core::Info_Mask>& mask) override {
        record("show_info_mask", mask ? mask->Caption : std::string("-"));
    }
    void lay_out_unit_window(int side) override { record("lay_out_unit_window", side); }
    void show_flak_labels(const core::Flak_Labels& labels) override {
        flak_labels.push_back(labels);
        record("show_flak_labels", labels.lblFlak);
    }
    void show_flak_refusal(const std::string& word) override { record("show_flak_refusal", word); }
    void show_raid_refusal(const std::string& word) override { record("show_raid_refusal", word); }
    void show_unit_orders(const core::Unit_Orders_Display& orders) override {
        unit_orders.push_back(orders);
        record("show_unit_orders", orders.Status_Text);
    }
    void show_airfield_choices(const core::Airfield_Choices& choices) override {
        airfield_choices.push_back(choices);
        record("show_airfield_choices", choices.Names.size());
    }
    // Every radar site's circles as drawn, in order.
    std::vector<core::Range_Ring> radar_circles;
    // "name_location_marks 7 Essen|Essen               ": the labels' caption, then the
    // icons' tooltip.
    void name_location_marks(int location, const std::string& caption,
                             const std::string& tooltip) override {
        record("name_location_marks", std::to_string(location) + " " + caption + "|" + tooltip);
    }
    void park_location_marks(int location) override { record("park_location_marks", location); }
    void draw_radar_circles(const core::Range_Ring& ring) override {
        radar_circles.push_back(ring);
        record("draw_radar_circles", ring.radius);
    }
    // Every unit panel, raid panel and airplane data panel as told, in order.
    std::vector<core::Unit_Panel_Display> unit_panels;
    std::vector<core::Raid_Panel_Display> raid_panels;
    std::vector<core::Plane_Data_Display> plane_data;
    void show_unit_panel(const core::Unit_Panel_Display& panel) override {
        unit_panels.push_back(panel);
        record("show_unit_panel", panel.lblUName.value_or(""));
    }
    void show_alert_tab(int tab) override { record("show_alert_tab", tab); }
    void show_raid_panel(const core::Raid_Panel_Display& panel) override {
        raid_panels.push_back(panel);
        record("show_raid_panel", panel.lblRaidNumber.value_or(""));
    }
    void show_plane_data(const core::Plane_Data_Display& panel) override {
        plane_data.push_back(panel);
        record("show_plane_data", panel.first[0]);
    }
    void hide_plane_data() override { record("hide_plane_data"); }
    void frame_staffel(int group) override { record("frame_staffel", group); }
    void hide_replacement_controls() override { record("hide_replacement_controls"); }
    // Every clip shown, in order.
    std::vector<core::Video_Display> videos;
    void set_video_title(const std::string& title) override { record("set_video_title", title); }
    void show_video(const core::Video_Display& display) override {
        videos.push_back(display);
        record("show_video", display.clip);
    }
    void stop_video() override { record("stop_video"); }
    void silence_video() override { record("silence_video"); }
    // The unit command panel's orders, kept whole; "show_unit_command_controls" lists the
    // controls set as "status+ airfield- type- replacement+" (one word each set), the labels as
    // "pool|count", the type list as its names joined by "|".
    std::vector<core::Unit_Command_Controls> unit_command_controls;
    std::vector<core::Replacement_Labels> replacement_labels;
    void show_unit_command_controls(const core::Unit_Command_Controls& controls) override {
        unit_command_controls.push_back(controls);
        std::string words;
        const std::pair<const char*, const std::optional<bool>*> parts[] = {
            {"status", &controls.Status_Box},
            {"airfield", &controls.Airfield_Box},
            {"type", &controls.Type_Box},
            {"replacement", &controls.Replacement}};
        for (const auto& [word, value] : parts) {
            if (!value->has_value()) continue;
            if (!words.empty()) words += ' ';
            words += std::string(word) + (**value ? "+" : "-");
        }
        record("show_unit_command_controls", words);
    }
    void show_replacement_labels(const core::Replacement_Labels& labels) override {
        replacement_labels.push_back(labels);
        record("show_replacement_labels", labels.Pool + "|" + labels.Count);
    }
    void fill_replacement_types(const std::vector<std::string>& names) override {
        std::string joined;
        for (const std::string& name : names) joined += (joined.empty() ? "" : "|") + name;
        record("fill_replacement_types", joined);
    }

    void exit_network() override { record("exit_network"); }
    void send_to_peer(int32_t kind, const std::string& text) override {
        sent.emplace_back(kind, text);
        record("send_to_peer", std::to_string(kind) + ":" + text);
    }
    void send_game_state(const std::string& file_name) override {
        record("send_game_state", file_name);
    }

    static const char* timer_name(core::NightTimer which) {
        switch (which) {
            case core::NightTimer::Game:
                return "Game";
            case core::NightTimer::GameSpeed:
                return "GameSpeed";
            case core::NightTimer::Time:
                return "Time";
            case core::NightTimer::MPStatus:
                return "MPStatus";
            case core::NightTimer::Test:
                return "Test";
            case core::NightTimer::NewGame:
                return "NewGame";
        }
        return "?";
    }

    // Every squadron list the planner was told to show, in order.
    std::vector<core::Squadron_Lists> squadron_lists;
    void show_raid_route_texts(const core::Raid_Route_Texts& t) override {
        record("show_raid_route_texts",
               t.lblTakeoff + "|" + t.lblTOT + "|" + t.lblLanding + "|" + t.lblTDistance);
    }
    void show_planner_route_texts(const core::Raid_Route_Texts& t) override {
        record("show_planner_route_texts",
               t.lblTakeoff + "|" + t.lblTOT + "|" + t.lblLanding + "|" + t.lblTDistance);
    }
    void show_squadron_lists(const core::Squadron_Lists& lists) override {
        squadron_lists.push_back(lists);
        record("show_squadron_lists", lists.lblACTotal + "|" + lists.lblBombT);
    }
    // Every mission results report and campaign chart as told, in order.
    std::vector<core::Mission_Results_Display> results_reports;
    std::vector<core::Campaign_Chart> charts;
    void show_mission_results(const core::Mission_Results_Display& report) override {
        results_reports.push_back(report);
        record("show_mission_results");
    }
    void draw_campaign_chart(const core::Campaign_Chart& chart) override {
        charts.push_back(chart);
        record("draw_campaign_chart");
    }
    void hide_dieroll_averages() override { record("hide_dieroll_averages"); }

private:
    void record(const std::string& name) {
        if (m_only.empty() || m_only.contains(name)) calls.push_back(name);
    }
    void record(const std::string& name, const std::string& arguments) {
        if (m_only.empty() || m_only.contains(name)) calls.push_back(name + " " + arguments);
    }
    template <typename Number>
    void record(const std::string& name, Number value) {
        record(name, std::to_string(value));
    }

    std::set<std::string, std::less<>> m_only;
};

// A unit-list notice as the question view was told it.
struct UnitListNotice {
    std::string title;
    std::string text;
    int style = 0;
    std::vector<std::string> names;
};

// A side's one-line notice as the question view was told it.
struct SideNotice {
    std::string title;
    std::string text;
    int style = 0;
};

// Answers each question with the next word of `answers` (the game's default answer once they
// run out) and keeps the text of every question and notice it was shown.
class ScriptedQuestionView : public core::QuestionView {
public:
    void install(core::Game& game) { game.views().install(*this); }

    std::deque<std::string> answers;
    std::vector<std::string> asked;
    std::vector<std::string> notices;
    int new_aircraft_notices = 0;
    std::vector<UnitListNotice> unit_list_notices;
    std::vector<SideNotice> side_notices;

    std::string question_box(const core::QuestionState& question, int /*top_mode*/) override {
        return answer(question);
    }
    void notice_box(const std::string& text) override { notices.push_back(text); }
    std::string file_error_notice(const core::QuestionState& question) override {
        return answer(question);
    }
    void new_aircraft_notice() override { ++new_aircraft_notices; }
    void unit_list_notice(const core::QuestionState& notice,
                          const std::vector<std::string>& names) override {
        unit_list_notices.push_back(
            {notice.Answer_Title, notice.Answer_Text, notice.Answer_Style, names});
    }
    void side_notice(const core::QuestionState& notice) override {
        side_notices.push_back({notice.Answer_Title, notice.Answer_Text, notice.Answer_Style});
    }

private:
    std::string answer(const core::QuestionState& question) {
        asked.push_back(question.Answer_Text);
        if (answers.empty()) return core::Default_Answer(question.Answer_Buttons);
        std::string word = answers.front();
        answers.pop_front();
        return word;
    }
};

}  // namespace test_support
