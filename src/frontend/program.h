// The program around the game: the start-up, the event loop, and what becomes of an error that
// no step of the game caught.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace core {
class Game;
}
namespace platform::ui {
class Application;
}

namespace frontend {

// The program's exit status.
inline constexpr int kExitNormal = 0;
// The start-up failed: no window, an error out of the main window's load, or the start-up
// itself ended the program (no sound output).
inline constexpr int kExitStartupFailed = 1;
// An error escaped the event loop; the game was kept as the recovery file where possible.
inline constexpr int kExitInternalError = 2;
// The command line was not understood: the usage was printed.
inline constexpr int kExitUsage = 2;

// The saved game an escaped error leaves in the data folder's "Saved Games".
inline constexpr const char* kRecoveryFileName = "Recovery.btl";

// Tells the player something when the game's own windows cannot: the real program shows the
// machine's plain message window.
using PlainNotice = std::function<void(const std::string& text)>;

// Ends the process at once with `status`, the streams flushed: no window, wait or handler under
// way is resumed, nothing is destroyed. For the end the system orders (a termination signal),
// once the game has said its goodbye and closed its files.
[[noreturn]] void End_Process(int status);

// Runs the program: `start_up` (the main window's load), then the event loop until the player
// quits. Returns the exit status: kExitNormal after a normal end, kExitStartupFailed when the
// start-up threw or ended the program itself, and Handle_Escaped_Error's status when an error
// escaped the loop.
int Run_Program(core::Game& game, platform::ui::Application& app,
                const std::function<void()>& start_up, const PlainNotice& plain_notice);

// The end of a run that an error escaped from: the error goes to the program log, every timer
// stops, the game in memory is saved as the recovery file, the player is told in the game's
// message box (or the plain notice when that fails) and the result is kExitInternalError.
// Nothing it meets on the way escapes it.
int Handle_Escaped_Error(core::Game& game, std::string_view what, const PlainNotice& plain_notice);

// Writes the game in memory atomically as "Recovery.btl" in the data folder's "Saved Games"
// (made when missing) without changing the game. The file's path, or nothing when the game has
// no data folder or the file could not be written.
std::optional<std::filesystem::path> Save_Recovery_Game(core::Game& game);

// What the player is told after an escaped error, with or without the recovery file.
std::string Internal_Error_Text(const std::optional<std::filesystem::path>& recovery_file);

}  // namespace frontend
