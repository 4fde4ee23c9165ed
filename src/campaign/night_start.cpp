#include "campaign/night_start.h"

namespace campaign {

void Exit_Planning(core::Game& /*game*/) {}

void Start_Execution(core::Game& /*game*/) {}

}  // namespace campaign
