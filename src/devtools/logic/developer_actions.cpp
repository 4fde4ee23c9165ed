#include "devtools/logic/developer_actions.h"

#include "core/analysis.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/menu_faces.h"
#include "core/night_timers.h"
#include "core/numbers.h"
#include "core/send_message.h"
#include "core/sound_effects.h"
#include "core/views.h"
#include "map/logic/cursors.h"
#include "map/logic/map_display.h"
#include "map/orders/map_orders.h"
#include "panels/logic/main_window_model.h"

namespace devtools {

namespace {

constexpr int kSlowSpeed = 1000, kDeveloperFastSpeed = 200, kFastestSpeed = 100;
constexpr int kActionsMostAutomaticGames = 6;

void refuse_developer_action(core::Game& game) {
    core::Play_SFX(game, kRefusedSound);
}

}  // namespace

Pulse_Length_Step Next_Pulse_Length(int game_speed) {
    switch (game_speed) {
        case kFastestSpeed:
            return {true, kSlowSpeed, "1 sec", false, true};
        case kSlowSpeed:
            return {true, kDeveloperFastSpeed, ".2 sec", true, false};
        case kDeveloperFastSpeed:
            return {true, kFastestSpeed, ".1 sec", true, false};
        default:
            return {false, game_speed, {}, false, false};
    }
}

void Pulse_Length_Click(core::Game& game) {
    const Pulse_Length_Step step = Next_Pulse_Length(game.Game_Speed);
    if (!step.in_cycle) {
        core::Send_Message(game, core::kKindMessage, core::Speed_Change_Message(game.Game_Speed));
        return;
    }
    core::MainWindowView& window = game.views().main_window();
    game.Game_Speed = core::narrow<int16_t>(step.game_speed);
    window.set_pulse_length_caption(step.caption);
    core::Set_Timer(game, core::NightTimer::GameSpeed, step.blink);
    if (step.normal_face)
        window.set_menu_face(kSpeedMenuButton, core::menu_faces::kSpeedNormalFace);
    window.set_game_timer_interval(step.game_speed);
}

std::vector<std::string> Airfield_Conflict_Lines(const core::GameState& state) {
    std::vector<std::string> lines;
    const auto based_german = [&state](int u) {
        const core::Unit& unit = state.Units[u];
        return unit.Side == core::kGerman && unit.In_Use > 0 && unit.Airfield > 0;
    };
    for (int i : core::kGermanUnits) {
        if (!based_german(i)) continue;
        for (int j : core::kGermanUnits) {
            if (j == i || !based_german(j)) continue;
            if (state.Units[i].Airfield == state.Units[j].Airfield) {
                lines.push_back("Airfield Conflict: " + core::Str(i) + "/" + core::Str(j));
            }
        }
    }
    return lines;
}

void Change_Side(core::Game& game, int side) {
    if (side != core::kBritish && side != core::kGerman) {
        refuse_developer_action(game);
        return;
    }
    if (game.Test_Level < 1) {
        for (const std::string& line : Airfield_Conflict_Lines(game.state())) {
            game.program_log().write_line(line);
        }
    }
    game.Player_Side = core::narrow<int16_t>(side);
    panels::Select_Side(game);
}

void Planning_Layout(core::Game& game) {
    game.views().main_window().lay_out_for_phase();
    core::Game_Analysis(game, 0);
}

void Computer_Plays_No_Side(core::Game& game) {
    game.AI_Side = 0;
    // No night starts by itself once the computer is off, nor another automatic campaign.
    core::Set_Timer(game, core::NightTimer::Test, false);
    core::Set_Timer(game, core::NightTimer::NewGame, false);
}

void Computer_Plays_Both_Sides(core::Game& game) {
    game.AI_Side = core::kBothSides;
}

void Choose_Automatic_Games(core::Game& game, int games) {
    if (games < 0 || games > kActionsMostAutomaticGames) {
        refuse_developer_action(game);
        return;
    }
    game.AI_Side = core::kBothSides;
    game.Auto_Games_Limit = core::narrow<int16_t>(games);
}

void Start_Target_Editing(core::Game& game) {
    game.Pending_Action = map::kModeNewLocation;
}

void Start_Moving_Locations(core::Game& game) {
    game.Pending_Action = map::kModeMoveLocation;
}

void Start_Placing_Unit(core::Game& game) {
    game.Pending_Action = map::kModePickAirfield;
    map::Load_Cursor(game, map::kCursorPickAirfield);
}

void Start_Magic_Move(core::Game& game) {
    game.Pending_Action = map::kModeMagicMove;
}

void End_Map_Mode(core::Game& game) {
    game.Pending_Action = map::kModeNone;
}

bool Pulse_On_Demand_Allowed(const core::GameState& state) {
    return state.Game_State != core::kStatePulse && !state.Weekly_Turn_Running;
}

bool Week_On_Demand_Allowed(const core::GameState& state) {
    return Pulse_On_Demand_Allowed(state);
}

void Play_Logger(core::Game& game) {
    End_Map_Mode(game);
}

}  // namespace devtools
