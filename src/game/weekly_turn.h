// The processing between two nights: the night closed, its raid results folded in, and the
// campaign turned over to the next week; and the calendar of the weeks.
#pragma once

#include <string>

namespace core {
class Game;
struct GameState;
}  // namespace core

namespace game {

// The clock of the planning phase a new week starts at.
inline constexpr int kDayStartHour = 9;

// The clock the German e-mail player's turn file is saved at once the night is over: the
// night's start as text, ten minutes before it as hour and minute. No night and no planning
// phase shows 15:50, so it marks a night flown to its end.
inline constexpr const char* kHandOverTime = "1600";
inline constexpr int kHandOverHour = 15;
inline constexpr int kHandOverMinute = 50;

// The last week of the campaign; the week after it ends the game.
inline constexpr int kLastWeek = 44;

// Runs once after every night, on every computer taking part. The night's timers, sounds and
// reports stop. When raids flew, the computer that ran the night (not the network client, not
// the British e-mail player, who receive the results) folds them in (105 to the client), adds
// the directive penalty (half the required bombers), turns a failed morale check into a d3
// follow-up roll (150), recovers the forces (the German maintenance benefit first on a roll of 2
// or 3), gives the German side a point for each British loss above 40, and scores and records
// the week (160 and 161). A week without raids is scored and recorded on every computer, but
// rolled for and recovered only on the computer that ran the night. Then the German e-mail
// player saves the turn file and hands the turn over; every other computer rolls the week over:
// reported research levels, cleared tallies, the new date and empty slots, the diary's summary
// (the client only closes its diary), the day's map and clock (sun times not on the client), the
// score and research gaps, arrivals and withdrawals, 165 on the host; after week 44 the
// campaign ends (below test level 1 the automatic series goes on), otherwise "100¦10¦" and
// "101¦" (not from the client), the week's command points and event, the monthly replacements,
// and, when the computer plays both sides, the next night armed.
void New_Turn(core::Game& game);

// Copies each of the night's raid results 1..Raid_Result_Count from its raid slot (bomb damage,
// German damaged and destroyed over causes 2..4, British damaged and destroyed) and records the
// targets of raid slots 31..33 as the week's three raid targets; the network host sends each
// record to the client (105). Returns the night's sorties, the sum of the results' aircraft.
int Fold_Raid_Results(core::Game& game);

// Whether the campaign is over: the week after the last one has begun.
bool Campaign_Over(const core::GameState& state);

// The command points of a campaign that is over: the event's and both sides' points gone.
void Clear_Campaign_Points(core::Game& game);

// The day of month and month text of week 1..44: 1 August plus 7 days a week, February of 28
// days.
struct Week_Date {
    int day = 0;
    std::string month;
};
Week_Date Week_Date_Of(int week);

// Adds one to Current_Week and sets the date of the new week; past week 44 the date stays.
void Advance_Turn_Date(core::Game& game);

}  // namespace game
