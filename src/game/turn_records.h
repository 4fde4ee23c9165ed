// What a computer keeps, in its data folder, of each game by e-mail it plays: the last turn file
// it handed over for its player's side and, for the German player, the last British turn whose
// night it flew. The turn files that come back are judged against them (game/turn_file_checks).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace core {
class Game;
}  // namespace core

namespace game {

// The folder of the data folder that holds the records, one set of files per game and side,
// named by the game's identity: "<identity>.raf" (the British player's last turn handed over),
// "<identity>.njg" (the German player's) and "<identity>.flown" (the week of the last British
// turn the German player flew).
inline constexpr const char* kTurnRecordsFolder = "E-mail Games";

// What this computer keeps of one game for the player of one side.
struct TurnRecord {
    // The last turn file handed over, as it was saved; none before the first.
    std::optional<std::string> handed_over;
    // The German player's: the week of the last British turn whose night began here; 0 none.
    int flown_week = 0;
};

// Whether `game` keeps records: it has a data folder.
bool Keeps_Turn_Records(const core::Game& game);

// The record of the game `identity` for the player of `side`; none when the game is not one this
// computer has a record of for that side (or the identity is not one a game draws).
std::optional<TurnRecord> Read_Turn_Record(const core::Game& game, std::string_view identity,
                                           int side);

// Whether this computer keeps a record of any game for the player of `side`.
bool Keeps_Any_Turn_Record(const core::Game& game, int side);

// The turn file `text`, just saved by the player of the game's side, kept as the one handed over
// for the game. A record that cannot be written leaves one line in the program log.
void Record_Turn_Handed_Over(core::Game& game, std::string_view text);

// The German player starts the night of the game's week: that British turn is flown.
void Record_Night_Flown(core::Game& game);

}  // namespace game
