// The messages that set up and steer a network game: the start of the session, the planning
// handshake and the night's start, the side and the scenario settings, pausing, the videos, and
// the other player leaving or quitting.
#include <filesystem>
#include <string>

#include "campaign/research.h"
#include "campaign/war_diary.h"
#include "core/computer_name.h"
#include "core/game.h"
#include "core/game_identity.h"
#include "core/game_messages.h"
#include "core/log.h"
#include "core/night_timers.h"
#include "core/numbers.h"
#include "core/save_game.h"
#include "core/send_message.h"
#include "core/sound_effects.h"
#include "core/startup.h"
#include "core/text.h"
#include "core/views.h"
#include "core/wait.h"
#include "game/load_game.h"
#include "game/new_game_setup.h"
#include "game/night_start.h"
#include "game/pulse.h"
#include "map/logic/map_display.h"
#include "map/logic/night_map.h"
#include "map/orders/raid_selection.h"
#include "network/case_support.h"
#include "network/leave_game.h"
#include "panels/logic/main_window_model.h"
#include "panels/logic/unit_stepping.h"
#include "platform/files/data_folder.h"
#include "platform/files/game_path.h"
#include "simulation/clock.h"

namespace network {

namespace {

using Type = core::MessageType;
using Code = core::SessionCode;

// The sound of the settings accepted.
constexpr int kSettingsAcceptedSound = 31;
// The status line's colours (0xBBGGRR): red for a game found paused.
constexpr int32_t kPausedColor = 0xFF;
constexpr const char* kSessionWaitingOnHost = "Waiting on Host...";
// The wait after a resume, in milliseconds.
constexpr int kResumeWait = 1000;
// The pause codes: resume, pause, and the other computer found the game paused.
constexpr int kResume = 0, kSessionPause = 1, kSessionFoundPaused = 2;

void save_in_data_folder(core::Game& game, const std::string& game_path) {
    if (game.data_folder().empty()) return;
    const std::filesystem::path path =
        platform::files::map_game_path(game.data_folder(), game_path);
    platform::files::ensure_folder(path.parent_path());
    game::Game_File(game, core::kGameFileSave, path);
}

// -- type 0

// The planning handshake: the procedure itself ignores a code meant for the other end.
bool planning_handshake(core::Game& game, const ParsedMessage& message) {
    game::Receive_Planning_Handshake(game, static_cast<Code>(message.sub_code()));
    return true;
}

bool session_start(core::Game& game, const ParsedMessage&) {
    core::MainWindowView& window = game.views().main_window();
    window.enable_planning_panel(true);
    window.close_join_window();
    window.show_planning_cover();
    window.show_scenario_settings();
    return true;
}

bool night_autosave(core::Game& game, const ParsedMessage&) {
    core::Clear_Replay_List(game);
    map::Load_Cursor(game, core::kBusyCursor);
    save_in_data_folder(game, game::kNightAutosavePath);
    if (game.Test_Level < 2) {
        const std::string stamp = core::Trim(core::Date_Time_Group(core::Local_Time({})));
        save_in_data_folder(game, "\\Saved Games\\" + stamp + ".btl");
    }
    // The last night's raid results go only after the save, as on the host: the save keeps the
    // end of planning, whose results report the player could still open.
    game.Raid_Result_Count = 0;
    game.Raid_Results.assign(1, core::Raid_Result{});
    map::Load_Cursor(game, core::kNormalCursor);
    game.views().main_window().hide_planning_cover();
    return true;
}

bool night_reset(core::Game& game, const ParsedMessage&) {
    core::MainWindowView& window = game.views().main_window();
    window.show_planning_panel(false);
    // Nothing of last night's raids until the night shows one.
    window.show_empty_raid_panel();
    core::Set_Timer(game, core::NightTimer::MPStatus, false);
    window.hide_network_status();
    game.Planning_Done = 0;
    game.Game_State = core::kStatePulse;
    window.lay_out_for_phase();
    core::Set_Buffer_Volume(game, core::kAmbienceBuffer, game::kNightAmbienceVolume);
    if (game.Play_Sound) core::Play_Buffer(game, core::kAmbienceBuffer, true, true);
    game.Game_Hour = game::kNightStartHour;
    game.Game_Minute = 0;
    // The night's first take-off from the raids both computers planned, as the host's first
    // pulse finds it.
    game::Find_First_Takeoff(game);
    simulation::Update_Clock_Display(game);
    if (game.Player_Side == core::kGerman) {
        game.Current_Unit = core::kBritishUnits.first;
        panels::Next_Unit(game);
    }
    if (game.Player_Side == core::kBritish || game.Player_Side == core::kGerman) {
        game.Current_Mission = core::kBritishRaids.first - 1;
        map::Next_Raid(game);
    }
    return true;
}

bool restart_game(core::Game& game, const ParsedMessage&) {
    game::Initialize_Game_Data(game);
    game::Start_New_Game(game);
    return true;
}

bool leave_game(core::Game& game, const ParsedMessage&) {
    if (Network_Game(game.state())) {
        // The player is told why; the other player's network is closed already, so nothing is
        // sent back.
        Peer_Left(game);
    } else {
        game.views().main_window().enable_planning_panel(true);
        game.views().main_window().quit_this_game();
    }
    return true;
}

bool status_done(core::Game& game, const ParsedMessage&) {
    core::Set_Timer(game, core::NightTimer::MPStatus, false);
    game.views().main_window().hide_network_status();
    return true;
}

bool settings_accepted(core::Game& game, const ParsedMessage& m) {
    status_done(game, m);
    // The sound plays a second: a game left meanwhile greets no one.
    if (!core::Play_SFX(game, kSettingsAcceptedSound)) return true;
    // The host's greeting carries the nick its player chose, as the joiner's does.
    game.Net_Message = core::Lets_Play_Message(game.Player_Nick);
    core::Send_Message(game, core::kKindMessage, game.Net_Message);
    return true;
}

bool hide_notice(core::Game& game, const ParsedMessage&) {
    game.views().main_window().hide_notice();
    return true;
}

// -- the session's other messages

bool night_begins(core::Game& game, const ParsedMessage&) {
    game.Game_State = core::kStatePulse;
    game.views().main_window().lay_out_for_phase();
    campaign::Open_War_Diary(game);
    map::Load_Cursor(game, core::kNormalCursor);
    map::Show_Cities(game, 0);
    game.Execution_Seconds = 0;
    core::Set_Timer(game, core::NightTimer::Time, true);
    // The research gaps of the night, worked out from the levels planning left, as the host
    // works them out when it starts the night: each side's research of the week reached both
    // computers' levels, but the gaps only where a research window opened since.
    campaign::Update_Tech_Difference(game);
    return true;
}

// The new campaign takes the host's identity: one game on both computers.
bool new_campaign(core::Game& game, const ParsedMessage& m) {
    if (!core::Is_Game_Identity(m.text_14)) return Refuse(game, m, "no identity of a game");
    game::Initialize_Game_Data(game);
    game::Start_New_Game(game);
    game.Game_Identity = m.text_14;
    core::Set_Timer(game, core::NightTimer::MPStatus, true);
    game.views().main_window().set_network_status(kSessionWaitingOnHost, std::nullopt);
    return true;
}

bool set_side(core::Game& game, const ParsedMessage& m) {
    const int side = m.number(2);
    if (side != core::kBritish && side != core::kGerman) {
        return Refuse(game, m, "side " + std::to_string(side) + " is no side to play");
    }
    game.Player_Side = static_cast<int16_t>(side);
    panels::Select_Side(game);
    if (game.Test_Level < 1) {
        game.program_log().write_line("This computer is side: " + core::Str(side));
    }
    return true;
}

bool scenario_settings(core::Game& game, const ParsedMessage& m) {
    game.German_Difficulty = static_cast<int16_t>(m.number(2));
    game.British_Difficulty = static_cast<int16_t>(m.number(3));
    game.He219_Availability = static_cast<int16_t>(m.number(4));
    game.German_Setup = static_cast<int16_t>(m.number(5));
    game.British_NF_Availability = static_cast<int16_t>(m.number(6));
    game.Gruppe_Composition = static_cast<int16_t>(m.number(7));
    game.German_Intercept_Modifier = static_cast<int16_t>(m.number(8));
    game.British_Bombing_Modifier = static_cast<int16_t>(m.number(9));
    game::Set_Received_Game_Level(game);
    return true;
}

bool pause_state(core::Game& game, const ParsedMessage& m) {
    core::MainWindowView& window = game.views().main_window();
    switch (m.number(2)) {
        case kSessionFoundPaused:
            window.set_network_status("Game Paused", kPausedColor);
            return true;
        case kSessionPause:
            game.Game_Running = false;
            if (game.Play_Sound) {
                if (auto& sound = game.sound_effects()) {
                    sound->device().stop(sound->buffer(core::kAmbienceBuffer));
                }
            }
            window.show_pause(simulation::Pause_Display_Of(game.state()));
            core::Set_Timer(game, core::NightTimer::MPStatus, true);
            core::Play_SFX(game, core::kPauseSound);
            return true;
        case kResume:
            game.Game_Running = true;
            if (game.Play_Sound) core::Play_Buffer(game, core::kAmbienceBuffer, true, true);
            window.show_pause(simulation::Pause_Display_Of(game.state()));
            core::Set_Timer(game, core::NightTimer::MPStatus, false);
            window.hide_network_status();
            core::Play_SFX(game, core::kPauseSound);
            // A game replaced during the wait is left as it is.
            core::Wait_Milliseconds(game, kResumeWait);
            return true;
        default:
            return true;
    }
}

bool video_setting(core::Game& game, const ParsedMessage& m) {
    if (m.number(2) == 1) game.Play_Game_Videos = true;
    if (m.number(2) == 0) game.Play_Game_Videos = false;
    return true;
}

bool player_quit(core::Game& game, const ParsedMessage&) {
    Peer_Gone(game, true);
    return true;
}

}  // namespace

MessageCase Session_Case(const MessageRow& row) {
    if (row.type == Type::Session) {
        switch (static_cast<Code>(row.sub_code)) {
            case Code::Session_Start:
                return session_start;
            case Code::Client_Ready:
            case Code::Host_Ready:
            case Code::Begin_Execution:
                return planning_handshake;
            case Code::Night_Autosave:
                return night_autosave;
            case Code::Night_Reset:
                return night_reset;
            case Code::Restart_Game:
                return restart_game;
            case Code::Leave_Game:
                return leave_game;
            case Code::Transfer_Done:
                return status_done;
            case Code::Settings_Accepted:
                return settings_accepted;
            case Code::Hide_Notice:
                return hide_notice;
        }
        return nullptr;
    }
    switch (row.type) {
        case Type::Night_Begins:
            return night_begins;
        case Type::New_Campaign:
            return new_campaign;
        case Type::Set_Side:
            return set_side;
        case Type::Scenario_Settings:
            return scenario_settings;
        case Type::Pause_State:
            return pause_state;
        case Type::Video_Setting:
            return video_setting;
        case Type::Player_Quit:
            return player_quit;
        default:
            return nullptr;
    }
}

}  // namespace network
