// The game's sources are batched apart from the platform's: this name meets neither of theirs.
#include "core/limits.h"

namespace core {

namespace {

constexpr int kLimit = 44;

}  // namespace

int week_limit() {
    return kLimit;
}

// A public function, a member defined here and a local variable may share a file-local name.
int roll_total(int dice) {
    int roll_of = dice;
    return roll_of;
}

void Limits::roll_of() {}

}  // namespace core
