#include "frontend/help.h"

#include "core/game.h"
#include "core/log.h"
#include "frontend/frm_answer.h"
#include "frontend/open_request.h"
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

std::optional<std::string> Help_Failure_Text(const platform::shell::OpenResult& result,
                                             const std::filesystem::path& document) {
    if (result.accepted()) return std::nullopt;
    std::string why;
    if (!result.started) {
        why = "Nothing on this computer opens documents. Open this file in a web browser:";
    } else if (result.code == platform::shell::kOpenFileNotFound) {
        why = "The help document is missing:";
    } else {
        why = "No program to show it is set up. Open this file in a web browser:";
    }
    return std::string(kHelpLoadFailed) + "\n" + why + "\n" + Path_Text(document);
}

std::optional<int> Load_Help_Document(core::Game& game, const std::filesystem::path& path,
                                      platform::shell::DocumentOpener& opener) {
    core::Log_Trace(game, "** Load Document...");
    const std::filesystem::path document = Help_Document_Path(path);
    const auto tell = [&game, document](const platform::shell::OpenResult& result) {
        const std::optional<std::string> text = Help_Failure_Text(result, document);
        if (!text) return;
        game.Answer_Text = *text;
        game.Answer_Title = kTitleVarnmoor;
        game.Answer_Buttons = kButtonsOK;
        game.Answer_Style = 0;
        Show_Question_Box(game, 0);
    };
    const auto answer = Open_Watched(game, opener.open(document), kHelpOpening, tell);
    if (!answer) return std::nullopt;
    return answer->code;
}

std::optional<int> Load_Help_Document(core::Game& game, const std::filesystem::path& path) {
    platform::shell::DesktopOpener opener;
    return Load_Help_Document(game, path, opener);
}

std::optional<int> Open_Help(core::Game& game, platform::shell::DocumentOpener& opener) {
    game.views().main_window().set_cursor(1);
    game.Pending_Action = 0;
    return Load_Help_Document(
        game, platform::files::map_game_path(game.install_folder(), kHelpDocument), opener);
}

std::optional<int> Open_Help(core::Game& game) {
    platform::shell::DesktopOpener opener;
    return Open_Help(game, opener);
}

}  // namespace frontend
