#include "map/logic/mission_icons.h"

namespace map {

void Raid_Icon(core::Game& /*game*/, int /*slot*/) {
    // LATER: the picture chosen by side, engine count, heading and patrol state, hidden from the
    // player who may not see it, and the range ring drawn.
}

void Refresh_Airfield_Icons(core::Game& /*game*/) {
    // LATER: each airfield holding a unit takes the icon of the unit's state, its availability
    // week and the airfield's damage.
}

}  // namespace map
