// Saving a whole game, and the modes of the load and save procedure: the saved games, automatic
// saves, turn files and the starting scenario all use this one format.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace core {

class Game;
struct GameState;

// Modes of Game_File.
inline constexpr int kGameFileLoad = 1;
inline constexpr int kGameFileSave = 2;

// Saves the game at `path`, which is opened as given, whatever its length. Returns true when it
// worked. The save writes a temporary file beside the old one and renames it over it, so a failed
// save leaves the old file as it was and shows the file-error notice with "Cannot save ... " and
// the path. A save sets Game_File_Path to `path`; the file stores its own name alone, and the
// game's random generator.
bool Save_Game_File(Game& game, const std::filesystem::path& path);

// The trace lines of the saved game's block of command points and factors, written by a save and
// by a load that read that block.
void Trace_Block_10(Game& game, const GameState& state);

}  // namespace core
