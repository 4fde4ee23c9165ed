#include "panels/logic/fighter_orders.h"

#include "core/game.h"
#include "core/game_messages.h"
#include "core/numbers.h"
#include "core/record_reset.h"
#include "core/send_message.h"
#include "core/sound_effects.h"
#include "core/text.h"
#include "core/utilities.h"
#include "core/views.h"
#include "map/logic/cursors.h"
#include "map/logic/map_display.h"
#include "map/logic/mission_icons.h"
#include "map/logic/raid_display.h"
#include "panels/logic/unit_and_raid_panels.h"
#include "simulation/movement.h"

namespace panels {

namespace {

int ready_aircraft(const core::Unit& unit) {
    int sum = 0;
    for (int group : core::kGroups) sum += unit.AC_Ready[group];
    return sum;
}

bool has_airfield(const core::Game& game, int unit) {
    return core::kLocations.contains(game.Units[unit].Airfield);
}

// A Gruppe with a field to take off from that may fly tonight.
bool may_take_off(const core::Game& game, int unit) {
    return has_airfield(game, unit) && Gruppe_May_Fly(game, unit);
}

// A refused order is heard only by a player, never by the computer giving it.
void refuse_order(core::Game& game) {
    if (game.AI_Side != core::kGerman && game.AI_Side != core::kBothSides) {
        core::Play_SFX(game, kRefusedOrderSound);
    }
}

// The unit panel showing the player's own Gruppe shows its new order at once; only the panel is
// redrawn (no fuel check, map view or raid panel of Get_Unit), and the computer's orders show
// nothing.
void show_ordered_gruppe(core::Game& game, int unit) {
    if (game.AI_Side == core::kGerman || game.AI_Side == core::kBothSides) return;
    if (unit == game.Current_Unit) Refresh_Unit_Panel(game);
}

// The sortie stops chasing the selected raid, whose panel the German player sees refreshed.
void release_selected_raid(core::Game& game, int unit) {
    core::Mission& m = game.Missions[unit];
    const int chased = m.Target_Mission;
    if (chased <= 0 || chased != game.Current_Mission) return;
    m.Target_Mission = 0;
    if (game.Player_Side != core::kBritish) map::Get_Raid(game, chased);
}

}  // namespace

bool Gruppe_May_Fly(const core::Game& game, int unit) {
    if (!core::kGermanUnits.contains(unit) || !core::Unit_Available(game, unit, core::kGerman)) {
        return false;
    }
    const int status = game.Units[unit].Status;
    return status != core::kStatusTraining && status != core::kStatusRest &&
           status != core::kStatusRecovery;
}

void Move_To_Point(core::Mission& sortie) {
    sortie.Target_Mission = 0;
    if (sortie.Mission_Type == core::kMissionWildeSau) return;
    sortie.Activity = core::kActivityFlying;
    sortie.Order = core::kOrderPatrol;
}

core::Mission& Launch_Sortie(core::Game& game, int unit, float x, float y, int raid, int order) {
    core::Zero_Raid(game, unit);
    core::Mission& m = game.Missions[unit];
    core::Unit& u = game.Units[unit];
    const core::Target& airfield = game.Targets[u.Airfield];
    // The sortie flies the kind its Gruppe's aircraft make it, as the German player's unit panel
    // shows it, so that both computers build it alike.
    const bool single_engine = core::Has_SingleEngine(game, unit);
    m.Activity = core::kActivityOrdered;
    m.X = airfield.X;
    m.Y = airfield.Y;
    m.Side = core::kGerman;
    m.Takeoff_Pulse = core::narrow<int16_t>(game.Current_Pulse + 1);
    m.Aircraft = core::narrow<int16_t>(ready_aircraft(u));
    m.Speed = simulation::kFighterSpeed;
    m.Gruppe = core::narrow<int16_t>(unit);
    m.Name = u.Name.trimmed();
    m.Mission_Type = static_cast<int16_t>(single_engine ? core::kMissionWildeSau
                                                        : core::kMissionGermanNightfighter);
    m.Dest_X = x;
    m.Dest_Y = y;
    m.Target_Mission = core::narrow<int16_t>(raid);
    m.Order = core::narrow<int16_t>(order);
    m.Fuel = single_engine ? game.Aircraft_Types[u.AC_Type[core::kGroups.first]].Max_Range
                           : core::narrow<int16_t>(core::CInt(core::Unit_Range(game, unit)));
    u.Assigned_Mission = core::narrow<int16_t>(unit);
    u.Total_Sorties = core::narrow<int16_t>(u.Total_Sorties + m.Aircraft);
    u.Status = core::kStatusCommitted;
    if (single_engine) {
        game.views().main_window().set_mission_bitmaps(unit, kSingleEngineIconFull,
                                                       kSingleEngineIconHalf);
    } else {
        game.views().main_window().set_mission_bitmaps(unit, kPatrolIconFull, kPatrolIconHalf);
    }
    map::Refresh_Airfield_Icons(game);
    return m;
}

void Order_Fighter_Mission(core::Game& game, int unit, int /*other*/, float x, float y, int code) {
    if (!core::kGermanUnits.contains(unit)) return;
    const bool point_order = code == kOrderCodePatrol || code == kOrderCodeSingleEngine;
    core::Mission& m = game.Missions[unit];
    const bool airborne =
        m.Activity >= core::kActivityOrdered && m.Activity < core::kActivityFlyingHome;
    if (point_order && !airborne && !may_take_off(game, unit)) {
        refuse_order(game);
        return;
    }

    if (point_order) release_selected_raid(game, unit);
    if (point_order && airborne) {
        // A sortie sent to a point chases no raid; a night-fighter sortie patrols there, a Wilde
        // Sau sortie goes on as it was (Move_To_Point, which the other computer runs too).
        Move_To_Point(m);
        m.Dest_X = x;
        m.Dest_Y = y;
        m.Speed = simulation::kFighterSpeed;
        core::Send_Message(game, core::kKindMessage, core::Fighter_Move_Message(unit, x, y));
    } else if (point_order) {
        core::Send_Message(game, core::kKindMessage,
                           core::Fighter_Sortie_Message(unit, x, y, 0, core::kOrderPatrol));
        Launch_Sortie(game, unit, x, y, 0, core::kOrderPatrol);
    }

    // The player's own Gruppe comes up in the unit panel; the computer's orders show nothing.
    if (game.Units[unit].Side == game.Player_Side) Get_Unit(game, unit, 1);
    if (game.AI_Side != core::kGerman) {
        core::Play_SFX(game, core::Has_SingleEngine(game, unit) ? core::kSingleEngineSound
                                                                : core::kTwinEngineSound);
    }
}

void Commit_Interceptors(core::Game& game, int unit, int raid) {
    game.Pending_Action = 0;
    map::Load_Cursor(game, core::kNormalCursor);
    if (!core::kGermanUnits.contains(unit) || !core::kBritishRaids.contains(raid)) return;
    if (!may_take_off(game, unit)) {
        refuse_order(game);
        return;
    }
    release_selected_raid(game, unit);
    const core::Mission& target = game.Missions[raid];
    core::Send_Message(
        game, core::kKindMessage,
        core::Fighter_Sortie_Message(unit, target.X, target.Y, raid, core::kOrderIntercept));
    Launch_Sortie(game, unit, target.X, target.Y, raid, core::kOrderIntercept);
    show_ordered_gruppe(game, unit);
}

Intercept_Result Order_Gruppe_Intercept(core::Game& game, int unit, int raid) {
    if (!core::kGermanSorties.contains(unit) || !core::kBritishRaids.contains(raid)) {
        return Intercept_Result::No_Order;
    }
    core::Mission& sortie = game.Missions[unit];
    const core::Mission& target = game.Missions[raid];
    if (sortie.Activity == core::kActivityFree) {
        Commit_Interceptors(game, unit, raid);
        return Intercept_Result::Launched;
    }
    if (sortie.Activity >= core::kActivityFlyingHome || target.Side != core::kBritish) {
        return Intercept_Result::No_Order;
    }
    sortie.Activity = core::kActivityIntercepting;
    sortie.Target_Mission = core::narrow<int16_t>(raid);
    sortie.Dest_X = target.X;
    sortie.Dest_Y = target.Y;
    sortie.Order = core::kOrderIntercept;
    game.Units[unit].Status = core::kStatusCommitted;
    map::Load_Cursor(game, map::kCursorNormal);
    game.Pending_Action = 0;
    core::Send_Message(game, core::kKindMessage, core::Intercept_Order_Message(unit, raid));
    show_ordered_gruppe(game, unit);
    return Intercept_Result::Retasked;
}

}  // namespace panels
