#include "opponent/ai_upgrades.h"

namespace opponent {

// LATER: the British conversions, the German Staffel conversions by strategy, message 25.
void AI_Upgrade_Units(core::Game& /*game*/, int /*side*/) {}

}  // namespace opponent
