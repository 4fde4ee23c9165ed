#include "map/orders/raid_planner_model.h"

#include "core/state.h"
#include "map/orders/raid_planner.h"

namespace map {

namespace {

constexpr int32_t kBlack = 0;
constexpr int32_t kDarkGreen = 0x004000;     // RGB (0, 64, 0)
constexpr int32_t kPlannerGreen = 0x00FF00;  // RGB (0, 255, 0)

void open_list(Planner_List& list, bool enabled, std::vector<core::List_Row> rows = {}) {
    list.enabled = enabled;
    list.text = "None";
    list.rows = std::move(rows);
}

std::vector<core::List_Row> industry_rows() {
    std::vector<core::List_Row> rows;
    int code = 0;
    for (const std::string& name : Industry_Names()) rows.push_back({name, ++code});
    return rows;
}

// The locations a raid of `mission_type` may be aimed at.
std::vector<core::List_Row> target_rows(const core::GameState& state, int mission_type) {
    return Locations_Of_Kind(state, Target_Kind_Of(mission_type));
}

std::string target_name(const core::GameState& state, int target) {
    if (!core::kLocations.contains(target)) return "None";
    return state.Targets[target].Name.trimmed();
}

std::string mission_type_name(int mission_type) {
    const std::vector<std::string>& items = Mission_Type_Items();
    for (int index = 0; index < static_cast<int>(items.size()); ++index) {
        if (Mission_Type_Of_Index(index) == mission_type) {
            return items[static_cast<std::size_t>(index)];
        }
    }
    return "None";
}

}  // namespace

const std::vector<std::string>& Mission_Type_Items() {
    static const std::vector<std::string> kItems = {"Main Force Raid", "Spoof", "Intruder",
                                                    "Nightfighter"};
    return kItems;
}

const std::vector<std::string>& Plane_Filter_Items() {
    static const std::vector<std::string> kItems = {
        "All",           "Wellington X",    "Stirling III", "Halifax II",
        "Lancaster III", "Mosquito Bomber", "Pathfinders"};
    return kItems;
}

core::Raid_Route_Texts Reset_Raid_Panel_Texts() {
    // A raid without a target has no times or distance yet: the labels stand blank.
    return {};
}

void Reset_Planner(Planner_Display& d) {
    const Button_Face previous = d.previous, next = d.next, cancel = d.cancel;
    d = Planner_Display{};
    d.route = Reset_Raid_Panel_Texts();
    d.previous = previous;
    d.next = next;
    d.cancel = cancel;
    d.target_type.rows = industry_rows();
    int index = 0;
    for (const std::string& item : Mission_Type_Items())
        d.mission_type.rows.push_back({item, index++});
    for (int n = 1; n <= 6; ++n) {
        d.waypoints[static_cast<std::size_t>(n - 1)] = {planner_faces::Waypoint_Off(n), false};
    }
    d.outbound_line = kBlack;
    d.return_line = kBlack;
}

void Enable_Raid_Buttons(Planner_Display& d, const core::GameState& state) {
    const bool any = RaidExists(state) > 0;
    d.previous = {any ? planner_faces::kPrevious : planner_faces::kPreviousOff, any};
    d.next = {any ? planner_faces::kNext : planner_faces::kNextOff, any};
    d.cancel.enabled = any;
}

void Raid_Created(Planner_Display& d) {
    d.mission_type_ink = Step_Ink::Next;
    d.mission_type.enabled = true;
}

void Mission_Type_Chosen(Planner_Display& d, const core::GameState& state, int mission_type) {
    const bool airfields = Target_Kind_Of(mission_type) == core::kKindAirfield;
    List_By_Name(d);
    d.by_type_enabled = !airfields;
    d.by_name_enabled = true;
    open_list(d.targets, true, target_rows(state, mission_type));
    d.target_type.text = airfields ? "Airfields" : "City";
    d.target_ink = Step_Ink::Open;
}

void List_By_Name(Planner_Display& d) {
    d.by_name = true;
    d.by_type = false;
    d.targets.rows.clear();
    d.target_type.text = "City";
    d.target_type.enabled = false;
    d.targets.enabled = true;
    d.targets.text = "None";
}

void List_By_Type(Planner_Display& d) {
    d.by_name = false;
    d.by_type = true;
    d.targets.rows.clear();
    d.target_type.text = "None";
    d.target_type.enabled = true;
    d.targets.text = "None";
    d.targets.enabled = false;
}

void Industry_Chosen(Planner_Display& d, const core::GameState& state, int industry) {
    std::vector<core::List_Row> rows = Locations_With_Industry(state, industry);
    const bool any = !rows.empty();
    open_list(d.targets, any, std::move(rows));
}

void Open_Raid_Steps(Planner_Display& d, const core::GameState& state, int slot) {
    const int type = core::kBritishRaids.contains(slot) ? state.Missions[slot].Mission_Type : 0;
    d.mission_type.enabled = false;
    d.plane_filter_enabled = type == core::kMissionMainForce;
    d.squadron_lists_enabled = true;
    for (int n = 1; n <= 6; ++n) {
        d.waypoints[static_cast<std::size_t>(n - 1)] = {planner_faces::Waypoint(n), true};
    }
    d.earlier = {planner_faces::kEarlier, true};
    d.later = {planner_faces::kLater, true};
    d.add_all = {planner_faces::kAddAll, true};
    d.steps_ink = Step_Ink::Open;
    d.outbound_line = kDarkGreen;
    d.return_line = kPlannerGreen;
}

void Squadrons_Changed(Planner_Display& d, const core::GameState& state, int slot) {
    const bool manned = core::kBritishRaids.contains(slot) && state.Missions[slot].Aircraft >= 1;
    if (!manned) {
        d.cancel = {planner_faces::kCancelOff, false};
        return;
    }
    d.remove_all = {planner_faces::kRemoveAll, true};
    d.cancel = {planner_faces::kCancel, true};
}

void Raid_Selected(Planner_Display& d, const core::GameState& state, int slot) {
    const core::Mission& m = state.Missions[slot];
    d.cancel = {planner_faces::kCancel, true};
    Open_Raid_Steps(d, state, slot);
    // The raid's targets are listed by name, as its type lists them when chosen, whatever the
    // planner showed before (a raid planned before a load, or after another raid's steps).
    if (m.Mission_Type != 0) {
        const bool airfields = Target_Kind_Of(m.Mission_Type) == core::kKindAirfield;
        d.by_name = true;
        d.by_type = false;
        d.by_name_enabled = true;
        d.by_type_enabled = !airfields;
        d.target_type.text = airfields ? "Airfields" : "City";
        d.target_type.enabled = false;
        d.target_ink = Step_Ink::Open;
    }
    d.targets.enabled = true;
    d.targets.rows = target_rows(state, m.Mission_Type);
    d.mission_type.text = mission_type_name(m.Mission_Type);
    d.targets.text = target_name(state, m.Target);
}

}  // namespace map
