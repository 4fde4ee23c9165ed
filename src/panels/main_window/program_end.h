// The end of the program as the main window runs it: the closing screen, and the main window's
// unload that lets go of its pictures before the game's last steps.
#pragma once

namespace panels {

class frmQRV;

// Silences the sound effects, marks the program as quitting and shows the title window with the
// closing picture; the main window's closing timer ends the program five seconds later. At test
// level 0 and below nothing is shown and the timer fires after 100 ms.
void Closing_Screen(frmQRV& window);

// The main window's unload: its pictures released, then the rules' End_Program (the quit
// message, the game data and sound released, the last log lines, the event loop told to end).
void End_Program(frmQRV& window);

// The end the system orders (a termination signal), whatever the screen shows: nothing is asked
// and no closing screen shown; the film stopped, a line in the program log, the rules'
// End_Program, and the process ends with status 0.
[[noreturn]] void End_Program_At_Once(frmQRV& window);

}  // namespace panels
