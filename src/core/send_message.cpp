#include "core/send_message.h"

#include "core/game.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/save_game_text.h"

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

bool Add_Replay_Message(Game& game, const std::string& text) {
    const std::size_t bytes = Journal_Entry_Bytes(text);
    if (game.Replay_Full || game.Replay_Count >= kMaxJournalEntries ||
        game.Replay_Bytes + bytes > kJournalRoomBytes) {
        // A save could not hold it: what the journal holds is kept, the rest of the turn is not
        // (a shorter message after it either, so that the journal has no gap).
        if (!game.Replay_Full) {
            game.program_log().warning("The journal is full at " +
                                       std::to_string(game.Replay_Count) +
                                       " entries: the turn's further messages are not kept");
        }
        game.Replay_Full = true;
        return false;
    }
    game.Replay_Count = narrow<int32_t>(static_cast<int64_t>(game.Replay_Count) + 1);
    game.Replay_List.resize(static_cast<std::size_t>(game.Replay_Count));
    game.Replay_List.push_back(text);
    game.Replay_Bytes += bytes;
    return true;
}

void Clear_Replay_List(Game& game) {
    game.Replay_Count = 0;
    game.Replay_List.assign(1, std::string());
    game.Replay_Bytes = 0;
    game.Replay_Full = false;
}

}  // namespace core
