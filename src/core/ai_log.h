// The computer opponent's log (file 6, "Data\QRV_AI_Test.log"): its opener with the banner, and
// the one test every opponent procedure makes before it writes a line.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace core {

class Game;

// The banner's title line.
inline constexpr std::string_view kAILogBanner =
    "*************************** QRV GAME AI LOG ****************************";

// Opens the opponent's log for output in the data folder (in memory for a game without one),
// replacing the log of the run before, and writes its banner: the title, an empty line, "Program
// launched at " with `date_time_group`, an empty line and a rule of 72 asterisks. False when the
// file cannot be opened; the log then stays closed and every line meant for it is dropped.
bool Open_AI_Log(Game& game, std::string_view date_time_group);

// Whether the opponent's lines are written: below test level 1 with the log open. Nothing is
// formatted for a closed log.
bool AI_Logging(Game& game);

// Writes one line to the opponent's log while its lines are written.
void AI_Log(Game& game, std::string_view line);

// Writes `heading` between two empty lines while the opponent's lines are written.
void ai_log_heading(Game& game, const char* heading);

// Writes the line `make_line()` returns while the opponent's lines are written. The line is built
// only then: the night's control runs every pulse, and with the log closed it formats nothing.
template <class MakeLine>
requires std::is_invocable_r_v<std::string, MakeLine>
void AI_Log(Game& game, MakeLine&& make_line) {
    if (AI_Logging(game)) AI_Log(game, std::string_view(make_line()));
}

}  // namespace core
