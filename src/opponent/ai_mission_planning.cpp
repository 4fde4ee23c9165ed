#include "opponent/ai_mission_planning.h"

namespace opponent {

// LATER: the raid mix, AI_New_Raid, targets, take-off pulses, routes and squadron assignment.
void AI_Mission_Planning(core::Game& /*game*/) {}

}  // namespace opponent
