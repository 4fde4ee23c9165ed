// The main window dressed for the player's side and the phase of the turn, in the form the
// start-up and the set-up menu need: panels, side pictures, captions and the window buttons.
#pragma once

namespace core {
struct Clock_Display;
}

namespace panels {

class frmQRV;

// Lays the window out for Game_State and Player_Side: the planning or the night panels, the
// command points, the game title and its difficulty word.
void Setup_GUI(frmQRV& window);

// Dresses the window for Player_Side (banner, pictures, header colours, button faces) and lays it
// out: the main window's part of Select_Side.
void Apply_Select_Side(frmQRV& window);

// Maximises the main window when it is normal (maximise face 519), else restores it and sends it
// to the back (face 520).
void imgMaxW_Click(frmQRV& window);

// The main menu strip at the top right, in front.
void Place_Main_Menu(frmQRV& window);

// The network status line: placed, pale yellow and hidden until the session reports.
void Place_Network_Status(frmQRV& window);

// The clock and calendar of the operations panel.
void Apply_Clock_Display(frmQRV& window, const core::Clock_Display& clock);

}  // namespace panels
