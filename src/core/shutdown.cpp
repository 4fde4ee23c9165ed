#include "core/shutdown.h"

#include "core/event_loop.h"
#include "core/game.h"
#include "core/questions.h"
#include "core/send_message.h"
#include "core/sound_effects.h"
#include "core/startup.h"
#include "core/text.h"

namespace core {

bool Ask_To_Quit(Game& game) {
    game.Answer_Buttons = kButtonsYesNo;
    game.Answer_Text = kQuitQuestion;
    game.Answer_Style = 1;
    game.Answer_Title = kTitleVarnmoor;
    Show_Question_Box(game, 1);
    return game.Answer_Result == kAnswerYes;
}

void Release_Game_Data(Game& game) {
    game.Replay_List.assign(1, std::string());
    game.Replay_Count = 0;
    for (int slot = 1; slot <= 45; ++slot) game.Missions[slot] = Mission{};
    for (int line = 0; line <= 50; ++line) game.Message_Lines[line] = Message_Line{};
    for (int unit = 0; unit <= 200; ++unit) game.Units[unit] = Unit{};
    for (int i = 1; i <= 200; ++i) game.Unit_List_Ids[i] = 0;
    for (int type = 0; type <= 75; ++type) game.Aircraft_Types[type] = Aircraft_Type{};
    for (int i = 1; i <= 100; ++i) game.Target_List_Ids[i] = 0;
    for (int e = 1; e <= 15; ++e) game.Week_Events[e] = Week_Event{};
    game.Raid_Results.assign(1, Raid_Result{});
    game.Raid_Result_Count = 0;
    for (int w = 0; w <= 44; ++w) game.Campaign_Weeks[w] = Week_Stats{};
    for (int r = 1; r <= 10; ++r) game.Map_Regions[r].clear();
}

void End_Program(Game& game, const Startup_Environment& clock) {
    Log& log = game.program_log();
    log.write_line(">>>>>>> Ending Game...");
    if (game.Game_Mode == kModeHost || game.Game_Mode == kModeClient) {
        game.Net_Message = "500" + std::string(kFieldSeparatorText);
        Send_Message(game, kKindMessage, game.Net_Message);
    }
    // The network session arrives with the network game; closing it is harmless before.
    Release_Game_Data(game);
    Release_DirectSound(game);
    log.step_end("Game is Over <<<<<");
    log.blank_line();
    log.write_line("Program Ended at " + Date_Time_Group(Local_Time(clock)));
    log.close();
    game.war_diary().close();
    game.turn_log().close();
    game.ai_log().close();
    if (EventLoop* loop = game.event_loop()) loop->quit();
}

}  // namespace core
