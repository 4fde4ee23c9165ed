// What the network status window shows: the session's players and the messages received,
// newest first, as a pure function of the game's state.
#pragma once

#include <string>
#include <vector>

#include "core/state.h"

namespace network {

// The status window's caption and its width in twips.
inline constexpr const char* kLobbyCaption = "Multi-player Status";
inline constexpr int kLobbyWidthTwips = 8580;
// Where the developer's key shows it, in twips.
inline constexpr int kLobbyLeftTwips = 5000;
inline constexpr int kLobbyTopTwips = 8000;

struct Lobby_Status {
    std::vector<std::string> players;
    std::vector<std::string> messages;

    bool operator==(const Lobby_Status&) const = default;
};

Lobby_Status Lobby_Status_Of(const core::GameState& state);

}  // namespace network
