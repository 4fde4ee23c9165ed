// The load and save dialog's rules: which files each game type and side sees,
// the extension a save adds, the keys the name and password boxes refuse, and the roots the
// drive list offers.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {

class Game;

// Modes of File_Dialog_Mode.
inline constexpr int kFileDialogClosed = 0;
inline constexpr int kFileDialogLoad = 1;
inline constexpr int kFileDialogSave = 2;

// The sound of a refused key or a refused OK.
inline constexpr int kRefusalSound = 101;

// How the dialog ended, for the window that opened it.
enum class FileDialogResult {
    NotShown,         // there is no window system
    Loaded,           // a game was loaded and is the current game
    Saved,            // the game was written to the chosen file
    NotSaved,         // a double-clicked file was not overwritten
    Cancelled,        // Cancel, the close box or Esc
    PasswordRefused,  // a turn file's password was refused: the set-up menu comes back
};

// "*.btl" outside play by e-mail. By e-mail a player loads the other side's turn files and saves
// his own: the British side writes ".raf" and the German side ".njg".
std::string File_Dialog_Pattern(int game_mode, int player_side, int dialog_mode);
// The extension a save adds to the typed name (".btl", ".raf" or ".njg").
std::string File_Dialog_Extension(int game_mode, int player_side);

// Characters the name box drops: the design's six (º ¼ ¾ ¿ Ü Þ), the double quote (the saved
// game stores its path in quotes), the message field separator (the name travels in a message)
// and both folder separators (a name is never a path).
bool Is_Refused_Name_Char(int key_ascii);
// Characters the password box drops: everything the password scrambling cannot give back as
// typed (anything but printable ASCII, the backquote, the tilde and the vertical bar), Ü among
// them. Control keys (Backspace) pass.
bool Is_Refused_Password_Char(int key_ascii);

// The roots the drive list offers, as (label, path): the saved-games folder of the data folder
// (when there is a data folder), the home folder (when known) and the file-system root.
std::vector<std::pair<std::string, std::string>> File_Dialog_Roots(const Game& game);
// The folder the dialog starts in when Last_Folder names none: the saved-games folder, else the
// home folder, else the root.
std::string Default_Dialog_Folder(const Game& game);

}  // namespace core
