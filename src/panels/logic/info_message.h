// The main window's one-line notice: the text a panel leaves in Info_Message, shown in the
// question box with the game's title and a single OK, waiting until it is answered.
#pragma once

namespace core {
class Game;
}

namespace panels {

// Shows Info_Message in the question box titled "  Varnmoor" with the button "OK" and the plain
// style, centred on the main window; the caller sets Info_Message just before.
void Info_Msg(core::Game& game);

}  // namespace panels
