// The processing between two nights: the night closed, its raid results folded in, and the
// campaign turned over to the next week; and the calendar of the weeks.
#pragma once

namespace core {
class Game;
}

namespace campaign {

// Runs once after every night, on every computer taking part.
void New_Turn(core::Game& game);

// Adds one to Current_Week and sets the date of the new week (1 August + 7 days a week).
void Advance_Turn_Date(core::Game& game);

}  // namespace campaign
