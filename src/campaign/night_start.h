// The seam between planning and the night: leaving the planning phase and starting the night on
// the computer that runs it.
#pragma once

namespace core {
class Game;
}

namespace campaign {

// Asks "Are you sure you want to quit the planning phase?" and, on "Yes", ends the planning
// phase for the game type.
void Exit_Planning(core::Game& game);

// Starts the night: saves AutoSave1.btl, lets the computer plan, opens the war diary, lays the
// window out for the night, sets the clock to 16:00 and runs the first pulse.
void Start_Execution(core::Game& game);

}  // namespace campaign
