// The main window dressed for the player's side and the phase of the turn, in the form the
// start-up and the set-up menu need: panels, side pictures, captions and the window buttons.
#pragma once

namespace core {
class Game;
}

namespace panels {

// Lays the window out for Game_State and Player_Side: the planning or the night panels, the
// command points, the game title and its difficulty word.
void Setup_GUI(core::Game& game);

// Dresses the window for Player_Side (banner, pictures, header colours, button faces), lays it
// out and selects the side's first raid slot.
void Select_Side(core::Game& game);

// Maximises the main window when it is normal (maximise face 519), else restores it and sends it
// to the back (face 520).
void imgMaxW_Click(core::Game& game);

// The main menu strip at the top right, in front.
void Place_Main_Menu(core::Game& game);

// The network status line: placed, pale yellow and hidden until the session reports.
void Place_Network_Status(core::Game& game);

// The clock and calendar of the operations panel from the game's clock.
void Update_Clock_Display(core::Game& game);

// The difficulty word of the game title for the player's side ("- Historical" ...).
const char* Difficulty_Word(int player_side, int british_difficulty, int german_difficulty);

}  // namespace panels
