#include "panels/main_menu.h"

#include <string>

#include "core/file_dialog.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/new_game_setup.h"
#include "core/questions.h"
#include "core/send_message.h"
#include "core/sound_effects.h"
#include "core/state.h"
#include "core/wait.h"
#include "frontend/application_loop.h"
#include "frontend/file_dialog_form.h"
#include "frontend/frm_player_side.h"
#include "frontend/front_end_windows.h"
#include "map/logic/map_display.h"
#include "platform/ui/application.h"

namespace panels {
namespace {

namespace ui = platform::ui;

constexpr int kSaveGame = 1, kZoom = 2, kSendMessage = 3, kQuitGame = 13, kSendMessageToo = 14,
              kOptions = 15, kPause = 16, kHelp = 17, kSpeed = 18, kStatusHelp = 20;
constexpr int kNightAmbienceBuffer = 25;

void set_face(core::Game& game, int index, bool pressed) {
    if (const int face = Main_Menu_Face(game, index, pressed))
        game.views().main_window().set_menu_face(index, face);
}

void ask(core::Game& game, const char* buttons, const char* text) {
    game.Answer_Buttons = buttons;
    game.Answer_Text = text;
    game.Answer_Title = core::kTitleVarnmoor;
    game.Answer_Style = 1;
    core::Show_Question_Box(game);
}

bool network_game(const core::Game& game) {
    return game.Game_Mode == core::kModeHost || game.Game_Mode == core::kModeClient;
}

}  // namespace

int Main_Menu_Face(const core::Game& game, int Index, bool pressed) {
    const bool british = game.Player_Side == core::kBritish;
    switch (Index) {
        case kSaveGame:
            return pressed ? 337 : 336;
        case kZoom:
            if (game.Map_Zoomed == 1) return pressed ? 335 : 332;
            if (game.Map_Zoomed == 0) return pressed ? 333 : 334;
            return 0;
        case kSendMessage:
            return pressed ? 343 : 342;
        case 4:
            return pressed ? 440 : 439;
        case 5:
            return pressed ? 438 : 437;
        case 6:
            return british ? (pressed ? 440 : 439) : (pressed ? 471 : 470);
        case 7:
            return british ? (pressed ? 438 : 437) : (pressed ? 473 : 472);
        case 8:
            return pressed ? 475 : 474;
        case 9:
            return pressed ? 477 : 476;
        case 10:
            return pressed ? 479 : 478;
        case 12:
            return pressed ? 481 : 480;
        case kQuitGame:
            return pressed ? 341 : 340;
        case kOptions:
            return pressed ? 345 : 344;
        case kPause:
            return game.Game_Running ? (pressed ? 540 : 543) : (pressed ? 539 : 544);
        case kHelp:
        case kStatusHelp:
            return pressed ? 592 : 593;
        case kSpeed:
            if (game.Game_Speed == 1000) return pressed ? 613 : 610;
            if (game.Game_Speed == 200) return pressed ? 611 : 612;
            if (game.Game_Speed == 100 && pressed) return 611;
            return 0;
        default:
            return 0;
    }
}

void imgMMenu_MouseDown(core::Game& game, int Index) {
    set_face(game, Index, true);
}

void imgMMenu_MouseUp(core::Game& game, int Index) {
    game.Repeat_Button = 0;
    set_face(game, Index, false);
}

void imgMMenu_Click(core::Game& game, int Index) {
    core::Play_SFX(game, core::kClickSound);
    if (Index == kSaveGame || Index == kQuitGame || Index == kPause) {
        if (game.Game_State == core::kStateRaidPlanner) {
            ask(game, core::kButtonsOK, "Exit the Raid Planner before continuing further!");
            return;
        }
        game.views().main_window().hide_mission_panel();
    }
    switch (Index) {
        case kSaveGame:
            frontend::Show_File_Dialog(game, core::kFileDialogSave);
            break;
        case kZoom:
            map::Switch_Maps(game);
            break;
        case kQuitGame:
            Quit_This_Game(game);
            break;
        case kOptions:
            frontend::Show_Game_Options(game);
            break;
        case kHelp:
        case kStatusHelp:
            frontend::Show_Help(game);
            break;
        // The chat window, the raid and unit commands, pause and speed come with the network,
        // the night and the panels.
        case kSendMessage:
        case kSendMessageToo:
        default:
            break;
    }
}

void Quit_This_Game(core::Game& game) {
    if (network_game(game)) {
        game.Answer_Result = core::kAnswerYes;
    } else {
        ask(game, core::kButtonsYesNo, "Are you sure you want to quit this game?");
    }
    if (game.Answer_Result != core::kAnswerYes) return;

    if (auto& sound = game.sound_effects())
        sound->device().stop(sound->buffer(kNightAmbienceBuffer));
    game.views().main_window().stop_timers();
    game.Game_Running = false;
    core::Stop_All_SFX(game);
    map::Load_Cursor(game, 0);
    game.Game_State = core::kStatePlanning;

    ui::Application* app = frontend::Application_Of(game);
    if (!app) {
        core::Initialize_Game_Data(game);
        core::Start_New_Game(game);
        return;
    }
    auto& menu = app->load<frontend::frmPlayerSide>(game);
    auto centre_background = [&menu] {
        menu.picBackground.Move((menu.ScaleWidth() - menu.picBackground.Width()) / 2,
                                (menu.ScaleHeight() - menu.picBackground.Height()) / 2);
    };
    const int width = ui::kScreenWidth * ui::kTwipsPerPixel;
    const int height = ui::kScreenHeight * ui::kTwipsPerPixel;
    if (network_game(game)) {
        core::Send_Message(game, core::kKindJournalled, core::Leave_Game_Message());
        menu.picGtype.Visible(true);
        menu.picGtype.ZOrder(0);
        menu.Move(0, 0, width, height);
        menu.Show();
    } else {
        menu.Move(0, 0, width, height);
        core::Wait_Milliseconds(game, 200);
        centre_background();
        core::Wait_Milliseconds(game, 200);
        menu.picGtype.Visible(true);
        menu.picGtype.ZOrder(0);
        menu.Show();
    }
    centre_background();
    game.views().main_window().hide();
    core::Wait_Milliseconds(game, 1000);
    core::Initialize_Game_Data(game);
    core::Start_New_Game(game);
}

}  // namespace panels
