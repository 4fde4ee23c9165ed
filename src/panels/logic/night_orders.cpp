#include "panels/logic/night_orders.h"

#include "core/game.h"
#include "core/game_messages.h"
#include "core/menu_faces.h"
#include "core/night_timers.h"
#include "core/numbers.h"
#include "core/send_message.h"
#include "core/sound_effects.h"
#include "map/logic/cursors.h"
#include "map/logic/map_display.h"
#include "map/logic/raid_display.h"
#include "panels/logic/unit_and_raid_panels.h"

namespace panels {
namespace {

constexpr int kReturnSound = 36;
constexpr int kOrdersNormalSpeed = 1000, kOrdersFastSpeed = 200;

bool sortie_activity_in(const core::GameState& state, int unit, int first, int last) {
    if (!core::kGermanSorties.contains(unit)) return false;
    const int activity = state.Missions[unit].Activity;
    return activity >= first && activity <= last;
}

}  // namespace

bool Can_Order_Gruppe(const core::GameState& state, int unit) {
    return sortie_activity_in(state, unit, core::kActivityFree, core::kActivityFlyingHome - 1);
}

bool Can_Return_Gruppe(const core::GameState& state, int unit) {
    return sortie_activity_in(state, unit, core::kActivityOrdered, core::kActivityFlyingHome - 1);
}

void Order_Intercept_Mode(core::Game& game, int unit) {
    if (!Can_Order_Gruppe(game, unit)) return;
    Get_Unit(game, unit, 1);
    map::Load_Cursor(game, map::kCursorIntercept);
    game.Pending_Action = kModeInterceptRaid;
}

void Order_Patrol_Mode(core::Game& game, int unit) {
    if (!Can_Order_Gruppe(game, unit)) return;
    Get_Unit(game, unit, 1);
    map::Load_Cursor(game, map::kCursorPatrol);
    game.Pending_Action = kModePatrolPoint;
    game.Missions[unit].Order = core::kOrderPatrol;
}

void Return_To_Base(core::Game& game, int unit) {
    if (!Can_Return_Gruppe(game, unit)) return;
    core::Play_SFX(game, kReturnSound);
    core::Mission& m = game.Missions[unit];
    core::Unit& u = game.Units[unit];
    m.Activity = core::kActivityFlyingHome;
    if (core::kLocations.contains(u.Airfield)) {
        m.Dest_X = game.Targets[u.Airfield].X;
        m.Dest_Y = game.Targets[u.Airfield].Y;
    } else {
        m.Dest_X = m.X;
        m.Dest_Y = m.Y;
    }
    m.Target_Mission = 0;
    m.Order = core::kOrderReturn;
    u.Status = core::kStatusReturning;
    core::Send_Message(game, core::kKindMessage, core::Return_To_Base_Message(unit));
    Get_Unit(game, unit, 1);
    if (game.Player_Side != core::kBritish) map::Get_Raid(game, game.Current_Mission);
    core::Play_SFX(game, m.Mission_Type == core::kMissionGermanNightfighter
                             ? core::kTwinEngineSound
                             : core::kSingleEngineSound);
}

void Order_City_Mode(core::Game& game, int unit) {
    if (!Can_Order_Gruppe(game, unit)) return;
    game.Pending_Action = kModeCityOrder;
    map::Load_Cursor(game, map::kCursorIntercept);
}

void Change_Game_Speed(core::Game& game) {
    core::MainWindowView& window = game.views().main_window();
    if (game.Game_Speed == kOrdersFastSpeed) {
        game.Game_Speed = kOrdersNormalSpeed;
        window.set_pulse_length_caption("1 sec");
        core::Set_Timer(game, core::NightTimer::GameSpeed, false);
    } else if (game.Game_Speed == kOrdersNormalSpeed) {
        game.Game_Speed = kOrdersFastSpeed;
        window.set_pulse_length_caption(".2 sec");
        core::Set_Timer(game, core::NightTimer::GameSpeed, true);
    }
    if (game.Game_Mode != core::kModeClient) {
        window.set_game_timer_interval(game.Game_Speed);
    } else if (game.Game_Speed == kOrdersNormalSpeed || game.Game_Speed == kOrdersFastSpeed) {
        // The joining computer runs no game timer of its own, and the game timer is what puts the
        // normal-speed lamp back on the host: its lamp follows its player's own press here, as it
        // follows the host's press when that arrives.
        window.set_menu_face(core::menu_faces::kSpeedButton,
                             game.Game_Speed == kOrdersFastSpeed
                                 ? core::menu_faces::kSpeedFastFace
                                 : core::menu_faces::kSpeedNormalFace);
    }
    core::Send_Message(game, core::kKindMessage, core::Speed_Change_Message(game.Game_Speed));
}

}  // namespace panels
