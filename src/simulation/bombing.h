// The bombing of a raid over its target: tonnage, the damage to the location, the tallies and
// the reports.
#pragma once

namespace core {
class Game;
}

namespace simulation {

// Raid `raid` bombs its target: the tonnage delivered, a die turned into acres or airfield
// percent destroyed, morale, the campaign tallies, a possible firestorm, and the reports.
void Bombing_Results(core::Game& game, int raid);

}  // namespace simulation
