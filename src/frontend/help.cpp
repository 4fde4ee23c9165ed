#include "frontend/help.h"

#include "core/game.h"
#include "core/log.h"
#include "frontend/frm_answer.h"
#include "platform/files/game_path.h"
#include "platform/shell/desktop_opener.h"

namespace frontend {

std::filesystem::path Help_Document_Path(const std::filesystem::path& path) {
    std::filesystem::path document = path;
    if (platform::files::equal_ignoring_case(path.extension().string(), ".chm")) {
        document.replace_extension(".html");
    }
    return document;
}

int Load_Help_Document(core::Game& game, const std::filesystem::path& path,
                       platform::shell::DocumentOpener& opener) {
    core::Log_Trace(game, "** Load Document...");
    const platform::shell::OpenResult result = opener.open(Help_Document_Path(path));
    if (!result.started) {
        game.Answer_Text = kHelpLoadFailed;
        game.Answer_Title = kTitleVarnmoor;
        game.Answer_Buttons = kButtonsOK;
        game.Answer_Style = 0;
        Show_Question_Box(game, 0);
    }
    return result.code;
}

int Load_Help_Document(core::Game& game, const std::filesystem::path& path) {
    platform::shell::DesktopOpener opener;
    return Load_Help_Document(game, path, opener);
}

int Open_Help(core::Game& game, platform::shell::DocumentOpener& opener) {
    game.views().main_window().set_cursor(1);
    game.Pending_Action = 0;
    return Load_Help_Document(
        game, platform::files::map_game_path(game.install_folder(), kHelpDocument), opener);
}

int Open_Help(core::Game& game) {
    platform::shell::DesktopOpener opener;
    return Open_Help(game, opener);
}

}  // namespace frontend
