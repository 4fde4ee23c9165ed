// What the raid planner's panel shows, as a value: every step's label ink, the lists and combo
// boxes with their rows, each button's face and whether it takes clicks. The planner's handlers
// move it from step to step with these pure procedures; the panel applies it to its controls.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/planner_displays.h"

namespace core {
struct GameState;
}

namespace map {

// The ink of a step's label: grey while the step is not open, the panel's ordinary text colour
// once open, white for the step the player is asked to take next.
enum class Step_Ink { Grey, Open, Next };

// A button's face (a picture number) and whether it takes clicks.
struct Button_Face {
    int face = 0;
    bool enabled = false;

    bool operator==(const Button_Face&) const = default;
};

// A combo box or list: whether it takes clicks, its text and its rows.
struct Planner_List {
    bool enabled = false;
    std::string text;
    std::vector<core::List_Row> rows;

    bool operator==(const Planner_List&) const = default;
};

// Faces of the planner's buttons.
namespace planner_faces {
inline constexpr int kNewRaid = 537, kNewRaidPressed = 538;
inline constexpr int kPrevious = 437, kPreviousPressed = 438, kPreviousOff = 569;
inline constexpr int kNext = 439, kNextPressed = 440, kNextOff = 568;
inline constexpr int kCancel = 443, kCancelPressed = 444, kCancelOff = 570;
inline constexpr int kAddAll = 436, kAddAllPressed = 435, kAddAllOff = 595;
inline constexpr int kRemoveAll = 434, kRemoveAllPressed = 433, kRemoveAllOff = 594;
inline constexpr int kEarlier = 431, kEarlierPressed = 432, kEarlierOff = 597;
inline constexpr int kLater = 429, kLaterPressed = 430, kLaterOff = 596;
// Waypoint n (1..6): normal 408 + 2n, pressed 409 + 2n, greyed 422 + n.
inline constexpr int Waypoint(int n) {
    return 408 + 2 * n;
}
inline constexpr int Waypoint_Pressed(int n) {
    return 409 + 2 * n;
}
inline constexpr int Waypoint_Off(int n) {
    return 422 + n;
}
}  // namespace planner_faces

// The mission types' and the aircraft filter's rows.
const std::vector<std::string>& Mission_Type_Items();
const std::vector<std::string>& Plane_Filter_Items();

// The planner panel as it shows now.
struct Planner_Display {
    Step_Ink mission_type_ink = Step_Ink::Grey;  // Label8 "Select Mission Type:"
    Step_Ink target_ink = Step_Ink::Grey;        // Label11 "Select Target:"
    // The labels the open raid's steps share: route, times, squadrons and their totals.
    Step_Ink steps_ink = Step_Ink::Grey;

    Planner_List mission_type{false, "None", {}};   // CboMissionT
    Planner_List target_type{false, "None", {}};    // cboTargetType; rows by industry code
    Planner_List targets{false, "None", {}};        // cboTargets
    bool by_name = false, by_name_enabled = false;  // optTType(0)
    bool by_type = false, by_type_enabled = false;  // optTType(1)
    bool plane_filter_enabled = false;              // cboPlaneT
    int plane_filter = 0;

    bool squadron_lists_enabled = false;
    core::Squadron_Lists squadrons{{}, {}, "Number of Planes: 0", "Bombing Tonnage: 0", ""};
    // The planner's own time labels, as the route was last measured.
    core::Raid_Route_Texts route{"", "", "", "Total Distance: 0 miles ", ""};

    Button_Face previous{planner_faces::kPreviousOff, false};
    Button_Face next{planner_faces::kNextOff, false};
    Button_Face cancel{planner_faces::kCancel, false};
    Button_Face add_all{planner_faces::kAddAllOff, false};
    Button_Face remove_all{planner_faces::kRemoveAllOff, false};
    Button_Face earlier{planner_faces::kEarlierOff, false};
    Button_Face later{planner_faces::kLaterOff, false};
    std::array<Button_Face, 6> waypoints{};
    // Line1(1) and Line1(2), as colour numbers 0xBBGGRR.
    int32_t outbound_line = 0, return_line = 0;

    bool operator==(const Planner_Display&) const = default;
};

// The raid panel's route labels as the planner's reset leaves them: blank, as for any raid
// without a target.
core::Raid_Route_Texts Reset_Raid_Panel_Texts();

// Every field back to its defaults (Reset_Planner); the planner's own time labels blank too, so
// that a raid just created shows none of the raid shown before.
void Reset_Planner(Planner_Display& d);
// Previous and next take clicks while any raid has a type; cancel follows them without its face.
void Enable_Raid_Buttons(Planner_Display& d, const core::GameState& state);
// A raid was created: its mission type is asked for next.
void Raid_Created(Planner_Display& d);
// The shown raid has type `mission_type`: the target lists of its kind, by city name.
void Mission_Type_Chosen(Planner_Display& d, const core::GameState& state, int mission_type);
// The target list by city name (emptied until the type is chosen again) or by industry.
void List_By_Name(Planner_Display& d);
void List_By_Type(Planner_Display& d);
// The locations holding industry `industry`, once each.
void Industry_Chosen(Planner_Display& d, const core::GameState& state, int industry);
// Every step of the shown raid opened (Raid_GUI's faces and inks); the squadron lists follow
// from Get_Available_Units.
void Open_Raid_Steps(Planner_Display& d, const core::GameState& state, int slot);
// The raid's squadrons changed: cancel and remove-all by whether it has aircraft.
void Squadrons_Changed(Planner_Display& d, const core::GameState& state, int slot);
// Previous or next landed on raid `slot`: its steps open, its type locked, its target listed.
void Raid_Selected(Planner_Display& d, const core::GameState& state, int slot);

}  // namespace map
