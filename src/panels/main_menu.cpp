#include "panels/main_menu.h"

#include <string>

#include "core/file_dialog.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/new_game_setup.h"
#include "core/night_timers.h"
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
#include "panels/main_window/main_window_faces.h"
#include "platform/ui/application.h"
#include "simulation/clock.h"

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
    using faces::Face_Pair;
    const auto face = [pressed](const Face_Pair& pair) { return pressed ? pair.pressed : pair.up; };
    const bool british = game.Player_Side == core::kBritish;
    switch (Index) {
        case kSaveGame:
            return face(faces::kSaveGame);
        case kZoom:
            if (game.Map_Zoomed == 1) return face(faces::kZoomOut);
            if (game.Map_Zoomed == 0) return face(faces::kZoomIn);
            return 0;
        case kSendMessage:
            return face(faces::kSendMessage);
        case 4:
            return face(faces::kPreviousRaid);
        case 5:
            return face(faces::kNextRaid);
        case 6:
            return face(british ? faces::kPreviousUnitBritish : faces::kPreviousUnitGerman);
        case 7:
            return face(british ? faces::kNextUnitBritish : faces::kNextUnitGerman);
        case 8:
            return face(faces::kUnitButton8);
        case 9:
            return face(faces::kUnitButton9);
        case 10:
            return face(faces::kUnitButton10);
        case 12:
            return face(faces::kUnitButton12);
        case kQuitGame:
            return face(faces::kQuitGame);
        case kOptions:
            return face(faces::kOptions);
        case kPause:
            // Released, the button shows the face of what its click makes of the night.
            return face(game.Game_Running ? faces::kPauseWhilePaused : faces::kPauseWhileRunning);
        case kHelp:
        case kStatusHelp:
            return face(faces::kHelp);
        case kSpeed:
            if (game.Game_Speed == 1000) return face(faces::kSpeedNormal);
            if (game.Game_Speed == 200) return face(faces::kSpeedFast);
            if (game.Game_Speed == 100 && pressed) return faces::kSpeedDeveloperPressedFace;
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
        case kPause:
            if (game.Game_State == core::kStatePulse || game.Game_State == core::kStateReplaying ||
                game.Game_State == core::kStateNightRunning) {
                simulation::Pause_Game(game);
            }
            break;
        // The chat window, the raid and unit commands and speed come with the network, the
        // night and the panels.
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
    core::Stop_Night_Timers(game);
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
