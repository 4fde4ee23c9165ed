#include "panels/logic/unit_orders.h"

namespace panels {

// LATER: the unit's status, airfield and aircraft in the command panel, and its buttons.
void Unit_Stats(core::Game& /*game*/, int /*u*/) {}

// LATER: every airfield without a based unit, by name, in the command panel's list.
void Update_Airfields(core::Game& /*game*/) {}

}  // namespace panels
