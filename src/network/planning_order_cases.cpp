// The orders the other player gives, repeated here: flak, units and their airfields and aircraft,
// the British raids as they are planned, the German sorties and their orders, the directive and
// the research results. Each case checks the records it names first, then writes what the order
// wrote on the other computer and shows it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "campaign/command_points.h"
#include "campaign/units.h"
#include "core/game.h"
#include "core/names.h"
#include "core/record_reset.h"
#include "core/records.h"
#include "core/state/campaign.h"
#include "core/utilities.h"
#include "game/night_start.h"
#include "map/logic/map_display.h"
#include "map/logic/mission_icons.h"
#include "map/logic/raid_display.h"
#include "map/orders/raid_selection.h"
#include "network/case_support.h"
#include "opponent/ai_reinforcements.h"
#include "opponent/ai_upgrades.h"
#include "panels/logic/fighter_orders.h"
#include "panels/logic/replacement_aircraft.h"
#include "panels/logic/replacement_orders.h"
#include "simulation/movement.h"
#include "simulation/routes.h"

namespace network {

namespace {

using Type = core::MessageType;

// The activity of a sortie returning to base.
constexpr int kActivityReturning = 17;

std::string order_number(int value) {
    return std::to_string(value);
}

bool refuse_unit(core::Game& game, const ParsedMessage& m, int unit) {
    return Refuse(game, m, "unit " + order_number(unit) + " is not in use");
}

// A British raid slot 31..45.
bool check_raid(core::Game& game, const ParsedMessage& m, int slot) {
    if (core::kBritishRaids.contains(slot)) return true;
    return Refuse(game, m, "mission " + order_number(slot) + " is no British raid (31..45)");
}

// A German sortie 1..30 flown by the unit of its own number, a unit in use.
bool check_sortie(core::Game& game, const ParsedMessage& m, int slot) {
    if (!core::kGermanUnits.contains(slot)) {
        return Refuse(game, m, "mission " + order_number(slot) + " is no German sortie (1..30)");
    }
    if (!Unit_In_Use(game.state(), slot)) return refuse_unit(game, m, slot);
    return true;
}

// The raid panel shows the raid a sortie was chasing: the sortie lets go of it and, for a German
// player, the panel shows the raid again.
void let_go_of_shown_raid(core::Game& game, core::Mission& sortie) {
    const int shown = game.Current_Mission;
    if (sortie.Target_Mission == 0 || sortie.Target_Mission != shown) return;
    sortie.Target_Mission = 0;
    if (game.Player_Side != core::kBritish) map::Get_Raid(game, shown);
}

// -- flak and units

bool flak_added(core::Game& game, const ParsedMessage& m) {
    const int city = m.number(2);
    if (!Location_Is(game.state(), city, core::kKindCity)) {
        return Refuse(game, m, "location " + order_number(city) + " is no city");
    }
    core::Target& target = game.Targets[city];
    if (game.Flak_Reserves < 1) return Refuse(game, m, "no flak in reserve");
    if (!Fits_16(target.Flak_Max + 1)) return Refuse(game, m, "the city holds all the flak it can");
    target.Flak_Strength = static_cast<int16_t>(target.Flak_Strength + 1);
    target.Flak_Max = static_cast<int16_t>(target.Flak_Max + 1);
    game.Flak_Reserves = static_cast<int16_t>(game.Flak_Reserves - 1);
    return true;
}

bool flak_removed(core::Game& game, const ParsedMessage& m) {
    const int city = m.number(2);
    if (!Location_Is(game.state(), city, core::kKindCity)) {
        return Refuse(game, m, "location " + order_number(city) + " is no city");
    }
    core::Target& target = game.Targets[city];
    if (target.Flak_Strength < 1) return Refuse(game, m, "the city has no flak to remove");
    if (!Fits_16(game.Flak_In_Transit + 1)) return Refuse(game, m, "too much flak in transit");
    target.Flak_Strength = static_cast<int16_t>(target.Flak_Strength - 1);
    game.Flak_In_Transit = static_cast<int16_t>(game.Flak_In_Transit + 1);
    return true;
}

bool unit_refit(core::Game& game, const ParsedMessage& m) {
    const int unit = m.number(2);
    if (!Unit_In_Use(game.state(), unit)) return refuse_unit(game, m, unit);
    campaign::Refit_Unit(game, unit);
    return true;
}

// The sender's Change_Alert took the unit off its raid whatever the new status (Leave_Raid): the
// same here, the raid cleared when its last squadron left; the two points that gave back to the
// British side arrive as the sender's Command_Points. A Gruppe only lets go of its sortie slot.
bool unit_status(core::Game& game, const ParsedMessage& m) {
    const int unit = m.number(2);
    const int status = m.number(3);
    if (!Unit_In_Use(game.state(), unit)) return refuse_unit(game, m, unit);
    core::Unit& u = game.Units[unit];
    const int slot = u.Assigned_Mission;
    const bool on_raid = core::kBritishRaids.contains(slot);
    if (on_raid && game.Missions[slot].Unit_Count < 1) {
        return Refuse(game, m, "mission " + order_number(slot) + " does not carry the unit");
    }
    u.Status = static_cast<int16_t>(status);
    if (game.Player_Side == core::kGerman) map::Refresh_Airfield_Icons(game);
    u.Assigned_Mission = 0;
    if (!on_raid) return true;
    core::Mission& mission = game.Missions[slot];
    mission.Aircraft = static_cast<int16_t>(campaign::Raid_Aircraft_Without(mission, u));
    mission.Unit_Count = static_cast<int16_t>(mission.Unit_Count - 1);
    if (mission.Unit_Count < 1) {
        core::Zero_Raid(game, slot);
        map::Draw_Raid_Route(game, slot, map::kRouteRemove);
    }
    return true;
}

bool apply_airfield_assignment(core::Game& game, const ParsedMessage& m) {
    const int sub_code = m.number(2);
    const int unit = m.number(3);
    if (sub_code == 1 || sub_code == 2) {
        if (!Unit_In_Use(game.state(), unit)) return refuse_unit(game, m, unit);
    }
    if (sub_code == 1) {
        const int airfield = m.number(4);
        if (!Location_Is(game.state(), airfield, core::kKindAirfield)) {
            return Refuse(game, m, "location " + order_number(airfield) + " is no airfield");
        }
        const int based = game.Targets[airfield].Based_Unit;
        if (based != 0 && based != unit) {
            return Refuse(
                game, m,
                "airfield " + order_number(airfield) + " holds unit " + order_number(based));
        }
        core::Unit& u = game.Units[unit];
        if (core::kLocations.contains(u.Airfield)) game.Targets[u.Airfield].Based_Unit = 0;
        u.Airfield = static_cast<int16_t>(airfield);
        game.Targets[airfield].Based_Unit = static_cast<int16_t>(unit);
    } else if (sub_code == 2) {
        core::Unit& u = game.Units[unit];
        if (core::kLocations.contains(u.Airfield)) {
            core::Target& airfield = game.Targets[u.Airfield];
            if (airfield.Based_Unit == unit) airfield.Based_Unit = 0;
        }
        u.Airfield = 0;
    }
    map::Refresh_Airfield_Icons(game);
    return true;
}

// The crews a re-equipping that sends `m` leaves `u` with: one aircraft of the replacement order
// (a new type retraining them first), the computer's conversion to a new type, or its delivery of
// aircraft of the group's own type.
std::vector<panels::Crew> crews_after(const core::Unit& u, const ParsedMessage& m) {
    const panels::Crew crew{u.Experience, u.Morale};
    const int new_type = m.number(4);
    std::vector<panels::Crew> crews;
    const auto add = [&crews](const panels::Crew& after) {
        if (std::find(crews.begin(), crews.end(), after) == crews.end()) crews.push_back(after);
    };
    if (m.number(9) == 1) add(panels::Crew_After_Replacement(u.Side, crew, new_type > 0));
    if (new_type > 0) add(opponent::Crew_After_Conversion(u.Side, crew));
    if (new_type == 0 && m.number(8) == 0) add(opponent::Crew_After_Delivery(crew, m.number(9)));
    return crews;
}

std::string crew_text(const panels::Crew& crew) {
    return order_number(crew.experience) + "/" + order_number(crew.morale);
}

bool unit_equipment(core::Game& game, const ParsedMessage& m) {
    const int unit = m.number(2);
    const int group = m.number(3);
    const int new_type = m.number(4);
    const int added = m.number(9);
    if (!Unit_In_Use(game.state(), unit)) return refuse_unit(game, m, unit);
    if (!core::kGroups.contains(group)) {
        return Refuse(game, m, "group " + order_number(group) + " is none of 1..4");
    }
    core::Unit& u = game.Units[unit];
    const int ready_before = new_type > 0 ? 0 : u.AC_Ready[group];
    if (ready_before + added > core::kGroupAircraftLimit) {
        return Refuse(game, m,
                      "group " + order_number(group) + " would hold " +
                          order_number(ready_before + added) + " aircraft, more than " +
                          order_number(core::kGroupAircraftLimit));
    }
    // Experience and morale only as the re-equipping sets them, from the crews the unit has here.
    const panels::Crew sent{m.number(6), m.number(7)};
    const std::vector<panels::Crew> crews = crews_after(u, m);
    if (std::find(crews.begin(), crews.end(), sent) == crews.end()) {
        std::string set;
        for (const panels::Crew& crew : crews) set += (set.empty() ? "" : " or ") + crew_text(crew);
        return Refuse(game, m,
                      "experience and morale " + crew_text(sent) +
                          ", where re-equipping the unit sets " + (set.empty() ? "none" : set));
    }
    if (new_type > 0) {
        panels::Return2_Pool(game, unit, group, m.number(8));
        u.AC_Type[group] = static_cast<int16_t>(new_type);
        u.AC_Ready[group] = 0;
        u.AC_In_Repair[group] = 0;
    }
    u.AC_Ready[group] = static_cast<int16_t>(u.AC_Ready[group] + added);
    u.Experience = static_cast<int16_t>(m.number(6));
    u.Morale = static_cast<int16_t>(m.number(7));
    panels::ID_Replacements(game, m.number(5), -added);
    int total = 0;
    for (int g : core::kGroups) total += u.AC_Ready[g] + u.AC_In_Repair[g];
    u.Total_Aircraft = static_cast<int16_t>(total);
    return true;
}

// The British computer's turn withdraws one squadron at most: no other comes this week.
bool unit_withdrawal(core::Game& game, const ParsedMessage& m) {
    const int unit = m.number(2);
    if (!Unit_In_Use(game.state(), unit)) return refuse_unit(game, m, unit);
    game.Units[unit].Departure_Turn = static_cast<int16_t>(m.number(3));
    game.Withdrawal_Awaited = false;
    return true;
}

// -- British raids

bool mission_type(core::Game& game, const ParsedMessage& m) {
    const int slot = m.number(2);
    const int type = m.number(3);
    if (!check_raid(game, m, slot)) return false;
    if (type < core::kMissionMainForce || type > core::kMissionNightfighter) {
        return Refuse(game, m, "mission type " + order_number(type) + " is no raid's");
    }
    core::Zero_Raid(game, slot);
    game.Missions[slot].Mission_Type = static_cast<int16_t>(type);
    game.Missions[slot].Name = m.text14();
    return true;
}

bool mission_target(core::Game& game, const ParsedMessage& m) {
    const int slot = m.number(2);
    if (!check_raid(game, m, slot)) return false;
    game.Target_Index = static_cast<int16_t>(m.number(3));
    core::Reset_Mission(game, slot);
    simulation::Plot_Initial_Route(game, slot, game.Target_Index);
    map::Calc_Raid_Distance(game, slot);
    return true;
}

bool mission_takeoff(core::Game& game, const ParsedMessage& m) {
    const int slot = m.number(2);
    if (!check_raid(game, m, slot)) return false;
    game.Missions[slot].Takeoff_Pulse = static_cast<int16_t>(m.number(5));
    map::Calc_Raid_Distance(game, slot);
    return true;
}

// Only the British player plans raids, so this arrives on the German player's computer: the
// waypoint moves in the raid's record, and the route-point marker (imgCP) stays where it is, since
// the German player never sees the British waypoints.
bool route_point(core::Game& game, const ParsedMessage& m) {
    const int slot = m.number(5);
    if (!check_raid(game, m, slot)) return false;
    core::Mission& mission = game.Missions[slot];
    float* const points[][2] = {
        {&mission.Waypoint1_X, &mission.Waypoint1_Y}, {&mission.Waypoint2_X, &mission.Waypoint2_Y},
        {&mission.Waypoint3_X, &mission.Waypoint3_Y}, {&mission.Waypoint4_X, &mission.Waypoint4_Y},
        {&mission.Waypoint5_X, &mission.Waypoint5_Y}, {&mission.Waypoint6_X, &mission.Waypoint6_Y},
    };
    // The code is 10..15 by the table: waypoints 1 to 6.
    const auto waypoint = static_cast<std::size_t>(m.number(2) - 10);
    *points[waypoint][0] = static_cast<float>(m.number(3));
    *points[waypoint][1] = static_cast<float>(m.number(4));
    map::Calc_Raid_Distance(game, slot);
    return true;
}

bool unit_assigned(core::Game& game, const ParsedMessage& m) {
    const int slot = m.number(2);
    const int unit = m.number(5);
    if (!check_raid(game, m, slot)) return false;
    if (!Unit_In_Use(game.state(), unit)) return refuse_unit(game, m, unit);
    core::Unit& u = game.Units[unit];
    core::Mission& mission = game.Missions[slot];
    if (u.Assigned_Mission == slot) {
        return Refuse(game, m, "unit " + order_number(unit) + " already flies with the raid");
    }
    if (!Fits_16(mission.Aircraft + u.AC_Ready[1]) || !Fits_16(mission.Unit_Count + 1)) {
        return Refuse(game, m, "the raid cannot carry more aircraft");
    }
    u.Assigned_Mission = static_cast<int16_t>(slot);
    u.Status = core::kStatusCommitted;
    mission.Aircraft = static_cast<int16_t>(mission.Aircraft + u.AC_Ready[1]);
    mission.Unit_Count = static_cast<int16_t>(mission.Unit_Count + 1);
    map::Calc_Raid_Distance(game, slot);
    return true;
}

bool unit_removed(core::Game& game, const ParsedMessage& m) {
    const int slot = m.number(2);
    const int unit = m.number(5);
    if (!check_raid(game, m, slot)) return false;
    if (!Unit_In_Use(game.state(), unit)) return refuse_unit(game, m, unit);
    core::Unit& u = game.Units[unit];
    core::Mission& mission = game.Missions[slot];
    if (u.Assigned_Mission != slot) {
        return Refuse(game, m, "unit " + order_number(unit) + " does not fly with the raid");
    }
    if (mission.Unit_Count < 1) return Refuse(game, m, "the raid counts no squadron");
    // Every sender stands the squadron back on Alert as it leaves the raid.
    u.Assigned_Mission = 0;
    u.Status = core::kStatusAlert;
    mission.Aircraft = static_cast<int16_t>(campaign::Raid_Aircraft_Without(mission, u));
    mission.Unit_Count = static_cast<int16_t>(mission.Unit_Count - 1);
    map::Calc_Raid_Distance(game, slot);
    return true;
}

bool mission_cancelled(core::Game& game, const ParsedMessage& m) {
    const int slot = m.number(2);
    if (!check_raid(game, m, slot)) return false;
    core::Zero_Raid(game, slot);
    map::Draw_Raid_Route(game, slot, map::kRouteRemove);
    return true;
}

// -- directive, events, command points

// The dispatcher has checked the city and the strength against this computer's rules.
bool directive_set(core::Game& game, const ParsedMessage& m) {
    game.Directive_Target = static_cast<int16_t>(m.number(2));
    game.Required_Bombers = static_cast<int16_t>(m.number(3));
    game.Directive_Awaited = false;
    game::Start_Night_Awaiting_Week_Event(game);
    return true;
}

bool intel_coup(core::Game& game, const ParsedMessage&) {
    game.Intel_Coup = 1;
    return true;
}

// The week's event as the British player's computer drew it.
bool apply_week_event(core::Game& game, const ParsedMessage& m) {
    campaign::Take_Week_Event(game, m.number(2));
    game::Start_Night_Awaiting_Week_Event(game);
    return true;
}

// The points the other player's order left to that player's side.
bool command_points(core::Game& game, const ParsedMessage& m) {
    const int side = m.number(2);
    const auto points = static_cast<int16_t>(m.number(3));
    if (side == core::kBritish) {
        game.British_Command_Points = points;
    } else if (side == core::kGerman) {
        game.German_Command_Points = points;
    } else {
        return Refuse(game, m, "side " + order_number(side) + " has no command points");
    }
    return true;
}

bool gruppe_strategy(core::Game& game, const ParsedMessage& m) {
    game.AI_Gruppe_Strategy = static_cast<int16_t>(m.number(2));
    return true;
}

bool research_investment(core::Game& game, const ParsedMessage& m) {
    const int side = m.number(2);
    const auto points = static_cast<int16_t>(m.number(3));
    if (side == core::kBritish) {
        game.British_RD_Investment = points;
    } else if (side == core::kGerman) {
        game.German_RD_Investment = points;
    } else {
        return Refuse(game, m, "side " + order_number(side) + " does no research");
    }
    return true;
}

// Only the German computer keeps the British points the other player spends; anywhere else it is
// understood and changes nothing.
bool british_command_points(core::Game& game, const ParsedMessage& m) {
    if (game.Player_Side == core::kGerman) {
        game.British_Command_Points = static_cast<int16_t>(m.number(2));
    }
    return true;
}

// -- German sorties

// A sortie ordered or in the air, not yet on its way home: the one the night's orders send on.
bool sortie_out(const core::Mission& sortie) {
    return sortie.Activity >= core::kActivityOrdered && sortie.Activity < core::kActivityFlyingHome;
}

// A Gruppe that may take off (panels::Gruppe_May_Fly), and not out already: a sortie in the air
// is sent on (51, 52), never launched afresh.
bool check_may_take_off(core::Game& game, const ParsedMessage& m, int unit) {
    if (!core::Unit_Available(game, unit, core::kGerman)) {
        return Refuse(game, m, "Gruppe " + order_number(unit) + " is not in service this week");
    }
    if (!panels::Gruppe_May_Fly(game, unit)) {
        return Refuse(game, m,
                      "Gruppe " + order_number(unit) + " (" +
                          core::Status_Name(game.Units[unit].Status) + ") may not fly");
    }
    if (sortie_out(game.Missions[unit])) {
        return Refuse(game, m, "the sortie of Gruppe " + order_number(unit) + " is out already");
    }
    return true;
}

// A sortie the night's orders can send on: ordered or in the air and not on its way home.
bool check_sortie_out(core::Game& game, const ParsedMessage& m, int slot) {
    if (sortie_out(game.Missions[slot])) return true;
    return Refuse(
        game, m,
        "the sortie of Gruppe " + order_number(slot) + " is not out, or on its way home already");
}

bool fighter_sortie(core::Game& game, const ParsedMessage& m) {
    const int slot = m.number(2);
    const int unit = m.number(6);
    const int raid = m.number(5);
    if (!check_sortie(game, m, slot)) return false;
    if (unit != slot) {
        return Refuse(game, m,
                      "unit " + order_number(unit) + " does not fly sortie " + order_number(slot));
    }
    if (raid != 0 && !core::kBritishRaids.contains(raid)) {
        return Refuse(game, m, "target raid " + order_number(raid) + " is no British raid");
    }
    if (!Fits_16(game.Current_Pulse + 1)) return Refuse(game, m, "the night is over");
    if (!check_may_take_off(game, m, unit)) return false;
    core::Unit& u = game.Units[unit];
    if (!core::kLocations.contains(u.Airfield)) {
        return Refuse(game, m, "unit " + order_number(unit) + " has no airfield to take off from");
    }
    int aircraft = u.Total_Sorties;
    for (int g : core::kGroups) aircraft += u.AC_Ready[g];
    if (!Fits_16(aircraft)) return Refuse(game, m, "the unit's sorties overflow");
    let_go_of_shown_raid(game, game.Missions[slot]);
    panels::Launch_Sortie(game, unit, static_cast<float>(m.number(3)),
                          static_cast<float>(m.number(4)), raid, m.number(7));
    return true;
}

bool intercept_order(core::Game& game, const ParsedMessage& m) {
    const int slot = m.number(2);
    const int raid = m.number(5);
    if (!check_sortie(game, m, slot)) return false;
    if (!core::kBritishRaids.contains(raid)) {
        return Refuse(game, m, "target raid " + order_number(raid) + " is no British raid");
    }
    if (!check_sortie_out(game, m, slot)) return false;
    core::Mission& sortie = game.Missions[slot];
    const core::Mission& target = game.Missions[raid];
    // The sender turned its sortie to intercept (Order_Gruppe_Intercept).
    sortie.Activity = core::kActivityIntercepting;
    sortie.Target_Mission = static_cast<int16_t>(raid);
    sortie.Dest_X = target.X;
    sortie.Dest_Y = target.Y;
    sortie.Order = core::kOrderIntercept;
    game.Units[slot].Status = core::kStatusCommitted;
    return true;
}

bool fighter_move(core::Game& game, const ParsedMessage& m) {
    const int slot = m.number(2);
    if (!check_sortie(game, m, slot) || !check_sortie_out(game, m, slot)) return false;
    core::Mission& sortie = game.Missions[slot];
    let_go_of_shown_raid(game, sortie);
    // As on the sender: no raid chased, a night-fighter sortie patrolling at the point.
    panels::Move_To_Point(sortie);
    sortie.Dest_X = static_cast<float>(m.number(3));
    sortie.Dest_Y = static_cast<float>(m.number(4));
    sortie.Speed = simulation::kFighterSpeed;
    return true;
}

bool return_to_base(core::Game& game, const ParsedMessage& m) {
    const int slot = m.number(2);
    if (!check_sortie(game, m, slot) || !check_sortie_out(game, m, slot)) return false;
    core::Mission& sortie = game.Missions[slot];
    core::Unit& u = game.Units[slot];
    sortie.Target_Mission = 0;
    // A Gruppe without an airfield heads for where the sortie is.
    if (core::kLocations.contains(u.Airfield)) {
        sortie.Dest_X = game.Targets[u.Airfield].X;
        sortie.Dest_Y = game.Targets[u.Airfield].Y;
    } else {
        sortie.Dest_X = sortie.X;
        sortie.Dest_Y = sortie.Y;
    }
    sortie.Order = core::kOrderReturn;
    sortie.Activity = kActivityReturning;
    u.Status = core::kStatusReturning;
    return true;
}

// -- research

bool research_result(core::Game& game, const ParsedMessage& m) {
    const int category = m.number(2);
    // Another category is understood and changes nothing.
    if (!core::kResearchCategories.contains(category)) return true;
    game.Research_Level[category] = static_cast<int16_t>(m.number(3));
    game.Research_Points[category] = static_cast<int16_t>(m.number(4));
    return true;
}

}  // namespace

MessageCase Planning_Order_Case(core::MessageType type) {
    switch (type) {
        case Type::Flak_Added:
            return flak_added;
        case Type::Flak_Removed:
            return flak_removed;
        case Type::Unit_Refit:
            return unit_refit;
        case Type::Unit_Status:
            return unit_status;
        case Type::Airfield_Assignment:
            return apply_airfield_assignment;
        case Type::Unit_Equipment:
            return unit_equipment;
        case Type::Unit_Withdrawal:
            return unit_withdrawal;
        case Type::Mission_Type:
            return mission_type;
        case Type::Mission_Target:
            return mission_target;
        case Type::Mission_Takeoff:
            return mission_takeoff;
        case Type::Route_Point:
            return route_point;
        case Type::Unit_Assigned:
            return unit_assigned;
        case Type::Unit_Removed:
            return unit_removed;
        case Type::Mission_Cancelled:
            return mission_cancelled;
        case Type::Directive_Set:
            return directive_set;
        case Type::Intel_Coup_Event:
            return intel_coup;
        case Type::British_CP:
            return british_command_points;
        case Type::Command_Points:
            return command_points;
        case Type::Week_Event:
            return apply_week_event;
        case Type::Fighter_Sortie:
            return fighter_sortie;
        case Type::Intercept_Order:
            return intercept_order;
        case Type::Fighter_Move:
            return fighter_move;
        case Type::Return_To_Base:
            return return_to_base;
        case Type::Gruppe_Strategy:
            return gruppe_strategy;
        case Type::Research_Investment:
            return research_investment;
        case Type::Research_Result:
            return research_result;
        default:
            return nullptr;
    }
}

}  // namespace network
