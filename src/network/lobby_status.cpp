#include "network/lobby_status.h"

namespace network {

Lobby_Status Lobby_Status_Of(const core::GameState& state) {
    return {state.Lobby_Players, state.Lobby_Messages};
}

}  // namespace network
