// Whether the game is played between two computers over the network.
#pragma once

#include "core/state/network.h"
#include "core/state/session.h"

namespace core {

inline constexpr bool Network_Mode(int game_mode) {
    return game_mode == kModeHost || game_mode == kModeClient;
}

// Whether the flights' positions and icons go to the other computer now. In a network game only
// in the night and its weekly turn, where the other computer takes them: in planning an icon
// changes only with this player's selection, which the other computer draws its own way. In the
// other games the journal keeps them as ever.
inline constexpr bool Flights_Relayed(int game_mode, NetworkMoment moment) {
    return !Network_Mode(game_mode) || moment == NetworkMoment::Night;
}

}  // namespace core
