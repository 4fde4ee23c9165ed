#include "opponent/ai_reinforcements.h"

namespace opponent {

// LATER: the deliveries from the pools to the side's weakest units, message 25.
void AI_Add_Reinforcements(core::Game& /*game*/, int /*side*/) {}

}  // namespace opponent
