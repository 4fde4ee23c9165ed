// The computer opponent's own game, for the tests that let it give a player's orders: a scratch
// copy of a real game in which the computer thinks as it would in a game against the computer,
// so that its decisions can be read off and given on the real game through the player's
// procedures. Nothing done to the copy reaches the real game or the other computer.
#pragma once

#include <memory>

#include "core/game.h"
#include "core/random.h"
#include "core/records.h"

namespace test_support {

// The test level of normal play: no opponent's log, no pauses, no developer's markers.
inline constexpr int16_t kComputerThinkingLevel = 2;

// A copy of `real`'s state in a game of its own (no views, no files, no sound, no session):
// a game against the computer, which plays `ai_side`, the player the other side. Its dice start
// from `dice`, the computer's own, not the real game's, so that its thinking draws nothing from
// the real game's generator.
inline std::unique_ptr<core::Game> Computer_Scratch(const core::Game& real, int ai_side,
                                                    const core::RandomState& dice) {
    auto scratch = std::make_unique<core::Game>(core::GameConfig{});
    scratch->state() = real.state();
    scratch->random().set_state(dice);
    scratch->Game_Mode = core::kModeComputer;
    scratch->AI_Side = static_cast<int16_t>(ai_side);
    scratch->Player_Side =
        static_cast<int16_t>(ai_side == core::kBritish ? core::kGerman : core::kBritish);
    scratch->Test_Level = kComputerThinkingLevel;
    scratch->Play_Sound = false;
    return scratch;
}

}  // namespace test_support
