// Combat reports and the message ring: Post_Message files a report in the 50-line ring that the
// combat report list shows; Clear_Messages empties it.
#pragma once

#include <string>

namespace core {

class Game;

// Posts Message_Text: a copy to the other computer ("250"), the war diary and turn log lines
// without a stamp, then the report stamped with the clock ("2130:  ...") filed in the ring and
// shown newest last and selected. At game speeds 200 and 1000 it then waits 300 ms.
// On return Message_Text holds the stamped line.
void Post_Message(Game& game);

// Sets Message_Text to `text` and posts it.
void post_report(Game& game, std::string text);

// The names a report gives: unit `unit`'s and aircraft type `type`'s, without their padding.
std::string report_unit_name(const Game& game, int unit);
std::string report_type_name(const Game& game, int type);

// Empties the ring and the list and puts the game speed back to 1000 ms; a speed button that
// blinked at a fast speed stops and shows the normal speed.
void Clear_Messages(Game& game);

// Number of lines of the ring; after it has scrolled the list shows one fewer.
inline constexpr int kMessageRingLines = 50;

}  // namespace core
