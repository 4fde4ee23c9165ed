#include "opponent/ai_control_fighters.h"

namespace opponent {

// LATER: the computer's night-fighter control: patrols, interceptors against plotted raids,
// Wilde Sau over the predicted target and recalls.
void AI_Control_Fighters(core::Game& /*game*/) {}

}  // namespace opponent
