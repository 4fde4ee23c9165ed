// The rules of the program's end: the quit question, the release of the game data and the last
// lines of the program log.
#pragma once

#include <string>

namespace core {

class Game;
struct Startup_Environment;

// The text of the quit question.
inline constexpr const char* kQuitQuestion = "Are you sure you want to quit Varnmoor?";

// How long the closing screen stays before the program ends.
inline constexpr int kClosingScreenMs = 5000;

// Asks "Are you sure you want to quit Varnmoor?" (or `question`, which says it and more) in the
// neutral look, centred across the main window and 2350 twips from the top. True when the answer
// is "Yes".
bool Ask_To_Quit(Game& game, const std::string& question = kQuitQuestion);

// Closes the video device and empties the game's arrays and lists; the locations are kept.
void Release_Game_Data(Game& game);

// The end of the program once its windows have let go of their pictures: the quit message to the
// peer, the network session, the game data and the sound released, the last log lines (the time
// from `clock`), every file closed and the event loop told to end.
void End_Program(Game& game, const Startup_Environment& clock);

}  // namespace core
