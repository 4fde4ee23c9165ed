// Loading and saving a whole game: the saved games, automatic saves, turn files and the
// starting scenario all use this one format.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace core {

class Game;

// Modes of Game_File.
inline constexpr int kGameFileLoad = 1;
inline constexpr int kGameFileSave = 2;

// Loads (mode 1) or saves (mode 2) the game at `path`, which is opened as given, whatever its
// length. Returns true when it worked. A load reads the whole file into a copy of the state and
// takes it over only when every block was read, so a failed load leaves the game as it was; a
// save writes a temporary file beside the old one and renames it over it, so a failed save
// leaves the old file as it was. Either failure shows the file-error notice with
// "Cannot load ... " or "Cannot save ... " and the path. After a load Game_File_Path holds the
// path stored in the file; a save sets it to `path`. A load that worked makes the game another
// one (Game::game_generation), so a procedure waiting on the old one gives up.
bool Game_File(Game& game, int mode, const std::filesystem::path& path);

bool Load_Game_File(Game& game, const std::filesystem::path& path);
bool Save_Game_File(Game& game, const std::filesystem::path& path);

// Loads a game from a file's bytes already in memory (a game sent by the other computer);
// `path_text` names it in the trace lines and the notice.
bool Load_Game_Text(Game& game, std::string_view bytes, const std::string& path_text);

}  // namespace core
