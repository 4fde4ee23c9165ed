#include "core/shutdown.h"

#include "core/event_loop.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/network_mode.h"
#include "core/questions.h"
#include "core/send_message.h"
#include "core/sound_effects.h"
#include "core/startup.h"
#include "core/text.h"
#include "core/utilities.h"

namespace core {

bool Ask_To_Quit(Game& game, const std::string& question) {
    game.Answer_Buttons = kButtonsYesNo;
    game.Answer_Text = question;
    game.Answer_Style = 1;
    game.Answer_Title = kTitleVarnmoor;
    Show_Question_Box(game, 1);
    return game.Answer_Result == kAnswerYes;
}

void Release_Game_Data(Game& game) {
    game.Replay_List.assign(1, std::string());
    game.Replay_Count = 0;
    game.Missions.fill(Mission{});
    game.Message_Lines.fill(Message_Line{});
    game.Units.fill(Unit{});
    game.Unit_List_Ids.fill(0);
    game.Aircraft_Types.fill(Aircraft_Type{});
    game.Target_List_Ids.fill(0);
    game.Week_Events.fill(Week_Event{});
    game.Raid_Results.assign(1, Raid_Result{});
    game.Raid_Result_Count = 0;
    game.Campaign_Weeks.fill(Week_Stats{});
    for (std::vector<Map_Point>& region : game.Map_Regions) region.clear();
}

void End_Program(Game& game, const Startup_Environment& clock) {
    Log& log = game.program_log();
    log.write_line(">>>>>>> Ending Game...");
    if (core::Network_Mode(game.Game_Mode)) {
        game.Net_Message = Player_Quit_Message();
        Send_Message(game, kKindMessage, game.Net_Message);
    }
    // After the goodbye, so that the close delivers it first.
    game.views().peer_link().exit_network();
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
