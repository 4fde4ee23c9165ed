#include "opponent/computer_assistance.h"

#include "campaign/command_points.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/network_mode.h"
#include "core/numbers.h"
#include "core/send_message.h"
#include "core/sound_effects.h"
#include "core/views.h"
#include "core/wait.h"
#include "map/logic/cursors.h"
#include "map/logic/map_display.h"
#include "opponent/ai_reinforcements.h"
#include "opponent/ai_upgrades.h"
#include "panels/logic/unit_orders.h"

namespace opponent {

namespace {

constexpr int kAssistanceOrderWaitMs = 1000;

}  // namespace

void Computer_Assistance(core::Game& game, int index) {
    core::MainWindowView& view = game.views().main_window();
    if (index == panels::kReinforceButton) {
        AI_Add_Reinforcements(game, game.Player_Side);
        panels::Refresh_Unit_List(game);
        view.hide_plane_data();
    } else {
        const int before = campaign::Side_Command_Points(game, game.Player_Side);
        AI_Upgrade_Units(game, game.Player_Side);
        // The conversions cost the side's points: the other computer of a network game holds
        // the points left, as after the player's own orders.
        const int left = campaign::Side_Command_Points(game, game.Player_Side);
        const bool network = core::Network_Mode(game.Game_Mode);
        if (network && left != before) {
            core::Send_Message(game, core::kKindMessage,
                               core::Command_Points_Message(game.Player_Side, left));
        }
        panels::Refresh_Unit_List(game);
        view.hide_plane_data();
        view.flash_command_points();
        core::Play_SFX(game, campaign::kCommandPointsSound);
        view.set_command_points_caption(
            " Command Points: " + core::Str(campaign::Side_Command_Points(game, game.Player_Side)));
    }
    map::Load_Cursor(game, map::kCursorBusy);
    if (!core::Wait_Milliseconds(game, kAssistanceOrderWaitMs)) return;
    map::Load_Cursor(game, map::kCursorNormal);
}

}  // namespace opponent
