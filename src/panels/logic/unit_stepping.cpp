#include "panels/logic/unit_stepping.h"

namespace panels {

// LATER: the previous unit of the player's side on the unit panel, with the unit panel.
void Previous_Unit(core::Game& /*game*/) {}

// LATER: the next unit of the player's side on the unit panel, with the unit panel.
void Next_Unit(core::Game& /*game*/) {}

}  // namespace panels
