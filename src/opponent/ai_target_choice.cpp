#include "opponent/ai_target_choice.h"

namespace opponent {

// LATER: the city list, the primary, companions, secondary, spoof and intruder targets.
void AI_Choose_Targets(core::Game& /*game*/) {}

}  // namespace opponent
