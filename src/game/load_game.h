// Loading a whole game, with what a load recomputes that the file does not hold (the clock's
// display, the sun's pulses, the victory level, the week's production models), and the one
// procedure that loads or saves by mode.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/random.h"

namespace core {
class Game;
struct GameState;
struct GameFileFailure;
}  // namespace core

namespace game {

// Loads (mode core::kGameFileLoad) or saves (mode core::kGameFileSave) the game at `path`, which
// is opened as given, whatever its length. Returns true when it worked. A load reads the whole
// file into a copy of the state and takes it over only when every block was read, so a failed
// load leaves the game as it was; a save writes a temporary file beside the old one and renames
// it over it, so a failed save leaves the old file as it was. Either failure shows the file-error
// notice with "Cannot load ... " or "Cannot save ... " and the path, a load's with what is wrong
// with the file on a line of its own. After a load or a save Game_File_Path is `path`: the path a
// file stores is never taken. A load restores the random generator the file carries. A load that
// worked makes the game another one (Game::game_generation), so a procedure waiting on the old
// one gives up.
bool Game_File(core::Game& game, int mode, const std::filesystem::path& path);

bool Load_Game_File(core::Game& game, const std::filesystem::path& path);

// Loads a game from a file's bytes already in memory (a game sent by the other computer);
// `path_text` names it in the trace lines and the notice, and becomes Game_File_Path.
bool Load_Game_Text(core::Game& game, std::string_view bytes, const std::string& path_text);

// The parts of a load, for a caller that judges the staged game before it takes it over.
// A file that did not read: the trace lines, one line in the program log and the file-error
// notice "Cannot load ... <path>" with what is wrong (Game_File_Problem_Text) on the next line.
void Report_Load_Failure(core::Game& game, const core::GameFileFailure& failure,
                         const std::string& path_text);
// A staged game read whole taken over: Game_File_Path becomes `path_text`, the generator the file
// carries is restored, the game is another one, the screens start afresh and what a load
// recomputes is recomputed.
void Take_Loaded_Game(core::Game& game, core::GameState&& staged,
                      const std::optional<core::RandomState>& generator,
                      const std::string& path_text);
// What a load recomputes that the file does not hold: the location marks (the cities as planning
// shows them, the directive's city in its own picture to the British player), the sun's pulses, the
// clock's display, the victory level and the week's production models; the combat reports are
// cleared. A game without windows (a staged copy) may be given too.
void Recompute_Loaded_Game(core::Game& game);

}  // namespace game
