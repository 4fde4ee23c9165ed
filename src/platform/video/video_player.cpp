#include "platform/video/video_player.h"

#include <algorithm>
#include <cstdlib>

namespace platform::video {

int SoundTrack::peak() const {
    int peak = 0;
    for (int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
    return peak;
}

}  // namespace platform::video
