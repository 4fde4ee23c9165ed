#include "network/turn_replay.h"

#include <string>
#include <string_view>
#include <vector>

#include "campaign/command_points.h"
#include "core/analysis.h"
#include "core/event_loop.h"
#include "core/game.h"
#include "core/log.h"
#include "core/questions.h"
#include "core/random.h"
#include "core/sound_effects.h"
#include "core/state.h"
#include "core/wait.h"
#include "game/load_game.h"
#include "game/night_start.h"
#include "game/turn_file_checks.h"
#include "game/weekly_turn.h"
#include "network/message_parser.h"
#include "network/message_table.h"
#include "network/receive_message.h"
#include "simulation/clock.h"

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
void refuse_replay(core::Game& game, const std::string& notice) {
    game.Replaying_Turn = false;
    game.Answer_Text = notice;
    game.Answer_Buttons = core::kButtonsOK;
    game.Answer_Title = core::kTitlePBEM;
    core::Show_Question_Box(game, 1);
    game.views().main_window().return_to_setup_menu();
}

// The refusal of entry `entry`: one line in the program log with the dispatcher's reason, and
// the notice.
std::string refuse_entry(core::Game& game, int32_t entry, const std::string& reason) {
    game.program_log().error("Turn file not played back: entry " + std::to_string(entry) +
                             " is not valid" + (reason.empty() ? "" : ": " + reason));
    return Replay_Refused_Text(entry);
}

// The last reason the dispatcher gave in `log`.
std::string last_refusal(const core::Log& log) {
    constexpr std::string_view kErrorMark = " ...ERROR: ";
    for (auto line = log.lines().rbegin(); line != log.lines().rend(); ++line) {
        const std::size_t at = line->find(kErrorMark);
        if (at != std::string::npos) return line->substr(at + kErrorMark.size());
    }
    return {};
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

void Start_Replayed_Night(core::Game& game) {
    game.Game_State = core::kStateReplaying;
    game.Replaying_Turn = true;
    Show_Recorded_Night_Clock(game);
}

void Show_Recorded_Night_Clock(core::Game& game) {
    game.Game_Hour = game::kNightStartHour;
    game.Game_Minute = 0;
    const game::Week_Date date = game::Week_Date_Of(game.Current_Week);
    if (!date.month.empty()) {
        game.Game_Day = static_cast<int16_t>(date.day);
        game.Game_Month = date.month;
    }
    simulation::Update_Clock_Display(game);
}

std::optional<std::string> Journal_Refusal(core::Game& game, const core::GameState& state) {
    if (const std::optional<int32_t> bad = First_Invalid_Entry(state)) {
        return refuse_entry(game, *bad, "not a message a turn file carries");
    }
    // The dry run: a game of its own with no windows, no data folder (the war diary stays in
    // memory), no event loop (nothing waits) and no other computer, drawing as this one would.
    core::GameConfig config;
    config.install_folder = game.install_folder();
    core::Game staged(config);
    staged.state() = state;
    staged.random().set_state(game.random().state());
    game::Recompute_Loaded_Game(staged);
    staged.Game_Running = true;
    Start_Replayed_Night(staged);
    const uint64_t generation = staged.game_generation();
    const int32_t count = state.Replay_Count;
    for (int32_t i = 1; i <= count; ++i) {
        const std::string entry = state.Replay_List[static_cast<std::size_t>(i)];
        const bool applied = Process_Message(staged, entry, Origin::turn_file());
        if (!applied) return refuse_entry(game, i, last_refusal(staged.program_log()));
        if (staged.game_generation() != generation) {
            return refuse_entry(game, i, "it ends the game before the night is over");
        }
    }
    return std::nullopt;
}

std::string Play_Back_Notice(const core::GameState& state) {
    std::string notice = "Press OK when you are ready to play-back PBEM file.";
    if (state.Night_Starts > 1) {
        notice += "\r\nThe German player's computer began this night " +
                  std::to_string(state.Night_Starts) +
                  " times: it was broken off and flown again from the British turn file.";
    }
    return notice;
}

void Replay_PBEM_Turn(core::Game& game) {
    core::Game_Analysis(game, 0);
    game.Replaying_Turn = false;
    if (game.Replay_Count < 1) return;
    if (const std::optional<std::string> refusal = Journal_Refusal(game, game.state())) {
        refuse_replay(game, *refusal);
        return;
    }

    // The week is turned with the generator the turn file carries, whatever the entries drew
    // (a computer with sound off draws what one with sound on does not).
    const core::RandomState carried = game.random().state();
    Start_Replayed_Night(game);
    game.views().main_window().lay_out_for_phase();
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
            // The dry run took every entry; only a difference it could not see (a window's
            // answer) ends the play-back here.
            refuse_replay(game, refuse_entry(game, i, last_refusal(game.program_log())));
            return;
        }
        if (game.Test_Level == 0) Add_Lobby_Line(game, entry);
    }
    game.Replaying_Turn = false;
    game.random().set_state(carried);
    game::New_Turn(game);
}

void Start_Email_German_Week(core::Game& game) {
    const std::vector<std::string> events = game::Carried_Week_Events(game.state());
    if (game.Current_Week == 1 || events.empty()) {
        campaign::Start_Email_German_Week(game);
        return;
    }
    campaign::Begin_Email_German_Week(game);
    // Through the dispatcher, as the network's German computer takes the event sent to it.
    Process_Message(game, events.front(), Origin::turn_file());
}

}  // namespace network
