// The windows the set-up menu and the main window open that are finished elsewhere: scenario
// settings, game options, About, the help document, the load dialog and the network windows.
// Each does what its callers rely on until its own window takes over.
#pragma once

#include <filesystem>

namespace core {
class Game;
}

namespace frontend {

// The scenario settings, shown modally: applies the settings the game holds (those of the
// starting scenario) to the new campaign.
void Show_Scenario_Settings(core::Game& game);

// The options dialog, shown modally: the preferences stay as they are.
void Show_Game_Options(core::Game& game);

// The About box, shown without waiting.
void Show_About_Box(core::Game& game);

// Opens a document in the viewer the machine has for it and returns the shell's code: above 32
// when the request was taken, 2 when the file is missing, 31 when there is no viewer.
int Load_Document(core::Game& game, const std::filesystem::path& path);

// The load dialog (File_Dialog_Mode 1), shown modally; it loads the chosen game.
void Show_Load_Dialog(core::Game& game);

// The host or join window, by Game_Mode, which the main window's network start timer opens.
void Open_Network_Window(core::Game& game);

}  // namespace frontend
