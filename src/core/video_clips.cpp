#include "core/video_clips.h"

namespace core {

void Play_Video(Game& /*game*/, int /*clip*/, int /*side*/, int /*unused*/, int /*subject*/) {
    // LATER: nothing at the fast game speed; else the clip relayed to the peer ("245") off the
    // client, and shown for side 0 or the player's side when game videos are on (the event's
    // sound instead once it has played this week).
}

}  // namespace core
