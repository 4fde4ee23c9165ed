#include "panels/main_menu.h"

#include <string>

#include "core/file_dialog.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/network_mode.h"
#include "core/night_timers.h"
#include "core/questions.h"
#include "core/send_message.h"
#include "core/sound_effects.h"
#include "core/state.h"
#include "core/wait.h"
#include "frontend/application_loop.h"
#include "frontend/file_dialog_form.h"
#include "frontend/frm_player_side.h"
#include "frontend/frm_qrv_commo.h"
#include "frontend/front_end_windows.h"
#include "game/new_game_setup.h"
#include "game/night_start.h"
#include "map/logic/cursors.h"
#include "map/logic/map_display.h"
#include "map/orders/raid_selection.h"
#include "network/leave_game.h"
#include "panels/logic/night_orders.h"
#include "panels/logic/unit_stepping.h"
#include "panels/main_window/frm_qrv.h"
#include "panels/main_window/main_window_faces.h"
#include "platform/ui/application.h"
#include "simulation/clock.h"
#include "simulation/routes.h"

namespace panels {
namespace {

namespace ui = platform::ui;

constexpr int kSaveGame = 1, kZoom = 2, kSendMessage = 3, kMenuNextRaid = 4, kMenuPreviousRaid = 5,
              kNextUnit = 6, kPreviousUnit = 7, kIntercept = 8, kPatrol = 9, kReturnToBase = 10,
              kCityOrder = 12, kQuitGame = 13, kSendMessageToo = 14, kOptions = 15, kMenuPause = 16,
              kHelp = 17, kSpeed = 18, kStatusHelp = 20;
// Repeat_Button of the held next and previous unit buttons.
constexpr int kRepeatPreviousUnit = 1, kRepeatNextUnit = 2;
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

// The document opener the main window was given, if any.
platform::shell::DocumentOpener* main_window_opener(const core::Game& game) {
    ui::Application* app = frontend::Application_Of(game);
    frmQRV* window = app != nullptr ? app->loaded<frmQRV>() : nullptr;
    return window != nullptr ? window->document_opener() : nullptr;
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
        case kMenuNextRaid:
            return face(faces::kNextRaid);
        case kMenuPreviousRaid:
            return face(faces::kPreviousRaid);
        case kNextUnit:
            return face(british ? faces::kNextUnitBritish : faces::kNextUnitGerman);
        case kPreviousUnit:
            return face(british ? faces::kPreviousUnitBritish : faces::kPreviousUnitGerman);
        case kIntercept:
            return face(faces::kIntercept);
        case kPatrol:
            return face(faces::kPatrol);
        case kReturnToBase:
            return face(faces::kReturnToBase);
        case kCityOrder:
            return face(faces::kCityOrder);
        case kQuitGame:
            return face(faces::kQuitGame);
        case kOptions:
            return face(faces::kOptions);
        case kMenuPause:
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
    if (Index == kNextUnit) game.Repeat_Button = kRepeatNextUnit;
    if (Index == kPreviousUnit) game.Repeat_Button = kRepeatPreviousUnit;
    set_face(game, Index, true);
}

void imgMMenu_MouseUp(core::Game& game, int Index) {
    game.Repeat_Button = 0;
    set_face(game, Index, false);
}

void imgMMenu_MouseMove(core::Game& game, int Index) {
    if (Index != kSpeed) return;
    std::string tip = game.Game_Speed == 1000
                          ? "Change to Accelerated Game Speed (Click or Press 'D')"
                          : "Change to Normal Game Speed (Click or Press 'D')";
    if (!game.Game_Running) tip = "Game Paused";
    game.views().main_window().set_menu_tooltip(kSpeed, tip);
}

void Show_Chat_Window(core::Game& game) {
    if (core::Network_Mode(game.Game_Mode)) frontend::Show_Radio(game);
}

void imgMMenu_Click(core::Game& game, int Index) {
    core::Play_SFX(game, core::kClickSound);
    if (Index == kSaveGame || Index == kQuitGame || Index == kMenuPause) {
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
            game.Pending_Action = 0;
            frontend::Show_Help(game, main_window_opener(game));
            break;
        case kMenuPause:
            if (game.Game_State == core::kStatePulse || game.Game_State == core::kStateReplaying ||
                game.Game_State == core::kStateNightRunning) {
                simulation::Pause_Game(game);
            }
            break;
        case kSendMessage:
        case kSendMessageToo:
            Show_Chat_Window(game);
            break;
        case kMenuNextRaid:
        case kMenuPreviousRaid:
            if (Index == kMenuNextRaid) {
                map::Next_Raid(game);
            } else {
                map::Previous_Raid(game);
            }
            map::Load_Cursor(game, map::kCursorNormal);
            game.Pending_Action = 0;
            break;
        case kNextUnit:
        case kPreviousUnit:
            if (Index == kNextUnit) {
                Next_Unit(game);
            } else {
                Previous_Unit(game);
            }
            map::Load_Cursor(game, map::kCursorNormal);
            game.Pending_Action = 0;
            break;
        case kIntercept:
            Order_Intercept_Mode(game, game.Current_Unit);
            break;
        case kPatrol:
            Order_Patrol_Mode(game, game.Current_Unit);
            break;
        case kReturnToBase:
            Return_To_Base(game, game.Current_Unit);
            break;
        case kCityOrder:
            Order_City_Mode(game, game.Current_Unit);
            break;
        case kSpeed:
            Change_Game_Speed(game);
            break;
        default:
            break;
    }
}

void Quit_This_Game(core::Game& game) {
    // One click would end a network game on both computers: the player is asked first there too.
    // By e-mail the question says what quitting does to the week.
    const std::string question = game::Quit_Game_Question(game);
    ask(game, core::kButtonsYesNo, question.c_str());
    if (game.Answer_Result != core::kAnswerYes) return;
    if (core::Network_Mode(game.Game_Mode)) {
        // The other computer is told, and its player learns why the game ended.
        network::Leave_Network_Game(game, true);
        return;
    }

    if (auto& sound = game.sound_effects())
        sound->device().stop(sound->buffer(kNightAmbienceBuffer));
    core::Stop_Night_Timers(game);
    game.Game_Running = false;
    core::Stop_All_SFX(game);
    map::Load_Cursor(game, 0);
    game.Game_State = core::kStatePlanning;

    ui::Application* app = frontend::Application_Of(game);
    if (!app) {
        game::Initialize_Game_Data(game);
        game::Start_New_Game(game);
        return;
    }
    auto& menu = app->load<frontend::frmPlayerSide>(game);
    auto centre_background = [&menu] {
        menu.picBackground.Move((menu.ScaleWidth() - menu.picBackground.Width()) / 2,
                                (menu.ScaleHeight() - menu.picBackground.Height()) / 2);
    };
    const int width = ui::kScreenWidth * ui::kTwipsPerPixel;
    const int height = ui::kScreenHeight * ui::kTwipsPerPixel;
    menu.Move(0, 0, width, height);
    core::Wait_Milliseconds(game, 200);
    centre_background();
    core::Wait_Milliseconds(game, 200);
    menu.picGtype.Visible(true);
    menu.picGtype.ZOrder(0);
    menu.Show();
    centre_background();
    game.views().main_window().hide();
    core::Wait_Milliseconds(game, 1000);
    game::Initialize_Game_Data(game);
    game::Start_New_Game(game);
}

}  // namespace panels
