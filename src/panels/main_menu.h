// The main window's command buttons (the imgMMenu array): their faces and their commands.
#pragma once

namespace core {
class Game;
}

namespace panels {

// The face button `Index` shows, pressed or not, in the game's present state; 0 when the index
// has no button or the state keeps the face it has (the speed button at developer speed).
int Main_Menu_Face(const core::Game& game, int Index, bool pressed);

// Runs command `Index` as a click of its button does; the keyboard and other windows call it too.
void imgMMenu_Click(core::Game& game, int Index);
// A press shows the pressed face and marks a held next (6) or previous (7) unit button for the
// repeat timer; the release ends any repeat and shows the normal face.
void imgMMenu_MouseDown(core::Game& game, int Index);
void imgMMenu_MouseUp(core::Game& game, int Index);
// The pointer over the speed button (18) keeps its tooltip current; other indexes do nothing.
void imgMMenu_MouseMove(core::Game& game, int Index);

// The network chat window, opened by the message buttons (3 and 14).
void Show_Chat_Window(core::Game& game);

// "Quit This Game": after the player's "Yes" the night stops, the set-up menu comes back and a
// fresh campaign is prepared behind it; in a network game the other computer is told.
void Quit_This_Game(core::Game& game);

}  // namespace panels
