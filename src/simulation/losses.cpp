#include "simulation/losses.h"

namespace simulation {

void Assess_Loss(core::Game& /*game*/, const Loss& /*loss*/) {}

}  // namespace simulation
