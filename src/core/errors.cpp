#include "core/errors.h"

#include "core/game.h"

namespace core {

void Log_Step_Error(Game& game, std::string_view step_name, const GameRuleError& error) {
    game.program_log().error(std::string(step_name) + ": " + error.what());
}

}  // namespace core
