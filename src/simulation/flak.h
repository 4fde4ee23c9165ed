// German anti-aircraft fire at British raids, resolved aircraft by aircraft.
#pragma once

namespace core {
class Game;
}

namespace simulation {

// Every defended city near raid `raid`'s position, other than its own target, fires at it.
void Check_Flak_Route(core::Game& game, int raid);

// Location `location` fires at raid `raid`: hits resolved and booked as flak losses, and the
// location's tally of aircraft shot down and damaged reported.
void Flak_Results(core::Game& game, int raid, int location);

}  // namespace simulation
