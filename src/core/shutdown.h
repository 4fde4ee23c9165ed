// The end of the program: the closing screen, the release of the game data and the last lines
// of the program log.
#pragma once

namespace core {

class Game;

// The text of the quit question.
inline constexpr const char* kQuitQuestion = "Are you sure you want to quit Varnmoor?";

// How long the closing screen stays before the program ends.
inline constexpr int kClosingScreenMs = 5000;

// Silences the sound effects, marks the program as quitting and shows the title window with the
// closing picture; the main window's closing timer ends the program five seconds later. At test
// level 0 and below nothing is shown and the timer fires after 100 ms.
void Closing_Screen(Game& game);

// Asks "Are you sure you want to quit Varnmoor?" in the neutral look, centred across the main
// window and 2350 twips from the top. True when the answer is "Yes".
bool Ask_To_Quit(Game& game);

// Closes the video device and empties the game's arrays and lists; the locations are kept.
void Release_Game_Data(Game& game);

// The main window's unload: the quit message to the peer, the network session, the game data,
// the pictures and the sound released, the last log lines, every file closed and the event loop
// told to end.
void End_Program(Game& game);

}  // namespace core
