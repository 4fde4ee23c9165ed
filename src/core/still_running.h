// Whether the game a procedure began with is still the one running: a report's wait may run the
// player's input, which can start or load another game, after which the procedure must return at
// once.
#pragma once

#include <cstdint>

#include "core/game.h"

namespace core {

class StillRunning {
public:
    explicit StillRunning(const Game& game) : m_game(game), m_generation(game.game_generation()) {}
    bool operator()() const { return m_game.game_generation() == m_generation; }

private:
    const Game& m_game;
    uint64_t m_generation;
};

}  // namespace core
