// Whether the game is played between two computers over the network.
#pragma once

#include "core/state/session.h"

namespace core {

inline constexpr bool Network_Mode(int game_mode) {
    return game_mode == kModeHost || game_mode == kModeClient;
}

}  // namespace core
