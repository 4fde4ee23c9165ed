#include "panels/logic/unit_and_raid_panels.h"

namespace panels {

void Get_Raid(core::Game& /*game*/, int /*slot*/) {
    // LATER: the raid panel filled: size class, type, heading, target and route for the British
    // player ("Unknown" for the German player until identified), icon and intercepting units.
}

void Get_Unit(core::Game& /*game*/, int /*unit*/, int /*mode*/) {
    // LATER: the unit panel filled (name, type, status, kills, losses, sorties, activity,
    // airfield, fuel through Check_Fuel, mission, aircraft) and the map centred on the unit.
}

}  // namespace panels
