#include "platform/video/null_player.h"

namespace platform::video {

bool NullPlayer::open(const std::filesystem::path& /*file*/, std::string& error) {
    error = m_why;
    return false;
}

}  // namespace platform::video
