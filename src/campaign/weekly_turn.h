// The processing between two nights: the night closed, its raid results folded in, and the
// campaign turned over to the next week; and the calendar of the weeks.
#pragma once

#include <string>

namespace core {
class Game;
}

namespace campaign {

// The clock of the planning phase a new week starts at.
inline constexpr int kDayStartHour = 9;

// The last week of the campaign; the week after it ends the game.
inline constexpr int kLastWeek = 44;

// Runs once after every night, on every computer taking part: the night's timers, sounds and
// reports stopped, its raid results folded into their records, the next week's planning phase
// set up (clock 09:00, new date, empty mission slots, diary closed), and the campaign ended after
// the last week or, when the computer plays both sides, the next night armed.
void New_Turn(core::Game& game);

// Copies each of the night's raid results 1..Raid_Result_Count from its raid slot (bomb damage,
// German damaged and destroyed over causes 2..4, British damaged and destroyed) and records the
// targets of raid slots 31..33 as the week's three raid targets. Returns the night's sorties,
// the sum of the results' aircraft.
int Fold_Raid_Results(core::Game& game);

// The day of month and month text of week 1..44: 1 August plus 7 days a week, February of 28
// days.
struct Week_Date {
    int day = 0;
    std::string month;
};
Week_Date Week_Date_Of(int week);

// Adds one to Current_Week and sets the date of the new week; past week 44 the date stays.
void Advance_Turn_Date(core::Game& game);

}  // namespace campaign
