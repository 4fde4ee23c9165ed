#include "network/leave_game.h"

#include "core/game.h"
#include "core/game_messages.h"
#include "core/night_timers.h"
#include "core/questions.h"
#include "core/send_message.h"
#include "core/sound_effects.h"
#include "game/new_game_setup.h"
#include "map/logic/map_display.h"
#include "network/case_support.h"

namespace network {

namespace {

constexpr int kNormalPointer = 0;
// The notice's place: the question box's top by Get_Form_Top mode 1.
constexpr int kLeaveNoticeTopMode = 1;

}  // namespace

void Leave_Network_Game(core::Game& game, bool tell_peer) {
    if (!Network_Game(game.state())) return;
    core::MainWindowView& window = game.views().main_window();
    // The planner sees the planning state it closes from.
    window.close_raid_planner();
    if (auto& sound = game.sound_effects()) {
        sound->device().stop(sound->buffer(core::kAmbienceBuffer));
    }
    core::Stop_Night_Timers(game);
    core::Set_Timer(game, core::NightTimer::MPStatus, false);
    game.Game_Running = false;
    core::Stop_All_SFX(game);
    map::Load_Cursor(game, kNormalPointer);
    game.Game_State = core::kStatePlanning;
    if (tell_peer) core::Send_Message(game, core::kKindJournalled, core::Leave_Game_Message());

    window.close_network_windows();
    game.views().peer_link().exit_network();
    // No longer a network game: a late loss of the link finds nothing left to end.
    game.Game_Mode = core::kModeNone;

    window.enable_planning_panel(true);
    window.open_setup_menu();
    window.hide();
    game::Initialize_Game_Data(game);
    game::Start_New_Game(game);
}

namespace {

// Tells the player why the game ends here, then leaves it.
void Tell_And_Leave(core::Game& game, const char* text) {
    game.Answer_Text = text;
    game.Answer_Buttons = core::kButtonsOK;
    game.Answer_Title = core::kTitleMultiplayer;
    game.Answer_Style = 1;
    const uint64_t generation = game.game_generation();
    core::Show_Question_Box(game, kLeaveNoticeTopMode);
    // The player's input while the notice was up may have ended this game already.
    if (game.game_generation() != generation) return;
    Leave_Network_Game(game, false);
}

}  // namespace

void Peer_Gone(core::Game& game, bool quit) {
    if (!Network_Game(game.state())) return;
    const bool host = game.Game_Mode == core::kModeHost;
    if (quit) {
        Tell_And_Leave(game, host ? kClientQuit : kHostQuit);
    } else {
        Tell_And_Leave(game, host ? kClientLost : kHostLost);
    }
}

void Peer_Left(core::Game& game) {
    if (!Network_Game(game.state())) return;
    Tell_And_Leave(game, game.Game_Mode == core::kModeHost ? kClientLeft : kHostLeft);
}

}  // namespace network
