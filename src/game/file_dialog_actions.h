// What the load and save dialog does with a chosen file: the staged load that checks a turn
// file's password before the game is replaced, the save with the side passwords, and the
// basing of German units left without an airfield.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace game {

enum class LoadOutcome {
    Loaded,           // the file is the current game now
    Failed,           // the file could not be read; the player was told, the game is unchanged
    PasswordRefused,  // a turn file with another password: the game unchanged, the set-up menu
                      // to come back (Is_New_Game and Password_Failed set)
    Refused,  // a turn file this player may not load (Turn_File_Refusal, or a journal that cannot
              // be played back); the player was told, the game is unchanged
};

// Whether the journal of a German turn file read into `staged` can be played back whole on
// `game`'s computer: none when it can, else the notice that refuses it. The message dispatcher
// that can tell stands above the game's flow, so the caller hands the check in.
using JournalCheck =
    std::function<std::optional<std::string>(core::Game& game, const core::GameState& staged)>;

// Reads the file at `path` (opened by its whole name) into a copy of the state; the game itself
// is changed only when every check has passed. A file that does not read is told with what is
// wrong with it. In a game by e-mail `typed_password` (blanks at both ends do not count) must be
// the player's side's password, as this computer handed it over with the game or, with no
// record of the game here, as the file holds it: a wrong one says "Password is Incorrect!" and
// sets Is_New_Game and Password_Failed; a right one is kept in Password_Buffer once the file is
// taken. The German player's British turn file of a night broken off offers that night from its
// start (Broken_Night_Of); one whose start is lost offers the night again from the file itself
// (Lost_Night_Start_Of), judged then as when the night was first begun. Then the file must be
// what this player may load (Turn_File_Refusal), answer what this computer keeps of its game
// (Turn_Record_Refusal), and for the British player its journal must pass `journal_check`; a
// refusal shows its notice titled "  Varnmoor PBEM" and leaves one line in the program log. A
// question answered "No" refuses the file with one line in the program log, and the game is as it
// was. Only then is the copy taken over and the war diary rebuilt from it; a file of a game this
// computer has no record of is then told as taken for the game's start, and one without an
// identity is given one. The busy cursor shows while the file is read.
LoadOutcome Load_Chosen_Game(core::Game& game, const std::filesystem::path& path,
                             const std::string& typed_password, const JournalCheck& journal_check);

// Stores the passwords (Store_Side_Passwords) and writes the game to `path` under the busy
// cursor; by e-mail the file written is kept as the turn handed over (Record_Turn_Handed_Over).
// True when the file was written.
bool Save_Chosen_Game(core::Game& game, const std::filesystem::path& path,
                      const std::string& typed_password);

// Sets the stored passwords as a save does: by e-mail the player's side's becomes the hash of
// `typed_password` (empty for an empty one) and the other side's is kept, an older file's
// scrambled form turned into its hash; in any other game both are emptied. False, nothing
// changed, when a hash cannot be made.
bool Store_Side_Passwords(core::Game& game, const std::string& typed_password);

// Every German unit among units 1 to 31 that is available and has no airfield goes to the first
// airfield that has no unit; a unit finds none when every airfield is taken.
void Base_Homeless_German_Units(core::Game& game);

}  // namespace game
