#include "panels/logic/unit_and_raid_panels.h"

namespace panels {

void Get_Raid(core::Game& /*game*/, int /*slot*/) {
    // LATER: the raid panel filled: size class, type, heading, target and route for the British
    // player ("Unknown" for the German player until identified), icon and intercepting units.
}

}  // namespace panels
