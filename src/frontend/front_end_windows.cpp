#include "frontend/front_end_windows.h"

#include <system_error>

#include "core/file_dialog.h"
#include "core/game.h"
#include "core/log.h"
#include "core/new_game_setup.h"

namespace frontend {

namespace {

constexpr int kShellFileNotFound = 2;
constexpr int kShellNoAssociation = 31;

}  // namespace

void Show_Scenario_Settings(core::Game& game) {
    core::Set_Game_Level(game);
}

void Show_Game_Options(core::Game& /*game*/) {}

void Show_About_Box(core::Game& /*game*/) {}

int Load_Document(core::Game& game, const std::filesystem::path& path) {
    core::Log_Trace(game, "** Load Document...");
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return kShellFileNotFound;
    return kShellNoAssociation;
}

void Show_Load_Dialog(core::Game& game) {
    core::Show_File_Dialog(game, core::kFileDialogLoad);
}

void Open_Network_Window(core::Game& /*game*/) {}

}  // namespace frontend
