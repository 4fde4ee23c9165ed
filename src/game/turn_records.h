// What a computer keeps, in its data folder, of each game by e-mail it plays: the last turn file
// it handed over for its player's side and, for the German player, the last British turn whose
// night it began, with that night's start until its turn file is saved. The turn files that come
// back are judged against them (game/turn_file_checks).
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
// "<identity>.njg" (the German player's), "<identity>.flown" (the week of the last British turn
// the German player flew, and how many times its night was begun) and "<identity>.night" (that
// night's start).
inline constexpr const char* kTurnRecordsFolder = "E-mail Games";

// What this computer keeps of one game for the player of one side.
struct TurnRecord {
    // The last turn file handed over, as it was saved; none before the first.
    std::optional<std::string> handed_over;
    // The German player's: the week of the last British turn whose night began here; 0 none.
    int flown_week = 0;
    // The German player's: how many times that night was begun here (1 for a record kept before
    // the count was); 0 with no week.
    int night_starts = 0;
    // The German player's: the saved game of that night's start (the German orders and the
    // random generator as they stood when the player left planning), while no turn file of the
    // night has been saved; none once one has (or for a night begun before starts were kept).
    std::optional<std::string> night_start;
};

// The night start's file of the game `identity`, as it stands in the data folder
// ("E-mail Games/<identity>.night").
std::string Night_Start_File_Name(std::string_view identity);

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

// The German player starts the night of the game's week: that British turn is flown, and the game
// as it stands now is kept as the night's start, so that a night broken off (the program quit or
// killed) can be flown from it to its end. The start is counted first: one more than the record
// holds for the same week, else 1, in Night_Starts and in the record, so that the night's turn
// file tells the British player how many times the night was begun.
void Record_Night_Started(core::Game& game);

// The German player saved the turn file at the end of the game's night: its start is no longer
// kept.
void Record_Night_Handed_Over(core::Game& game);

// The week of the German player's game by e-mail that this computer began a night of last (by
// the records' times), or none when it keeps none.
std::optional<int> Latest_German_Game_Week(const core::Game& game);

}  // namespace game
