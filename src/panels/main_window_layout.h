// The main window dressed for the player's side and the phase of the turn, in the form the
// start-up and the set-up menu need: panels, side pictures, captions and the window buttons.
#pragma once

namespace panels {

class frmQRV;

// Lays the window out for Game_State and Player_Side: the planning or the night panels, the
// command points, the game title and its difficulty word.
void Setup_GUI(frmQRV& window);

// Dresses the window for Player_Side (banner, pictures, header colours, button faces) and lays it
// out: the main window's part of Select_Side.
void Apply_Select_Side(frmQRV& window);

}  // namespace panels
