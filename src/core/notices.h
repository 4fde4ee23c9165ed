// The "  File Error!" notice that file procedures show when a file cannot be read or written.
#pragma once

#include <string>

namespace core {

class Game;

inline constexpr const char* kFileErrorTitle = "  File Error!";

// Shows the question box as the file-error notice (title "  File Error!", the given text, an
// "OK" button, neutral style) through the question view and waits for OK. Without a window the
// notice is only recorded in the question box's variables, with "OK" as the pressed button, so
// callers and tests see the state a player's OK leaves behind.
void Show_File_Error(Game& game, const std::string& text);

}  // namespace core
