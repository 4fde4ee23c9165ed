// An event loop whose every turn replaces the game, as the player starting a new game from a
// report's wait would: for the procedures that must stop once their game is gone.
#pragma once

#include <cstdint>

#include "core/event_loop.h"
#include "core/game.h"

namespace simulation::testing_util {

class GameReplacingLoop : public core::EventLoop {
public:
    void do_events() override {
        ++turns;
        if (game != nullptr) game->next_game_generation();
    }
    int64_t now_ms() const override { return m_now; }
    void wait_ms(int ms) override { m_now += ms; }

    core::Game* game = nullptr;
    int turns = 0;

private:
    int64_t m_now = 0;
};

}  // namespace simulation::testing_util
