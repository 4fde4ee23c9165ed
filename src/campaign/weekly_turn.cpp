#include "campaign/weekly_turn.h"

namespace campaign {

void New_Turn(core::Game& /*game*/) {}

void Advance_Turn_Date(core::Game& /*game*/) {}

}  // namespace campaign
