// The program's start-up as the main window's load runs it: from the program log to a fresh game
// behind the title screen.
#pragma once

namespace panels {

class frmQRV;

// Everything the main window's load does, in order: log, preferences, random seed, sound, title
// screen, the main window's layout, the data files, a fresh game and the map regions. False when
// sound could not start, in which case the program has been told to end.
bool Start_Program(frmQRV& window);

}  // namespace panels
