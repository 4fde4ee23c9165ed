#include "core/shutdown.h"

#include "core/game.h"
#include "core/game_messages.h"
#include "core/main_window/frm_qrv.h"
#include "core/send_message.h"
#include "core/startup.h"
#include "core/utilities.h"
#include "frontend/frm_answer.h"
#include "frontend/frm_qrv_title.h"
#include "frontend/sound.h"
#include "platform/ui/application.h"

namespace core {

namespace {

namespace ui = platform::ui;

constexpr int kClosingPicture = 126;

}  // namespace

void Closing_Screen(Game& game) {
    frontend::Stop_All_SFX(game);
    frmQRV* window = Main_Window(game);
    if (game.Test_Level >= 1) {
        game.Quitting = true;
        ui::Application* app = game.application();
        if (app) app->MousePointer(ui::MousePointer::Hourglass);
        if (window) {
            window->tmrClosing.Interval(kClosingScreenMs);
            window->tmrClosing.Enabled(true);
        }
        if (app) {
            auto& title = app->load<frontend::frmQRVTitle>(game);
            title.lblVersion.Visible(false);
            title.Show();
            title.imgTitle.load_resource(kClosingPicture);
            title.Centre_Title_Picture(false);
            app->bring_to_front(title);
            // Drawn at once: when the main window itself is closing, the program ends before the
            // event loop would draw again.
            app->backend().present(app->render_frame());
        }
    } else if (window) {
        window->tmrClosing.Interval(100);
        window->tmrClosing.Enabled(true);
    }
}

bool Ask_To_Quit(Game& game) {
    game.Answer_Buttons = frontend::kButtonsYesNo;
    game.Answer_Text = kQuitQuestion;
    game.Answer_Style = 1;
    game.Answer_Title = frontend::kTitleVarnmoor;
    frontend::Show_Question_Box(game, 1);
    return game.Answer_Result == frontend::kAnswerYes;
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

void End_Program(Game& game) {
    Log& log = game.program_log();
    log.write_line(">>>>>>> Ending Game...");
    if (game.Game_Mode == kModeHost || game.Game_Mode == kModeClient) {
        game.Net_Message = Player_Quit_Message();
        Send_Message(game, kKindMessage, game.Net_Message);
    }
    // The network session arrives with the network game; closing it is harmless before.
    Release_Game_Data(game);
    if (frmQRV* window = Main_Window(game)) {
        for (ui::PictureBox* panel :
             {&window->picBackground, &window->picMap, &window->picMap2, &window->picPlanning,
              &window->picRaids, &window->picParent, &window->PicParent2}) {
            panel->set_picture(nullptr);
        }
        window->set_picture(nullptr);
    }
    frontend::Release_DirectSound(game);
    log.step_end("Game is Over <<<<<");
    log.blank_line();
    Startup_Environment clock;
    if (frmQRV* window = Main_Window(game)) clock = window->environment();
    log.write_line("Program Ended at " + Date_Time_Group(Local_Time(clock)));
    log.close();
    game.war_diary().close();
    game.turn_log().close();
    game.ai_log().close();
    if (ui::Application* app = game.application()) app->quit();
}

}  // namespace core
