#include "map/orders/raid_planner.h"

#include <cmath>

#include "campaign/command_points.h"
#include "campaign/units.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/log.h"
#include "core/names.h"
#include "core/network_mode.h"
#include "core/numbers.h"
#include "core/questions.h"
#include "core/random.h"
#include "core/record_reset.h"
#include "core/send_message.h"
#include "core/sound_effects.h"
#include "core/text.h"
#include "core/utilities.h"
#include "map/logic/map_display.h"
#include "map/logic/map_scroll.h"
#include "map/logic/night_map.h"
#include "map/orders/layout_labels.h"
#include "map/orders/raid_selection.h"
#include "map/orders/route_table.h"
#include "simulation/bombing.h"
#include "simulation/clock.h"
#include "simulation/routes.h"

namespace map {

namespace {

constexpr int kLetters = 26;
// A mission type of 1..9 marks a raid slot in use.
constexpr core::IndexRange kRaidTypes{1, 9};

void send_plan(core::Game& game, const std::string& text) {
    core::Send_Message(game, core::kKindMessage, text);
}

// Messages 40..45 are only built in a network game; 46 always goes to Send_Message, which drops
// it outside one.
void send_in_network_game(core::Game& game, const std::string& text) {
    if (core::Network_Mode(game.Game_Mode)) send_plan(game, text);
}

// True when a raid slot other than `slot` holds `letter`.
bool letter_in_use(const core::GameState& state, int slot, char letter) {
    for (int other : core::kBritishRaids) {
        if (other == slot) continue;
        if (core::Trim(state.Missions[other].Name) == std::string(1, letter)) return true;
    }
    return false;
}

// The edge-scrolling timer of the half-scale map stops as the planner leaves a raid.
void stop_edge_scrolling(core::Game& game) {
    if (game.Map_Zoomed == 0) game.views().main_window().set_map_move_timer(1, false);
}

// Clears raid `slot`, takes its route off, sends message 46 and gives its points back. Its
// squadrons leave it first (on Alert again, each with its 45), so that none stays committed to a
// raid that no longer exists.
void drop_raid(core::Game& game, int slot) {
    Remove_All(game, slot);
    core::Zero_Raid(game, slot);
    Draw_Raid_Route(game, slot, kRouteRemove);
    send_plan(game, core::Mission_Cancelled_Message(slot));
    campaign::Adjust_CommandPoints(game, core::kBritish, -kRaidCost);
}

// The range of squadron `unit`: the Max_Range of its group 1's type.
int squadron_range(const core::GameState& state, int unit) {
    return state.Aircraft_Types[state.Units[unit].AC_Type[1]].Max_Range;
}

bool unit_fits_mission_type(const core::GameState& state, int unit, int mission_type) {
    const int type = state.Units[unit].AC_Type[1];
    switch (mission_type) {
        case core::kMissionMainForce:
            if (state.Plane_Type_Filter >= kFilterPathfinders) {
                return kPathfinderUnits.contains(unit);
            }
            return state.Plane_Type_Filter == 0 || type == state.Plane_Type_Filter;
        case core::kMissionPathfinder:
            return kPathfinderUnits.contains(unit);
        case core::kMissionSpoof:
        case core::kMissionIntruder:
            return type == kMosquitoBomber;
        case core::kMissionNightfighter:
            return kNightFighterTypes.contains(type);
        default:
            return false;
    }
}

void take_step(core::Game& game, int slot) {
    send_in_network_game(game,
                         core::Mission_Takeoff_Message(slot, game.Missions[slot].Takeoff_Pulse));
    map::Calc_Raid_Distance(game, slot);
}

}  // namespace

int RaidExists(const core::GameState& state) {
    for (int slot : core::kBritishRaids) {
        if (kRaidTypes.contains(state.Missions[slot].Mission_Type)) return slot;
    }
    return 0;
}

bool Raid_Slot_In_Use(const core::GameState& state, int slot) {
    if (!core::kBritishRaids.contains(slot)) return false;
    const core::Mission& m = state.Missions[slot];
    return m.Activity > 0 || m.Mission_Type > 0;
}

int Free_Raid_Slot(const core::GameState& state) {
    for (int slot : core::kBritishRaids) {
        if (!Raid_Slot_In_Use(state, slot)) return slot;
    }
    return 0;
}

void Link_Squadron(core::Game& game, int slot, int unit) {
    core::Unit& u = game.Units[unit];
    core::Mission& m = game.Missions[slot];
    u.Assigned_Mission = core::narrow<int16_t>(slot);
    u.Status = core::kStatusCommitted;
    m.Aircraft = core::narrow<int16_t>(m.Aircraft + u.AC_Ready[1]);
    m.Unit_Count = core::narrow<int16_t>(m.Unit_Count + 1);
}

char Raid_Letter(core::Game& game, int slot) {
    char letter = 'A';
    for (int draw = 1; draw <= kLetterDraws; ++draw) {
        letter = static_cast<char>('A' - 1 + core::Roll(game, kLetters));
        if (!letter_in_use(game, slot, letter)) return letter;
    }
    for (char free = 'A'; free <= 'Z'; ++free) {
        if (!letter_in_use(game, slot, free)) return free;
    }
    return letter;
}

std::string Dropped_Raid_Text(const std::string& letter) {
    const std::string raid = letter.empty() ? std::string("The raid") : "Raid " + letter;
    return raid + " had no squadrons and is cancelled. Its " + std::to_string(kRaidCost) +
           " command points are given back.";
}

Create_Result Create_Raid(core::Game& game) {
    game.Raid_Planning_Complete = false;
    const int shown = game.Current_Mission;
    if (core::kBritishRaids.contains(shown)) {
        // The planner is reset for the new raid, its aircraft filter with it.
        game.Plane_Type_Filter = 0;
        Draw_Raid_Route(game, shown, kRouteRemove);
        if (game.Missions[shown].Aircraft != 0) {
            game.Raid_Planning_Complete = true;
        } else if (Raid_Slot_In_Use(game, shown)) {
            const std::string letter = core::Trim(game.Missions[shown].Name);
            drop_raid(game, shown);
            game.Current_Mission = 0;
            // The player planned its route and target and may not have meant to give them up.
            game.Answer_Buttons = core::kButtonsOK;
            game.Answer_Text = Dropped_Raid_Text(letter);
            game.Answer_Title = core::kTitleCommandMessage;
            game.Answer_Style = 0;
            core::Show_Question_Box(game, 0);
        }
    }
    if (game.British_Command_Points - kRaidCost < 0) {
        game.Raid_Planning_Complete = true;
        game.Answer_Buttons = core::kButtonsOK;
        game.Answer_Text = "You do not have enough command points!";
        game.Answer_Title = core::kTitleCommandMessage;
        game.Answer_Style = 0;
        core::Show_Question_Box(game, 0);
        return Create_Result::No_Points;
    }
    const int slot = Free_Raid_Slot(game);
    Create_Result result = Create_Result::No_Slot;
    if (slot == 0) {
        game.Current_Mission = 0;
    } else {
        game.Current_Mission = core::narrow<int16_t>(slot);
        core::Zero_Raid(game, slot);
        game.Missions[slot].Name = std::string(1, Raid_Letter(game, slot));
        game.Missions[slot].Activity = core::kActivityOrdered;
        campaign::Adjust_CommandPoints(game, core::kBritish, kRaidCost);
        game.Raid_Planning_Complete = false;
        result = Create_Result::Created;
    }
    Show_Cities(game, 0);
    stop_edge_scrolling(game);
    return result;
}

void Cancel_Raid(core::Game& game, int slot) {
    if (!Raid_Slot_In_Use(game, slot)) return;
    stop_edge_scrolling(game);
    drop_raid(game, slot);
    game.Plane_Type_Filter = 0;
}

int Mission_Type_Of_Index(int list_index) {
    switch (list_index) {
        case 0:
            return core::kMissionMainForce;
        case 1:
            return core::kMissionSpoof;
        case 2:
            return core::kMissionIntruder;
        case 3:
            return core::kMissionNightfighter;
        default:
            return 0;
    }
}

int Target_Kind_Of(int mission_type) {
    return mission_type == core::kMissionIntruder || mission_type == core::kMissionNightfighter
               ? core::kKindAirfield
               : core::kKindCity;
}

std::string Planner_Target_Word(const core::GameState& state, int location) {
    const int slot = state.Current_Mission;
    if (!Raid_Slot_In_Use(state, slot)) return "Create a Raid first";
    const int type = state.Missions[slot].Mission_Type;
    if (type == 0) return "Choose the mission type first";
    if (!core::kLocations.contains(location)) return {};
    const int wanted = Target_Kind_Of(type);
    if (state.Targets[location].Kind == wanted) return {};
    return wanted == core::kKindCity ? "This raid needs a city" : "This raid needs an airfield";
}

void Set_Mission_Type(core::Game& game, int slot, int mission_type) {
    if (!core::kBritishRaids.contains(slot)) return;
    core::Mission& m = game.Missions[slot];
    m.Mission_Type = core::narrow<int16_t>(mission_type);
    send_in_network_game(game, core::Mission_Type_Message(slot, mission_type, m.Name));
    const bool airfields = Target_Kind_Of(mission_type) == core::kKindAirfield;
    Show_Airfield_Markers(game, airfields);
    Show_City_Markers(game, !airfields);
    Show_Cities(game, airfields ? 0 : 1);
    game.Pending_Action = kPickTargetAction;
    game.Game_State = core::kStateRaidPlanner;
    game.views().main_window().set_map_move_timer(1, true);
}

std::vector<core::List_Row> Locations_Of_Kind(const core::GameState& state, int kind) {
    std::vector<core::List_Row> rows;
    for (int location : core::kLocations) {
        const core::Target& t = state.Targets[location];
        if (t.Kind == kind) rows.push_back({t.Name.trimmed(), location});
    }
    return rows;
}

std::vector<core::List_Row> Locations_With_Industry(const core::GameState& state, int industry) {
    std::vector<core::List_Row> rows;
    for (int location : core::kLocations) {
        const core::Target& t = state.Targets[location];
        for (int i : core::kIndustrySlots) {
            if (t.Industries[i].Industry_Type == industry) {
                rows.push_back({t.Name.trimmed(), location});
                break;
            }
        }
    }
    return rows;
}

const std::vector<std::string>& Industry_Names() {
    static const std::vector<std::string> kNames(core::kIndustryNames.begin() + 1,
                                                 core::kIndustryNames.end());
    return kNames;
}

void Choose_Target(core::Game& game, int slot, int target) {
    if (!core::kBritishRaids.contains(slot) || !core::kLocations.contains(target)) {
        game.Pending_Action = 0;
        return;
    }
    send_in_network_game(game, core::Mission_Target_Message(slot, target));
    game.Target_Index = core::narrow<int16_t>(target);
    core::Reset_Mission(game, slot);
    simulation::Plot_Initial_Route(game, slot, target);
    map::Calc_Raid_Distance(game, slot);
    // The developer's setting flies the player's raid on the computer's route for its target.
    if (game.Test_Level == 0 && game.Player_Side == core::kBritish) {
        map::AI_Route_Planning(game, slot, target);
    }
    Center_Object(game, game.Targets[target].X, game.Targets[target].Y);
    core::Mission& m = game.Missions[slot];
    m.Takeoff_Pulse = core::narrow<int16_t>(game.Sunset_Pulse + 1);
    Takeoff_Earlier(game, slot);
}

void Takeoff_Earlier(core::Game& game, int slot) {
    if (!core::kBritishRaids.contains(slot)) return;
    core::Mission& m = game.Missions[slot];
    if (m.Takeoff_Pulse <= 1) {
        core::Play_SFX(game, kRefusedStepSound);
    } else if (m.Takeoff_Pulse - 1 < game.Sunset_Pulse) {
        core::Play_SFX(game, kRefusedStepSound);
        return;
    } else {
        m.Takeoff_Pulse = core::narrow<int16_t>(m.Takeoff_Pulse - 1);
    }
    take_step(game, slot);
}

void Takeoff_Later(core::Game& game, int slot) {
    if (!core::kBritishRaids.contains(slot)) return;
    core::Mission& m = game.Missions[slot];
    if (m.Takeoff_Pulse + m.Fuel >= kLastLandingPulse) {
        core::Play_SFX(game, kRefusedStepSound);
    } else {
        m.Takeoff_Pulse = core::narrow<int16_t>(m.Takeoff_Pulse + 1);
    }
    take_step(game, slot);
}

bool Squadron_Eligible(const core::Game& game, int unit, int slot) {
    if (!core::kUnits.contains(unit) || !core::kBritishRaids.contains(slot)) return false;
    if (!core::Unit_Available(game, unit, game.Player_Side)) return false;
    const core::Unit& u = game.Units[unit];
    if (u.Assigned_Mission != 0 || u.Status != core::kStatusAlert) return false;
    const core::Mission& m = game.Missions[slot];
    if (squadron_range(game, unit) < m.Fuel) return false;
    return unit_fits_mission_type(game, unit, m.Mission_Type);
}

std::string No_Squadrons_Word(const core::Game& game, int slot) {
    if (!core::kBritishRaids.contains(slot)) return {};
    const core::Mission& m = game.Missions[slot];
    std::string head;
    switch (m.Mission_Type) {
        case core::kMissionSpoof:
            head = "Spoof raids take Mosquito bombers only.";
            break;
        case core::kMissionIntruder:
            head = "Intruder raids take Mosquito bombers only.";
            break;
        case core::kMissionNightfighter:
            head = "Nightfighter raids take night fighters only.";
            break;
        case core::kMissionMainForce:
            break;
        default:
            return {};
    }
    int own = 0, fitting = 0, elsewhere = 0, resting = 0, short_range = 0;
    std::string holders;
    for (int unit : core::kUnits) {
        if (!core::Unit_Available(game, unit, game.Player_Side)) continue;
        if (!unit_fits_mission_type(game, unit, m.Mission_Type)) continue;
        const core::Unit& u = game.Units[unit];
        if (u.Assigned_Mission == slot) {
            ++own;
            continue;
        }
        ++fitting;
        if (core::kBritishRaids.contains(u.Assigned_Mission)) {
            ++elsewhere;
            const std::string letter = core::Trim(game.Missions[u.Assigned_Mission].Name);
            if (!letter.empty() && holders.find(letter) == std::string::npos) {
                holders += (holders.empty() ? "" : ", ") + letter;
            }
        } else if (u.Status != core::kStatusAlert) {
            ++resting;
        } else if (squadron_range(game, unit) < m.Fuel) {
            ++short_range;
        }
    }
    std::string why;
    const auto add = [&why](const std::string& part) { why += (why.empty() ? "" : " ") + part; };
    const bool one_raid = holders.find(',') == std::string::npos;
    // The letter keeps to its word when the line wraps.
    const std::string raids = (one_raid ? "Raid\xA0" : "Raids\xA0") + holders;
    if (fitting == 0) {
        add(own > 0 ? "All are in this raid." : "None is in service.");
    } else if (elsewhere == fitting && !holders.empty()) {
        add("All are in " + raids + ".");
    } else {
        if (elsewhere > 0 && !holders.empty())
            add(raids + (one_raid ? " holds " : " hold ") + std::to_string(elsewhere) + ".");
        if (resting > 0) add(std::to_string(resting) + " not on Alert.");
        if (short_range > 0) {
            add(std::to_string(short_range) + (short_range == 1 ? " lacks" : " lack") +
                " the range.");
        }
    }
    if (why.empty()) return {};
    return head.empty() ? why : head + " " + why;
}

core::Squadron_Lists Get_Available_Units(core::Game& game, int slot) {
    core::Squadron_Lists lists;
    if (!core::kMissionSlots.contains(slot)) {
        if (game.Test_Level < 1) {
            game.program_log().write_line("!!!!! Error: Mission = 0 !!!! ");
        }
        return lists;
    }
    core::Mission& m = game.Missions[slot];
    m.Aircraft = 0;
    m.Unit_Count = 0;
    for (int unit : core::kUnits) {
        core::Unit& u = game.Units[unit];
        if (Squadron_Eligible(game, unit, slot))
            lists.available.push_back({u.Name.trimmed(), unit});
        if (u.Assigned_Mission != slot || u.In_Use <= 0) continue;
        if (squadron_range(game, unit) < m.Fuel) {
            // Out of range now: the other computer takes it off too.
            send_in_network_game(game, core::Unit_Removed_Message(slot, unit));
            u.Assigned_Mission = 0;
            u.Status = core::kStatusAlert;
            continue;
        }
        lists.assigned.push_back({u.Name.trimmed(), unit});
        m.Aircraft = core::narrow<int16_t>(m.Aircraft + u.AC_Ready[1]);
        m.Unit_Count = core::narrow<int16_t>(m.Unit_Count + 1);
    }
    if (lists.available.empty()) lists.why_none = No_Squadrons_Word(game, slot);
    lists.lblACTotal = "Number of Planes: " + core::Str(m.Aircraft);
    lists.lblBombT = "Bombing Tonnage: " + core::Str(simulation::Raid_Bomb_Load(game, slot, 1));
    game.views().main_window().show_squadron_lists(lists);
    return lists;
}

bool Assign_Squadron(core::Game& game, int slot, int unit) {
    const bool eligible = Squadron_Eligible(game, unit, slot);
    if (eligible) {
        send_in_network_game(game, core::Unit_Assigned_Message(slot, unit));
        Link_Squadron(game, slot, unit);
        map::Calc_Raid_Distance(game, slot);
    }
    game.Pending_Action = 0;
    return eligible;
}

bool Remove_Squadron(core::Game& game, int slot, int unit) {
    const bool belongs = core::kBritishRaids.contains(slot) && core::kUnits.contains(unit) &&
                         game.Units[unit].Assigned_Mission == slot;
    if (belongs) {
        send_in_network_game(game, core::Unit_Removed_Message(slot, unit));
        core::Unit& u = game.Units[unit];
        core::Mission& m = game.Missions[slot];
        u.Assigned_Mission = 0;
        u.Status = core::kStatusAlert;
        m.Aircraft = core::narrow<int16_t>(campaign::Raid_Aircraft_Without(m, u));
        m.Unit_Count = core::narrow<int16_t>(m.Unit_Count - 1);
        map::Calc_Raid_Distance(game, slot);
    }
    game.Pending_Action = 0;
    return belongs;
}

void Assign_All(core::Game& game, int slot) {
    if (!core::kBritishRaids.contains(slot)) return;
    for (int unit : core::kUnits) {
        if (!Squadron_Eligible(game, unit, slot)) continue;
        Link_Squadron(game, slot, unit);
        send_in_network_game(game, core::Unit_Assigned_Message(slot, unit, true));
    }
    map::Calc_Raid_Distance(game, slot);
}

void Remove_All(core::Game& game, int slot) {
    if (!core::kBritishRaids.contains(slot)) return;
    for (int unit : core::kUnits) {
        core::Unit& u = game.Units[unit];
        if (u.Assigned_Mission != slot) continue;
        send_in_network_game(game, core::Unit_Removed_Message(slot, unit));
        u.Assigned_Mission = 0;
        u.Status = core::kStatusAlert;
    }
    game.Missions[slot].Aircraft = 0;
    game.Missions[slot].Unit_Count = 0;
    map::Calc_Raid_Distance(game, slot);
}

void Set_Route_Point(core::Game& game, int slot, int code, float x, float y) {
    const bool valid = core::kMissionSlots.contains(slot) && kWaypointCodes.contains(code) &&
                       std::isfinite(x) && std::isfinite(y);
    if (valid && game.Game_State == core::kStateRaidPlanner) {
        core::Mission& m = game.Missions[slot];
        float* const points[][2] = {
            {&m.Waypoint1_X, &m.Waypoint1_Y}, {&m.Waypoint2_X, &m.Waypoint2_Y},
            {&m.Waypoint3_X, &m.Waypoint3_Y}, {&m.Waypoint4_X, &m.Waypoint4_Y},
            {&m.Waypoint5_X, &m.Waypoint5_Y}, {&m.Waypoint6_X, &m.Waypoint6_Y},
        };
        const auto waypoint = static_cast<std::size_t>(code - kWaypointCodes.first);
        // The point travels in whole map units, so both computers hold it whole.
        *points[waypoint][0] = static_cast<float>(core::CInt(x));
        *points[waypoint][1] = static_cast<float>(core::CInt(y));
        send_in_network_game(game, core::Route_Point_Message(slot, code, x, y));
        map::Calc_Raid_Distance(game, slot);
    }
    game.Pending_Action = 0;
}

std::string Route_Point_Tooltip(core::Game& game, int point) {
    if (!core::kMissionSlots.contains(game.Current_Mission)) return {};
    const float pulse = simulation::Route_Distance(game, game.Current_Mission, point);
    return simulation::Pulse_To_Time(static_cast<int>(pulse)) + " Hrs";
}

std::vector<int> Incomplete_Raids(const core::GameState& state) {
    std::vector<int> slots;
    for (int slot : core::kBritishRaids) {
        const core::Mission& m = state.Missions[slot];
        if (m.Activity > 0 && m.Aircraft == 0) slots.push_back(slot);
    }
    return slots;
}

void Cancel_Incomplete_Raids(core::Game& game) {
    for (int slot : Incomplete_Raids(game)) drop_raid(game, slot);
}

void Start_Planning(core::Game& game) {
    game.Previous_Mission = 0;
    game.Current_Mission = 0;
    game.Raid_Planning_Complete = true;
    game.Plane_Type_Filter = 0;
}

void End_MissionPlanning(core::Game& game) {
    game.Pending_Action = 0;
    game.Game_State = core::kStatePlanning;
    if (core::kMissionSlots.contains(game.Current_Mission)) {
        Draw_Raid_Route(game, game.Current_Mission, kRouteRemove);
    }
    Show_Airfield_Markers(game, false);
    Show_City_Markers(game, false);
    Show_Cities(game, 0);
    stop_edge_scrolling(game);
    // Back on the planning map: its labels, and the raid planned last.
    Show_Layout_Labels(game);
    Show_Planned_Raid(game);
}

}  // namespace map
