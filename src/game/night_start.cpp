#include "game/night_start.h"

#include <cstdint>
#include <filesystem>
#include <vector>

#include "campaign/checks.h"
#include "campaign/research.h"
#include "campaign/units.h"
#include "campaign/war_diary.h"
#include "core/errors.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/night_displays.h"
#include "core/night_timers.h"
#include "core/questions.h"
#include "core/records.h"
#include "core/save_game.h"
#include "core/scenario_settings.h"
#include "core/send_message.h"
#include "core/shutdown.h"
#include "core/sound_effects.h"
#include "core/startup.h"
#include "core/text.h"
#include "core/utilities.h"
#include "core/views.h"
#include "game/load_game.h"
#include "game/new_game_setup.h"
#include "game/pulse.h"
#include "game/turn_records.h"
#include "map/logic/map_display.h"
#include "map/logic/raid_display.h"
#include "opponent/ai_game_turn.h"
#include "panels/logic/unit_and_raid_panels.h"
#include "platform/files/data_folder.h"
#include "platform/files/game_path.h"
#include "simulation/clock.h"
#include "simulation/routes.h"

namespace game {

namespace {

constexpr const char* kExitPlanningQuestion = "Are you sure you want to quit the planning phase?";

// Planning_Done: who of the two network players has finished planning.
constexpr int kClientDone = 1;
constexpr int kHostDone = 2;

// The raid slot the panels show first when the night begins.
constexpr int kFirstRaidSlot = 31;

// In a player-directed campaign the German player may leave Gruppen without an airfield in the
// first week; they are given one before the night.
void Place_Unbased_Gruppen(core::Game& game) {
    if (game.German_Setup != core::kSetupPlayerDirected || game.Current_Week != 1) return;
    for (int unit : core::kGermanUnits) {
        if (!core::Unit_Available(game, unit, core::kGerman)) continue;
        if (game.Units[unit].Airfield != 0) continue;
        campaign::Assign_Airfield(game, unit);
        if (game.Game_Mode == core::kModeHost) {
            game.Net_Message = core::Airfield_Assign_Message(unit, game.Units[unit].Airfield);
            core::Send_Message(game, core::kKindMessage, game.Net_Message);
        }
    }
}

// Whether a save keeps an older file of its name (under a numbered name of its own) or replaces it.
constexpr bool kKeepOlder = true;

// The game saved under `game_path` of the data folder. A game without a data folder keeps no
// files.
void Save_In_Data_Folder(core::Game& game, const std::string& game_path, bool keep_older = false) {
    if (game.data_folder().empty()) return;
    std::filesystem::path path = platform::files::map_game_path(game.data_folder(), game_path);
    if (keep_older) path = platform::files::unused_path(path);
    platform::files::ensure_folder(path.parent_path());
    game::Game_File(game, core::kGameFileSave, path);
}

// The end of planning saved as AutoSave1.btl. Below test level 1 the developer keeps a second
// copy: in the last week under the moment's date-time group and "Final.btl", else AutoSave1.btl
// once more.
void Save_Night_Autosave(core::Game& game) {
    map::Load_Cursor(game, core::kBusyCursor);
    Save_In_Data_Folder(game, kNightAutosavePath);
    if (game.Test_Level < 1) {
        if (game.Current_Week == core::kCampaignWeeks.last) {
            const std::string stamp = core::Trim(core::Date_Time_Group(core::Local_Time({})));
            Save_In_Data_Folder(game, "\\Saved Games\\" + stamp + "Final.btl", kKeepOlder);
        } else {
            Save_In_Data_Folder(game, kNightAutosavePath);
        }
    }
    map::Load_Cursor(game, core::kNormalCursor);
}

// What came of the computer's planning before a night.
enum class ComputerTurn {
    Planned,       // the computer planned its side or both, or plays no side
    Switched_Off,  // a developer's AI-Off stopped it: the night waits for the players' plans
    Replaced,      // a developer's wait inside a turn ran input that replaced the game
};

// The computer plans its side, or both sides one after the other. Playing both, AI_Side names
// the side each turn plans for while it runs and both again after them. A developer's AI-Off
// pressed while a turn waits holds: that turn stops at once and no further side is planned. A
// game replaced during such a wait is left as it is.
ComputerTurn Computer_Turn(core::Game& game) {
    if (game.Game_Mode != core::kModeComputer) return ComputerTurn::Planned;
    const bool both = game.AI_Side == core::kBothSides;
    if (!both && game.AI_Side != core::kBritish && game.AI_Side != core::kGerman) {
        return ComputerTurn::Planned;
    }
    map::Load_Cursor(game, core::kBusyCursor);
    const uint64_t generation = game.game_generation();
    const std::vector<int16_t> sides = both ? std::vector<int16_t>{core::kBritish, core::kGerman}
                                            : std::vector<int16_t>{game.AI_Side};
    for (const int16_t side : sides) {
        game.AI_Side = side;
        const bool planned = opponent::AI_Game_Turn(game);
        if (game.game_generation() != generation) return ComputerTurn::Replaced;
        if (!planned) return ComputerTurn::Switched_Off;
        // The British computer's plan meets the morale check once it has been made.
        if (side == core::kBritish) campaign::Check_British_Morale(game);
        if (game.game_generation() != generation) return ComputerTurn::Replaced;
        if (game.AI_Side == 0) return ComputerTurn::Switched_Off;
    }
    if (both) game.AI_Side = core::kBothSides;
    return ComputerTurn::Planned;
}

// While a night starts, until the game state says so, Start_Execution is not run a second time;
// the flag is down again however the start ends.
class Night_Start_Guard {
public:
    explicit Night_Start_Guard(core::Game& game) : m_game(game) { m_game.Night_Starting = true; }
    Night_Start_Guard(const Night_Start_Guard&) = delete;
    Night_Start_Guard& operator=(const Night_Start_Guard&) = delete;
    ~Night_Start_Guard() { release(); }
    void release() { m_game.Night_Starting = false; }

private:
    core::Game& m_game;
};

// A night is being started or runs: the pulse, a replayed night or the running night.
bool Night_Under_Way(const core::Game& game) {
    return game.Night_Starting || game.Game_State == core::kStatePulse ||
           game.Game_State == core::kStateReplaying || game.Game_State == core::kStateNightRunning;
}

void Send_Session(core::Game& game, core::SessionCode session_code) {
    game.Net_Message = core::Session_Message(session_code);
    core::Send_Message(game, core::kKindMessage, game.Net_Message);
}

// The first of two network players to finish planning waits: the planning buttons covered, the
// status line saying for whom, blinking.
void Wait_For_Other_Player(core::Game& game, const char* caption) {
    core::MainWindowView& window = game.views().main_window();
    window.set_network_status(caption, kWaitingStatusColor);
    core::Set_Timer(game, core::NightTimer::MPStatus, true);
    window.show_planning_cover();
}

// The British e-mail player's turn ends with the turn file; the set-up menu comes forward with a
// fresh campaign for the next player. A turn file not saved keeps the plan: planning goes on.
void End_British_Email_Turn(core::Game& game) {
    if (!Save_Turn_File(game)) return;
    core::MainWindowView& window = game.views().main_window();
    window.open_setup_menu();
    window.hide();
    if (game.Test_Level < 1) game.program_log().write_line("RAF PBEM file has been saved.");
    game::Initialize_Game_Data(game);
    game::Start_New_Game(game);
}

void Client_Exit(core::Game& game) {
    core::MainWindowView& window = game.views().main_window();
    window.enable_planning_panel(false);
    game.Network_Moment = core::NetworkMoment::Planned;
    if (game.Planning_Done == kHostDone) {
        Send_Session(game, core::SessionCode::Begin_Execution);
        window.set_network_status(kStandby, std::nullopt);
        core::Set_Timer(game, core::NightTimer::MPStatus, true);
        return;
    }
    Send_Session(game, core::SessionCode::Client_Ready);
    game.Planning_Done = kClientDone;
    Wait_For_Other_Player(game, kHostStillPlanning);
}

void Host_Exit(core::Game& game) {
    if (game.Planning_Done == kClientDone) {
        Start_Execution(game);
        return;
    }
    Send_Session(game, core::SessionCode::Host_Ready);
    game.Planning_Done = kHostDone;
    game.Network_Moment = core::NetworkMoment::Planned;
    Wait_For_Other_Player(game, kClientStillPlanning);
}

// The other player has finished planning: noted, shown green on the blinking status line, sounded.
void Other_Player_Ready(core::Game& game, int planning_done, const char* caption) {
    game.views().main_window().set_network_status(caption, kReadyStatusColor);
    game.Planning_Done = static_cast<int16_t>(planning_done);
    core::Set_Timer(game, core::NightTimer::MPStatus, true);
    core::Play_SFX(game, kReadySound);
}

// The German player's first Gruppe on alert or committed, which the panels show; one past the
// Gruppen when none is, as the search leaves it.
int First_Gruppe_Shown(const core::Game& game) {
    int unit = core::kGermanUnits.first;
    for (; unit <= core::kGermanUnits.last; ++unit) {
        const int status = game.Units[unit].Status;
        if (core::Unit_Available(game, unit, game.Player_Side) &&
            (status == core::kStatusAlert || status == core::kStatusCommitted)) {
            break;
        }
    }
    return unit;
}

// What the panels show once the first pulse has run: raid slot 31 and, to the German player,
// the first Gruppe on alert or committed. When none is, Current_Unit is left one past the
// Gruppen, as the search leaves it.
void Show_First_Selection(core::Game& game) {
    if (game.Player_Side == core::kGerman) {
        const int unit = First_Gruppe_Shown(game);
        game.Current_Unit = static_cast<int16_t>(unit);
        if (unit <= core::kGermanUnits.last) panels::Get_Unit(game, unit, 1);
    } else if (game.Player_Side != core::kBritish) {
        return;
    }
    game.Current_Mission = kFirstRaidSlot;
    const bool british = game.Player_Side == core::kBritish;
    if (game.Missions[kFirstRaidSlot].Mission_Type > 0) {
        map::Get_Raid(game, kFirstRaidSlot);
        // The British player sees the raid's own times at once, not those left from planning;
        // measured without touching the raid, which the night flies as planned.
        if (british) {
            if (const auto measure = simulation::Raid_Route_Measure_Of(game, kFirstRaidSlot)) {
                game.views().main_window().show_raid_route_texts(measure->texts);
            }
        }
    } else {
        // No raid to show until the player picks one: nothing of the planning's last raid.
        game.views().main_window().show_empty_raid_panel();
    }
}

// The night from the end of planning on: the automatic save, the computer's planning, the night's
// journal and results emptied, the war diary opened and the first pulse run.
void Begin_Night(core::Game& game, Night_Start_Guard& starting,
                 core::NetworkMoment planning_moment) {
    Save_Night_Autosave(game);
    switch (Computer_Turn(game)) {
        case ComputerTurn::Replaced:
            return;
        case ComputerTurn::Switched_Off:
            // No night without a plan: planning goes on with what the computer planned so far,
            // until a player leaves it.
            game.Network_Moment = planning_moment;
            map::Load_Cursor(game, core::kNormalCursor);
            core::Log_Trace(game, "The computer was switched off: the night waits for planning.");
            return;
        case ComputerTurn::Planned:
            break;
    }
    if (game.Test_Level < 1) Save_In_Data_Folder(game, kComputerTurnSavePath);
    // The German e-mail player flies the British turn once: its file is not taken again, but a
    // night broken off can be flown from this start to its end.
    if (game.Game_Mode == core::kModeEmail && game.Player_Side == core::kGerman) {
        Record_Night_Started(game);
    }

    core::Clear_Replay_List(game);
    game.Raid_Result_Count = 0;
    game.Raid_Results.assign(1, core::Raid_Result{});

    // From here on a step that fails is skipped and the night starts all the same.
    core::Run_Step(game, "Start_Execution: War Diary", [&game] { campaign::Open_War_Diary(game); });
    if (game.Game_Mode == core::kModeHost) {
        core::Run_Step(game, "Start_Execution: Night Messages", [&game] {
            Send_Session(game, core::SessionCode::Night_Autosave);
            Send_Session(game, core::SessionCode::Night_Reset);
            Send_Session(game, core::SessionCode::Hide_Notice);
        });
    }

    core::MainWindowView& window = game.views().main_window();
    window.hide_planning_cover();
    game.Net_Message = core::Night_Begins_Message();
    core::Send_Message(game, core::kKindJournalled, game.Net_Message);

    game.Execution_Seconds = 0;
    core::Set_Timer(game, core::NightTimer::Time, true);
    core::Set_Timer(game, core::NightTimer::MPStatus, false);
    window.hide_network_status();

    core::Run_Step(game, "Start_Execution: Tech Difference",
                   [&game] { campaign::Update_Tech_Difference(game); });

    window.show_planning_panel(false);
    // Nothing of last night's raids or of planning's last raid until the night shows one.
    window.show_empty_raid_panel();
    game.Planning_Done = 0;
    game.Game_State = core::kStatePulse;
    starting.release();
    window.lay_out_for_phase();

    core::Run_Step(game, "Start_Execution: Ambience", [&game] {
        core::Set_Buffer_Volume(game, core::kAmbienceBuffer, kNightAmbienceVolume);
        if (game.Play_Sound) core::Play_Buffer(game, core::kAmbienceBuffer, true, true);
    });

    game.Game_Hour = kNightStartHour;
    game.Game_Minute = 0;
    simulation::Update_Clock_Display(game);
    game.Current_Pulse = 0;
    // The first pulse may wait; a game loaded or started meanwhile is left as it is.
    const uint64_t generation = game.game_generation();
    game::Game_Pulse(game);
    if (game.game_generation() != generation) return;

    Show_First_Selection(game);
}

}  // namespace

void Exit_Planning(core::Game& game) {
    core::Clear_Messages(game);
    game.Answer_Buttons = core::kButtonsYesNo;
    game.Answer_Text = kExitPlanningQuestion;
    game.Answer_Title = core::kTitleVarnmoor;
    core::Show_Question_Box(game, 0);
    if (game.Answer_Result != core::kAnswerYes) return;

    if (game.Game_Mode == core::kModeEmail && game.Player_Side == core::kBritish) {
        End_British_Email_Turn(game);
    } else if (game.Game_Mode == core::kModeClient) {
        Client_Exit(game);
    } else if (game.Game_Mode == core::kModeHost) {
        Host_Exit(game);
    } else {
        Start_Execution(game);
    }
}

void Receive_Planning_Handshake(core::Game& game, core::SessionCode session_code) {
    switch (session_code) {
        case core::SessionCode::Client_Ready:
            if (game.Game_Mode != core::kModeHost) return;
            if (game.Planning_Done == kHostDone) {
                // Both finished at once: each sent its ready message before the other's arrived.
                // The host starts the night; the client, seeing the host ready, waits for it.
                Start_Execution(game);
                return;
            }
            Other_Player_Ready(game, kClientDone, kClientReady);
            return;
        case core::SessionCode::Host_Ready:
            if (game.Game_Mode != core::kModeClient) return;
            Other_Player_Ready(game, kHostDone, kHostReady);
            return;
        case core::SessionCode::Begin_Execution:
            // The answer to this host's Host_Ready: one that comes when the host no longer waits
            // (its night has started already) starts no second night.
            if (game.Game_Mode == core::kModeHost && game.Planning_Done == kHostDone) {
                Start_Execution(game);
            }
            return;
        default:
            return;
    }
}

bool Other_Player_Left_Planning(const core::GameState& state) {
    if (state.Game_Mode == core::kModeHost) {
        return state.Planning_Done == kClientDone || state.Night_Awaits_Week_Event;
    }
    if (state.Game_Mode == core::kModeClient) return state.Planning_Done == kHostDone;
    return false;
}

void Start_Night_Awaiting_Week_Event(core::Game& game) {
    if (!game.Night_Awaits_Week_Event) return;
    if (game.Week_Events_Awaited != 0 || game.Directive_Awaited) return;
    Start_Execution(game);
}

bool Save_Turn_File(core::Game& game) {
    core::MainWindowView& window = game.views().main_window();
    for (;;) {
        core::Play_SFX(game, core::kClickSound);
        window.hide_mission_panel();
        if (window.show_save_dialog() == core::FileDialogResult::Saved) return true;
        if (game.Player_Side != core::kGerman) return false;
        game.Answer_Buttons = core::kButtonsYesNo;
        game.Answer_Text = kTurnFileNotSaved;
        game.Answer_Title = core::kTitlePBEM;
        core::Show_Question_Box(game, 0);
        if (game.Answer_Result != core::kAnswerYes) return false;
    }
}

void Start_Execution(core::Game& game) {
    if (Night_Under_Way(game)) return;
    // The plan is judged and the night flown with the week's event and directive both computers
    // hold: the German host waits for the client's.
    if (game.Game_Mode == core::kModeHost &&
        (game.Week_Events_Awaited != 0 || game.Directive_Awaited)) {
        game.Night_Awaits_Week_Event = true;
        game.Network_Moment = core::NetworkMoment::Planned;
        Wait_For_Other_Player(game, kWaitingForWeekEvent);
        return;
    }
    game.Night_Awaits_Week_Event = false;
    Night_Start_Guard starting(game);
    const core::NetworkMoment planning_moment = game.Network_Moment;
    game.Network_Moment = core::NetworkMoment::Night;

    // Both plans are final now: the host judges the British one for the night it runs.
    campaign::Judge_British_Plan(game);
    Place_Unbased_Gruppen(game);
    Begin_Night(game, starting, planning_moment);
}

void Fly_Broken_Night(core::Game& game) {
    game.Broken_Night_Taken = false;
    if (Night_Under_Way(game)) return;
    Night_Start_Guard starting(game);
    const core::NetworkMoment planning_moment = game.Network_Moment;
    game.Network_Moment = core::NetworkMoment::Night;
    // The game is the night's start as it was kept: judged and based then already. The night's
    // clock ticks from its first tick and the selection is the one the set-up menu's hand-over
    // gives a night's start (the first Gruppe on alert, the first raid slot, nothing shown before
    // them), whatever night ran here before: the night tells the same as when it was first begun
    // there, pulse for pulse, down to the icons it refreshes.
    game.Pulse_Tick = 0;
    game.Current_Unit = static_cast<int16_t>(First_Gruppe_Shown(game));
    game.Last_Selected_Unit = 0;
    game.Current_Mission = static_cast<int16_t>(core::kBritishRaids.first);
    game.Previous_Mission = 0;
    game.Selected_Target = 0;
    Begin_Night(game, starting, planning_moment);
}

std::string Quit_Week_Note(const core::Game& game) {
    if (game.Game_Mode != core::kModeEmail) return {};
    const std::string week = std::to_string(game.Current_Week);
    if (game.Player_Side == core::kGerman && Night_Under_Way(game)) {
        return "The night of week " + week +
               " is not over: no turn file of it is saved. To fly it again from its start, "
               "load the British turn file of week " +
               week + " once more.";
    }
    if (game.Player_Side == core::kBritish &&
        (game.Game_State == core::kStateReplaying || game.Replaying_Turn)) {
        // The turn file's own entries begin the night and change the game's state as they are
        // played back: the play-back lasts while they are applied.
        return "The German night is not played back to its end and the week is not turned. To "
               "play it back from its start, load the German turn file once more.";
    }
    return {};
}

std::string Quit_Game_Question(const core::Game& game) {
    const std::string note = Quit_Week_Note(game);
    return note.empty() ? kQuitGameQuestion : kQuitGameQuestion + std::string("\r\n") + note;
}

std::string Quit_Program_Question(const core::Game& game) {
    const std::string note = Quit_Week_Note(game);
    return note.empty() ? core::kQuitQuestion : core::kQuitQuestion + std::string("\r\n") + note;
}

}  // namespace game
