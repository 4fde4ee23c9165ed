// The computer opponent's shared state: AI_Gruppe_Strategy is saved in block 10, the rest is
// not saved.
#pragma once

#include <cstdint>

namespace core {

struct OpponentState {
    int16_t AI_Posture = 0;
    int16_t AI_Gruppe_Strategy = 0;
    // The developer's automatic series of computer-against-computer campaigns.
    int16_t Auto_Games_Played = 0;
    int16_t Auto_Games_Limit = 0;
};

}  // namespace core
