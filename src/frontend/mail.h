// The player's mail program, opened on a new message so that a play-by-e-mail turn file can be
// sent: the player attaches the file; the game attaches nothing.
#pragma once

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

// Opens the mail program through `opener` (by default the desktop's), waits a moment for the
// desktop's answer with the windows alive (Await_Open) and returns its code. A failure is written
// to the program log and told in the question box (Mail_Failure_Text); the game goes on.
int Open_Mail(core::Game& game, platform::shell::DocumentOpener& opener);
int Open_Mail(core::Game& game);

}  // namespace frontend
