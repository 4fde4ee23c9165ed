// What the load and save dialog does with a chosen file: the staged load that checks a turn
// file's password before the game is replaced, the save with the side passwords, and the
// basing of German units left without an airfield.
#pragma once

#include <filesystem>
#include <string>

namespace core {
class Game;
}  // namespace core

namespace game {

enum class LoadOutcome {
    Loaded,           // the file is the current game now
    Failed,           // the file could not be read; the player was told, the game is unchanged
    PasswordRefused,  // a turn file with another password: a fresh game, Password_Failed set
};

// Reads the file at `path` (opened by its whole name) into a copy of the state. In a game by
// e-mail the player's side's stored password, unscrambled into Password_Buffer, must equal
// `typed_password` (blanks at both ends do not count); only then is the copy taken over and the
// war diary rebuilt from it. A refused password says "Password is Incorrect!", starts a fresh
// game and sets Password_Failed. The busy cursor shows while the file is read.
LoadOutcome Load_Chosen_Game(core::Game& game, const std::filesystem::path& path,
                             const std::string& typed_password);

// Stores the passwords (by e-mail the player's side's becomes the scrambled `typed_password`,
// the other side's stays; in any other game both are emptied) and writes the game to `path`
// under the busy cursor. True when the file was written.
bool Save_Chosen_Game(core::Game& game, const std::filesystem::path& path,
                      const std::string& typed_password);

// Sets the player's side's stored password as a save does.
void Store_Side_Passwords(core::Game& game, const std::string& typed_password);

// Every German unit among units 1 to 31 that is available and has no airfield goes to the first
// airfield that has no unit; a unit finds none when every airfield is taken.
void Base_Homeless_German_Units(core::Game& game);

}  // namespace game
