#include "core/night_timers.h"

#include "core/game.h"

namespace core {

void Set_Timer(Game& game, NightTimer which, bool on) {
    game.Timers_On[static_cast<std::size_t>(which)] = on;
    game.views().main_window().set_timer(which, on);
}

bool Timer_On(const GameState& state, NightTimer which) {
    return state.Timers_On[static_cast<std::size_t>(which)];
}

void Stop_Night_Timers(Game& game) {
    for (NightTimer t : {NightTimer::Game, NightTimer::GameSpeed, NightTimer::Time}) {
        game.Timers_On[static_cast<std::size_t>(t)] = false;
    }
    game.views().main_window().stop_timers();
}

}  // namespace core
