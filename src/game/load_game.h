// Loading a whole game, with what a load recomputes that the file does not hold (the clock's
// display, the sun's pulses, the victory level, the week's production models), and the one
// procedure that loads or saves by mode.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace core {
class Game;
}  // namespace core

namespace game {

// Loads (mode core::kGameFileLoad) or saves (mode core::kGameFileSave) the game at `path`, which
// is opened as given, whatever its length. Returns true when it worked. A load reads the whole
// file into a copy of the state and takes it over only when every block was read, so a failed
// load leaves the game as it was; a save writes a temporary file beside the old one and renames
// it over it, so a failed save leaves the old file as it was. Either failure shows the file-error
// notice with "Cannot load ... " or "Cannot save ... " and the path. After a load Game_File_Path
// holds the path stored in the file; a save sets it to `path`. A load that worked makes the game
// another one (Game::game_generation), so a procedure waiting on the old one gives up.
bool Game_File(core::Game& game, int mode, const std::filesystem::path& path);

bool Load_Game_File(core::Game& game, const std::filesystem::path& path);

// Loads a game from a file's bytes already in memory (a game sent by the other computer);
// `path_text` names it in the trace lines and the notice.
bool Load_Game_Text(core::Game& game, std::string_view bytes, const std::string& path_text);

}  // namespace game
