#include "simulation/bombing.h"

namespace simulation {

void Bombing_Results(core::Game& /*game*/, int /*raid*/) {
    // LATER: the raid's delivered tonnage adjusted by weather, modifiers and accuracy, the die
    // turned into damage to the location, morale and tallies, the firestorm, the reports and the
    // result sent to the other computer.
}

}  // namespace simulation
