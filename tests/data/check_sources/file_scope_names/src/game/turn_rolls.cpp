// A static helper of the same name in another folder and namespace of the game, with another
// signature: in one unit the two would overload each other.
#include "game/turn_rolls.h"

namespace game {

static long roll_of(long die) {
    return die * 2;
}

long Turn_Roll(long die) {
    return roll_of(die);
}

}  // namespace game
