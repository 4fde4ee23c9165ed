// Game_File_Path is saved in block 1, the side passwords in block 3 and the game's identity on
// a line of its own after block 11; the other file paths, the dialog's last folder and the typed
// password are not saved.
#pragma once

#include <string>

#include "core/fixed_string.h"

namespace core {

struct FileState {
    FixedString<100> Game_File_Path;
    FixedString<100> Aircraft_File_Path;
    std::string Last_Folder, Last_Drive;
    // As the saved game holds them: a salted one-way hash, or the scrambled form of an older
    // file; empty for a side that never set one.
    std::string British_Password, German_Password;
    // The player's side's password as typed to a turn file that took it.
    std::string Password_Buffer;
    // Which campaign this is, drawn when it starts and kept by every file it is saved to, so
    // that a turn file of a game by e-mail is known for the game it belongs to; empty for a
    // game read from a file that holds none.
    std::string Game_Identity;
};

}  // namespace core
