// The plain message box of the machine's own errors (no sound output, a missing sound file):
// a text and an OK button, shown in the question box without disturbing its variables.
#pragma once

#include <string>

namespace core {
class Game;
}

namespace frontend {

// Shows `text` under the title "  Varnmoor" with an OK button in the neutral look and waits for
// the player. The question box's variables (title, text, buttons, style and the answer word) are
// as they were afterwards, so a question the program was asking is not disturbed. Without a
// window system it does nothing: the caller's log line is the record.
void Message_Box(core::Game& game, const std::string& text);

}  // namespace frontend
