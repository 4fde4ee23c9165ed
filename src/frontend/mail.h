// The player's mail program, opened on a new message so that a play-by-e-mail turn file can be
// sent: the player attaches the file; the game attaches nothing.
#pragma once

namespace core {
class Game;
}
namespace platform::shell {
class DocumentOpener;
}

namespace frontend {

// The address handed to the desktop: a new message to nobody yet.
inline constexpr const char* kMailAddress = "mailto:";

// Opens the mail program through `opener` (by default the desktop's) and returns its code. A
// failure is written to the program log and nothing more: the game goes on either way.
int Open_Mail(core::Game& game, platform::shell::DocumentOpener& opener);
int Open_Mail(core::Game& game);

}  // namespace frontend
