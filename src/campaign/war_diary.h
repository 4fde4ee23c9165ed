// The war diary: the night's written record in "Data/Radio.txt" of the data folder (file number
// 2), its opening and closing, the entries shared with the other computer, and its rebuilding
// from the message journal after a load.
#pragma once

#include <string>
#include <string_view>

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace campaign {

// The header of a diary: `stars` "*", "Operational Summary for ", the game day in the Str form,
// a blank, the month, `stars` "*". A night's diary has twelve stars a side, a rebuilt one 26.
inline constexpr int kNightHeaderStars = 12;
inline constexpr int kRebuiltHeaderStars = 26;
std::string Diary_Header(const core::GameState& state, int stars);

// Opens the diary for the night, emptying it, and writes the night's header and an empty line.
// The start of a night and the receiver of the night's beginning open it so. A diary that cannot
// be opened stays closed and the night goes on without it. Without a data folder the diary is
// kept in memory only.
void Open_War_Diary(core::Game& game);

// Closes the diary; what it holds stays in the file for the viewer.
void Close_War_Diary(core::Game& game);

// Writes `text` as one diary line and sends it to the other computer (and the journal) as a
// diary line for both sides. While a recorded turn is replayed it does nothing: the replayed
// messages write the diary themselves. A closed diary drops the line; it is sent all the same.
void Diary_Entry(core::Game& game, std::string_view text);

// Rewrites the diary from the journal of the game just loaded: the rebuilt header with the
// loaded date, an empty line, then field 3 of every journalled report line ("250") and diary
// line ("260") whose side is 0 or Player_Side, in order; then closes it. Every journal entry
// is used, however long the journal.
void Write_Radio_Log(core::Game& game);

}  // namespace campaign
