#include "panels/logic/unit_and_raid_panels.h"

namespace panels {

void Get_Unit(core::Game& /*game*/, int /*unit*/, int /*mode*/) {
    // LATER: the unit panel filled (name, type, status, kills, losses, sorties, activity,
    // airfield, fuel through Check_Fuel, mission, aircraft) and the map centred on the unit.
}

// LATER: name, type, status, airfield, aircraft and the rest of the unit list's columns.
std::string Get_UnitString(const core::Game& /*game*/, int /*unit*/) {
    return {};
}

}  // namespace panels
