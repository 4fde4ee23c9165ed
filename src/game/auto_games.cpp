#include "game/auto_games.h"

#include "core/event_loop.h"
#include "core/game.h"
#include "core/night_timers.h"
#include "core/records.h"
#include "core/sound_effects.h"
#include "core/views.h"
#include "core/wait.h"
#include "game/new_game_setup.h"
#include "game/night_start.h"
#include "map/logic/map_display.h"

namespace game {

namespace {

// The beep that marks the start of another automatic game.
constexpr int kAutoGameBeepHz = 1000;
constexpr int kAutoGameBeepMs = 100;

// The pause before the new game's first night is armed.
constexpr int kNewGameWaitMs = 5000;

}  // namespace

void tmrNewGame_Timer(core::Game& game) {
    if (core::EventLoop* loop = game.event_loop()) loop->beep(kAutoGameBeepHz, kAutoGameBeepMs);
    core::Set_Timer(game, core::NightTimer::NewGame, false);
    core::Stop_Buffer(game, core::kAmbienceBuffer);
    core::Set_Timer(game, core::NightTimer::Game, false);
    core::Set_Timer(game, core::NightTimer::GameSpeed, false);

    game.Game_Running = false;
    map::Load_Cursor(game, core::kDefaultCursor);
    game.Game_State = core::kStatePlanning;

    game::Initialize_Game_Data(game);
    game::Start_New_Game(game);
    if (!core::Wait_Milliseconds(game, kNewGameWaitMs)) return;

    game.Game_Mode = core::kModeComputer;
    game.AI_Side = core::kBothSides;
    core::Set_Timer(game, core::NightTimer::Test, true);
}

void tmrTest_Timer(core::Game& game) {
    core::Set_Timer(game, core::NightTimer::Test, false);
    // The night starts by itself only while the computer plans both sides.
    if (game.AI_Side != core::kBothSides) return;
    game::Start_Execution(game);
}

}  // namespace game
