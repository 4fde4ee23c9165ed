#include "core/send_message.h"

#include "core/game.h"
#include "core/log.h"
#include "core/numbers.h"

namespace core {

void Send_Message(Game& game, int32_t kind, const std::string& text) {
    // A replayed turn's messages are the journal being walked: none is recorded again.
    const bool replaying = game.Game_State == kStateReplaying || game.Replaying_Turn;
    switch (game.Game_Mode) {
        case kModeComputer:
        case kModeEmail:
            if (kind == kKindJournalled && !replaying) Add_Replay_Message(game, text);
            break;
        case kModeHost:
        case kModeClient:
            if (kind == kKindPlayerText || kind == kKindMessage || kind == kKindJournalled) {
                game.views().peer_link().send_to_peer(kind, text);
                if (kind == kKindJournalled && game.Game_Mode == kModeHost && !replaying) {
                    Add_Replay_Message(game, text);
                }
            }
            break;
        default:
            break;
    }
    Log_Trace(game, "Sent Msg: " + text);
}

void Add_Replay_Message(Game& game, const std::string& text) {
    // The count is checked first, so that a full journal is left as it was.
    game.Replay_Count = narrow<int32_t>(static_cast<int64_t>(game.Replay_Count) + 1);
    game.Replay_List.resize(static_cast<std::size_t>(game.Replay_Count));
    game.Replay_List.push_back(text);
}

void Clear_Replay_List(Game& game) {
    game.Replay_Count = 0;
    game.Replay_List.assign(1, std::string());
}

}  // namespace core
