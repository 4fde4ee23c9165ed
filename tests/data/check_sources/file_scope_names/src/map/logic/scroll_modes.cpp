// A constant of its own that a header of the same library declares in the same namespace: a source
// of the batch including the header would make the two meet.
#include "map/logic/scroll_modes.h"

namespace map {

namespace {

constexpr int kModePatrol = 16;

}  // namespace

int scroll_mode() {
    return kModePatrol;
}

}  // namespace map
