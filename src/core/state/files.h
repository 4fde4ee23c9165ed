// Game_File_Path is saved in block 1 and the side passwords in block 3; the other file paths,
// the dialog's last folder and the typed password are not saved.
#pragma once

#include <string>

#include "core/fixed_string.h"

namespace core {

struct FileState {
    FixedString<100> Game_File_Path;
    FixedString<100> Aircraft_File_Path;
    std::string Last_Folder, Last_Drive;
    // Stored scrambled, as the saved game holds them.
    std::string British_Password, German_Password;
    // The player's side's password as a loaded turn file holds it, unscrambled.
    std::string Password_Buffer;
};

}  // namespace core
