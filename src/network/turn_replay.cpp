#include "network/turn_replay.h"

#include <string>

#include "core/analysis.h"
#include "core/event_loop.h"
#include "core/game.h"
#include "core/log.h"
#include "core/questions.h"
#include "core/sound_effects.h"
#include "core/state.h"
#include "core/wait.h"
#include "game/night_start.h"
#include "game/weekly_turn.h"
#include "network/message_parser.h"
#include "network/message_table.h"
#include "network/receive_message.h"

namespace network {

namespace {

// Waits while the game is paused, the event loop running meanwhile. False when the game was
// replaced or the program is ending, and the replay must stop. A game without an event loop
// cannot be resumed by anyone and does not wait.
bool wait_while_paused(core::Game& game) {
    core::EventLoop* loop = game.event_loop();
    while (!game.Game_Running && loop != nullptr) {
        if (loop->quitting()) return false;
        if (!core::Wait_Unless_Replaced(game, kReplayPauseCheckMs)) return false;
    }
    return true;
}

// A journal that cannot be played back: the notice, then the set-up menu with a fresh game.
void refuse_replay(core::Game& game, int32_t entry) {
    game.Replaying_Turn = false;
    game.program_log().error("Turn file not played back: entry " + std::to_string(entry) +
                             " is not valid");
    game.Answer_Text = Replay_Refused_Text(entry);
    game.Answer_Buttons = core::kButtonsOK;
    game.Answer_Title = core::kTitlePBEM;
    core::Show_Question_Box(game, 1);
    game.views().main_window().return_to_setup_menu();
}

}  // namespace

std::optional<int32_t> First_Invalid_Entry(const core::GameState& state) {
    const int32_t count = state.Replay_Count;
    for (int32_t i = 1; i <= count; ++i) {
        if (static_cast<std::size_t>(i) >= state.Replay_List.size()) return i;
        ParsedMessage message;
        if (Parse_Message(state.Replay_List[static_cast<std::size_t>(i)], message)) return i;
        const MessageRow* row = Find_Row(message.type, message.sub_code());
        if (row == nullptr || Check_Fields(*row, message) ||
            Check_Origin(*row, Origin::turn_file(), state.Game_Mode)) {
            return i;
        }
    }
    return std::nullopt;
}

std::string Replay_Refused_Text(int32_t entry) {
    return "The turn file cannot be played back: entry " + std::to_string(entry) + " is not valid.";
}

void Replay_PBEM_Turn(core::Game& game) {
    core::Game_Analysis(game, 0);
    game.Replaying_Turn = false;
    if (game.Replay_Count < 1) return;
    if (const std::optional<int32_t> bad = First_Invalid_Entry(game.state())) {
        refuse_replay(game, *bad);
        return;
    }

    game.Game_State = core::kStateReplaying;
    game.views().main_window().lay_out_for_phase();
    game.Replaying_Turn = true;
    core::Set_Buffer_Volume(game, core::kAmbienceBuffer, game::kNightAmbienceVolume);
    if (game.Play_Sound) core::Play_Buffer(game, core::kAmbienceBuffer, true, true);

    const uint64_t generation = game.game_generation();
    const int32_t count = game.Replay_Count;
    for (int32_t i = 1; i <= count; ++i) {
        if (!wait_while_paused(game) || game.game_generation() != generation) {
            game.Replaying_Turn = false;
            return;
        }
        // The journal is not changed while it is walked, but a case may replace the game.
        if (static_cast<std::size_t>(i) >= game.Replay_List.size()) break;
        const std::string entry = game.Replay_List[static_cast<std::size_t>(i)];
        const bool applied = Process_Message(game, entry, Origin::turn_file());
        if (game.game_generation() != generation) {
            game.Replaying_Turn = false;
            return;
        }
        if (!applied) {
            refuse_replay(game, i);
            return;
        }
        if (game.Test_Level == 0) Add_Lobby_Line(game, entry);
    }
    game.Replaying_Turn = false;
    game::New_Turn(game);
}

}  // namespace network
