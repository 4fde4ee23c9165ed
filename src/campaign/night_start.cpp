#include "campaign/night_start.h"

#include <filesystem>

#include "campaign/units.h"
#include "campaign/war_diary.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/messages.h"
#include "core/new_game_setup.h"
#include "core/night_timers.h"
#include "core/questions.h"
#include "core/save_game.h"
#include "core/send_message.h"
#include "core/sound_effects.h"
#include "core/utilities.h"
#include "map/logic/map_display.h"
#include "opponent/ai_game_turn.h"
#include "panels/logic/unit_and_raid_panels.h"
#include "platform/files/data_folder.h"
#include "platform/files/game_path.h"
#include "simulation/clock.h"
#include "simulation/pulse.h"

namespace campaign {

namespace {

constexpr const char* kExitPlanningQuestion = "Are you sure you want to quit the planning phase?";

// The raid slot the panels show first when the night begins.
constexpr int kFirstRaidSlot = 31;

// Pointer codes of Load_Cursor.
constexpr int kNormalCursor = 1;
constexpr int kBusyCursor = 2;

// In a player-directed campaign the German player may leave Gruppen without an airfield in the
// first week; they are given one before the night.
void Place_Unbased_Gruppen(core::Game& game) {
    if (game.German_Setup != core::kSetupPlayerDirected || game.Current_Week != 1) return;
    for (int unit : core::kGermanUnits) {
        if (!core::Unit_Available(game, unit, core::kGerman)) continue;
        if (game.Units[unit].Airfield != 0) continue;
        Assign_Airfield(game, unit);
        if (game.Game_Mode == core::kModeHost) {
            game.Net_Message = core::Airfield_Assign_Message(unit, game.Units[unit].Airfield);
            core::Send_Message(game, core::kKindMessage, game.Net_Message);
        }
    }
}

// The end of planning saved as AutoSave1.btl. A game without a data folder keeps no files.
void Save_Night_Autosave(core::Game& game) {
    map::Load_Cursor(game, kBusyCursor);
    if (!game.data_folder().empty()) {
        const std::filesystem::path path =
            platform::files::map_game_path(game.data_folder(), kNightAutosavePath);
        platform::files::ensure_folder(path.parent_path());
        core::Game_File(game, core::kGameFileSave, path);
    }
    map::Load_Cursor(game, kNormalCursor);
}

// The computer plans its side, or both sides one after the other.
void Computer_Turn(core::Game& game) {
    if (game.Game_Mode != core::kModeComputer) return;
    map::Load_Cursor(game, kBusyCursor);
    if (game.AI_Side == core::kBritish || game.AI_Side == core::kGerman) {
        opponent::AI_Game_Turn(game);
    } else if (game.AI_Side == core::kBothSides) {
        game.AI_Side = core::kBritish;
        opponent::AI_Game_Turn(game);
        game.AI_Side = core::kGerman;
        opponent::AI_Game_Turn(game);
        game.AI_Side = core::kBothSides;
    }
}

// What the panels show once the first pulse has run: raid slot 31 and, to the German player,
// the first Gruppe on alert or committed. When none is, Current_Unit is left one past the
// Gruppen, as the search leaves it.
void Show_First_Selection(core::Game& game) {
    if (game.Player_Side == core::kGerman) {
        int unit = core::kGermanUnits.first;
        for (; unit <= core::kGermanUnits.last; ++unit) {
            const int status = game.Units[unit].Status;
            if (core::Unit_Available(game, unit, game.Player_Side) &&
                (status == core::kStatusAlert || status == core::kStatusCommitted)) {
                break;
            }
        }
        game.Current_Unit = static_cast<int16_t>(unit);
        if (unit <= core::kGermanUnits.last) panels::Get_Unit(game, unit, 1);
    } else if (game.Player_Side != core::kBritish) {
        return;
    }
    game.Current_Mission = kFirstRaidSlot;
    if (game.Missions[kFirstRaidSlot].Mission_Type > 0) panels::Get_Raid(game, kFirstRaidSlot);
}

}  // namespace

void Exit_Planning(core::Game& game) {
    core::Clear_Messages(game);
    game.Answer_Buttons = core::kButtonsYesNo;
    game.Answer_Text = kExitPlanningQuestion;
    game.Answer_Title = core::kTitleVarnmoor;
    core::Show_Question_Box(game, 0);
    if (game.Answer_Result != core::kAnswerYes) return;

    const bool british_email =
        game.Game_Mode == core::kModeEmail && game.Player_Side == core::kBritish;
    if (british_email || game.Game_Mode == core::kModeClient || game.Game_Mode == core::kModeHost) {
        // LATER: the British e-mail player saves the turn file and returns to the set-up menu
        // with a fresh game; the network client and host exchange their ready messages, blink
        // the status line and start the night on the host once both have finished.
        return;
    }
    Start_Execution(game);
}

void Start_Execution(core::Game& game) {
    // LATER: the weekly turn adds the statements from the war diary on that skip a failing one
    // and go on, the host's session messages 0/5, 0/10 and 0/100 after the diary, the research gaps
    // (Update_Tech_Difference) before the layout, and below test level 1 the developer's saves
    // ("Final.btl" in week 44, else AutoSave1.btl again, after the autosave; AITurn.btl after
    // the computer's turn).
    Place_Unbased_Gruppen(game);
    Save_Night_Autosave(game);
    Computer_Turn(game);

    core::Clear_Replay_List(game);
    game.Raid_Result_Count = 0;
    game.Raid_Results.assign(1, core::Raid_Result{});

    Open_War_Diary(game);

    core::MainWindowView& window = game.views().main_window();
    window.hide_planning_cover();
    game.Net_Message = core::Night_Begins_Message();
    core::Send_Message(game, core::kKindJournalled, game.Net_Message);

    game.Execution_Seconds = 0;
    core::Set_Timer(game, core::NightTimer::Time, true);
    core::Set_Timer(game, core::NightTimer::MPStatus, false);
    window.hide_network_status();

    window.show_planning_panel(false);
    game.Planning_Done = 0;
    game.Game_State = core::kStatePulse;
    window.lay_out_for_phase();

    core::Set_Buffer_Volume(game, core::kAmbienceBuffer, kNightAmbienceVolume);
    if (game.Play_Sound) core::Play_Buffer(game, core::kAmbienceBuffer, true, true);

    game.Game_Hour = kNightStartHour;
    game.Game_Minute = 0;
    simulation::Update_Clock_Display(game);
    game.Current_Pulse = 0;
    // The first pulse may wait; a game loaded or started meanwhile is left as it is.
    const uint64_t generation = game.game_generation();
    simulation::Game_Pulse(game);
    if (game.game_generation() != generation) return;

    Show_First_Selection(game);
}

}  // namespace campaign
