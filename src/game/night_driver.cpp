#include "game/night_driver.h"

#include <array>

#include "core/game.h"
#include "core/night_timers.h"
#include "game/auto_games.h"
#include "game/pulse.h"

namespace game {

namespace {

struct Rules_Timer {
    core::NightTimer timer;
    void (*handler)(core::Game&);
};

// The timers whose events are rules, in the order a round fires them.
constexpr std::array<Rules_Timer, 3> kRulesTimers = {{
    {core::NightTimer::Game, &tmrGame_Timer},
    {core::NightTimer::Test, &tmrTest_Timer},
    {core::NightTimer::NewGame, &tmrNewGame_Timer},
}};

bool any_on(const core::GameState& state) {
    for (const Rules_Timer& t : kRulesTimers) {
        if (core::Timer_On(state, t.timer)) return true;
    }
    return false;
}

}  // namespace

int Run_Timers(core::Game& game, int max_events, const Pulse_Hook& before_pulse) {
    int events = 0;
    while (events < max_events && any_on(game.state())) {
        for (const Rules_Timer& t : kRulesTimers) {
            if (events >= max_events) break;
            // A handler earlier in the round may have switched this one off.
            if (!core::Timer_On(game.state(), t.timer)) continue;
            if (t.timer == core::NightTimer::Game && before_pulse &&
                Next_Tick_Runs_Pulse(game.state())) {
                before_pulse(game);
            }
            t.handler(game);
            ++events;
        }
    }
    return events;
}

}  // namespace game
