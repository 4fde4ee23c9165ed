// The main window's keys: the shortcuts of the main menu and unit panel buttons, the arrows over
// the overview map and the information list, the readiness keys and the developer keys.
#pragma once

namespace panels {

class frmQRV;

// A key pressed with modifier set `Shift` (1 Shift, 2 Ctrl, 4 Alt). The half-scale map and the
// set-up menu pass their keys on to here.
void Main_Window_Key_Down(frmQRV& window, int& KeyCode, int Shift);

// A key released: the space bar pauses or resumes the night.
void Main_Window_Key_Up(frmQRV& window, int& KeyCode, int Shift);

// Ctrl+I at test level 0: the developer panel and the network status window.
void Show_Developer_Panel(frmQRV& window);

}  // namespace panels
