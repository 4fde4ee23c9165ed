// The player's mail program, opened on a new message so that a play-by-e-mail turn file can be
// sent: the player attaches the file; the game attaches nothing.
#pragma once

#include <optional>
#include <string>

namespace core {
class Game;
}
namespace platform::shell {
class DocumentOpener;
struct OpenResult;
}  // namespace platform::shell

namespace frontend {

// The address handed to the desktop: a new message to nobody yet.
inline constexpr const char* kMailAddress = "mailto:";

// What the player is told when no mail program opened: that none did, and the turn file to
// attach with the folder it is in. The file is named when this side's last saved game is its
// turn file; otherwise the text says which file the side saves, and when.
std::string Mail_Failure_Text(const core::Game& game);

// The passing word shown while the desktop starts the mail program.
inline constexpr const char* kMailOpening = "Opening your mail program...";

// Opens the mail program through `opener` (by default the desktop's; Open_Watched): the code of
// an answer that came at once, nothing while the desktop's opener is still at work, when
// "Opening your mail program..." is shown and the answer is heard when it comes. A failure, at
// once or however late, is written to the program log and told in the question box
// (Mail_Failure_Text); the game goes on.
std::optional<int> Open_Mail(core::Game& game, platform::shell::DocumentOpener& opener);
std::optional<int> Open_Mail(core::Game& game);

}  // namespace frontend
