#include "simulation/flight_steps.h"

namespace simulation {

bool Flight_Steps(core::Game& /*game*/) {
    return true;
}

}  // namespace simulation
