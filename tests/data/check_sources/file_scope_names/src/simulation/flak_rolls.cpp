// A helper in an anonymous namespace.
#include "simulation/flak_rolls.h"

namespace simulation {

namespace {

int roll_of(int die) {
    return die + 1;
}

}  // namespace

int Flak_Roll(int die) {
    return roll_of(die);
}

}  // namespace simulation
