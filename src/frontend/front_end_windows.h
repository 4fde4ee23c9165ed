// The windows the set-up menu and the main window open that belong to other parts of the
// front end: scenario settings, game options, About, the help document, the load dialog and the
// network windows. The menu goes through these, so that it names each window in one place.
#pragma once

#include <filesystem>

namespace core {
class Game;
}
namespace platform::shell {
class DocumentOpener;
}

namespace frontend {

// The scenario settings window frmGLevel, modal; its OK applies the settings.
void Show_Scenario_Settings(core::Game& game);

// The options dialog, modal.
void Show_Game_Options(core::Game& game);

// The About box, shown without waiting.
void Show_About_Box(core::Game& game);

// The help button: the normal pointer, no pending map action, the help document of the install
// folder in the viewer that `opener` finds (the desktop's when none is given).
void Show_Help(core::Game& game, platform::shell::DocumentOpener* opener = nullptr);

// The load dialog (File_Dialog_Mode 1), modal; it loads the chosen game.
void Show_Load_Dialog(core::Game& game);

// The host or join window, by Game_Mode, which the main window's network start timer opens, in
// its place along the main window's right-hand side; Session_Open false.
void Open_Network_Window(core::Game& game);

}  // namespace frontend
