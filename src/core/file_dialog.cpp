#include "core/file_dialog.h"

#include <filesystem>
#include <optional>

#include "core/game.h"
#include "core/numbers.h"
#include "core/passwords.h"
#include "core/text.h"
#include "core/utilities.h"
#include "platform/files/data_folder.h"

namespace core {

namespace {

constexpr const char* kDialogSavedGamesFolder = "Saved Games";

bool by_email(int game_mode) {
    return game_mode == kModeEmail;
}

}  // namespace

std::string File_Dialog_Extension(int game_mode, int player_side) {
    if (!by_email(game_mode)) return ".btl";
    return player_side == kGerman ? ".njg" : ".raf";
}

std::string File_Dialog_Pattern(int game_mode, int player_side, int dialog_mode) {
    if (!by_email(game_mode)) return "*.btl";
    if (dialog_mode == kFileDialogSave) return "*" + File_Dialog_Extension(game_mode, player_side);
    // A player loads the turn the other side has sent.
    return player_side == kGerman ? "*.raf" : "*.njg";
}

bool Is_Refused_Name_Char(int key_ascii) {
    switch (key_ascii) {
        case 186:
        case 188:
        case 190:
        case 191:
        case 220:
        case 222:
        case '"':
        case static_cast<unsigned char>(kFieldSeparator):
        case '/':
        case '\\':
            return true;
        default:
            return false;
    }
}

bool Is_Refused_Password_Char(int key_ascii) {
    if (key_ascii >= 0 && key_ascii < 32) return false;
    for (const auto& [plain, code] : Password_Table()) {
        if (static_cast<unsigned char>(plain) == key_ascii) return false;
    }
    return true;
}

std::vector<std::pair<std::string, std::string>> File_Dialog_Roots(const Game& game) {
    std::vector<std::pair<std::string, std::string>> roots;
    if (!game.data_folder().empty()) {
        const std::filesystem::path saved = game.data_folder() / kDialogSavedGamesFolder;
        // The start-up makes the folder; a dialog opened without it still has a place to save.
        if (platform::files::ensure_folder(saved))
            roots.emplace_back(kDialogSavedGamesFolder, saved.string());
    }
    if (const std::optional<std::string> home = platform::files::environment_value("HOME")) {
        std::error_code error;
        if (std::filesystem::is_directory(*home, error)) {
            roots.emplace_back("Home", std::filesystem::path(*home).lexically_normal().string());
        }
    }
    roots.emplace_back("File System", "/");
    // A home folder ending in a separator is spelled without it, as the folder list spells it.
    for (auto& [label, path] : roots) {
        while (path.size() > 1 && path.back() == '/') path.pop_back();
    }
    return roots;
}

std::string Default_Dialog_Folder(const Game& game) {
    return File_Dialog_Roots(game).front().second;
}

}  // namespace core
