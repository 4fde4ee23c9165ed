#include "frontend/mail.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "core/file_dialog.h"
#include "core/game.h"
#include "core/log.h"
#include "core/questions.h"
#include "frontend/open_request.h"
#include "platform/files/game_path.h"
#include "platform/shell/desktop_opener.h"

namespace frontend {

namespace {

namespace fs = std::filesystem;

// The turn file this side sends, when its last saved game is one that still exists.
std::string saved_turn_file(const core::Game& game, const std::string& extension) {
    const fs::path saved(game.Game_File_Path.trimmed());
    if (saved.empty() ||
        !platform::files::equal_ignoring_case(saved.extension().string(), extension)) {
        return {};
    }
    std::error_code error;
    if (!fs::is_regular_file(saved, error)) return {};
    return Path_Text(saved.filename());
}

}  // namespace

std::string Mail_Failure_Text(const core::Game& game) {
    const std::string extension = core::File_Dialog_Extension(core::kModeEmail, game.Player_Side);
    std::string file = saved_turn_file(game, extension);
    if (file.empty()) {
        file = game.Player_Side == core::kGerman
                   ? "the " + extension + " file you save when the night is over"
                   : "the " + extension + " file you save as you leave planning";
    }
    return "No mail program opened.\nAttach your turn file, " + file +
           ", to a message from your own mail program. It is in the folder:\n" +
           Path_Text(game.data_folder() / "Saved Games");
}

std::optional<int> Open_Mail(core::Game& game, platform::shell::DocumentOpener& opener) {
    const auto tell = [&game](const platform::shell::OpenResult& result) {
        game.program_log().warning("The mail program could not be opened (code " +
                                   std::to_string(result.code) + ")");
        game.Answer_Text = Mail_Failure_Text(game);
        game.Answer_Title = core::kTitlePBEM;
        game.Answer_Buttons = core::kButtonsOK;
        game.Answer_Style = 0;
        core::Show_Question_Box(game, 0);
    };
    const auto answer = Open_Watched(game, opener.open_address(kMailAddress), kMailOpening, tell);
    if (!answer) return std::nullopt;
    return answer->code;
}

std::optional<int> Open_Mail(core::Game& game) {
    platform::shell::DesktopOpener opener;
    return Open_Mail(game, opener);
}

}  // namespace frontend
