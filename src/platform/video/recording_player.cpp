#include "platform/video/recording_player.h"

namespace platform::video {

RecordingPlayer::RecordingPlayer(std::shared_ptr<PlayerLog> log, int frames, int width, int height)
    : m_log(std::move(log)), m_frames(frames), m_width(width), m_height(height) {}

bool RecordingPlayer::open(const std::filesystem::path& file, std::string& error) {
    m_log->calls.push_back("open " + file.string());
    close();
    if (m_log->failing.contains(file)) {
        error = "cannot open " + file.string();
        return false;
    }
    m_open = true;
    m_sound.rate = 44100;
    m_sound.channels = 2;
    m_sound.samples.assign(4410 * 2, 0);
    m_sound.samples[1] = 1000;
    return true;
}

void RecordingPlayer::close() {
    if (m_open) m_log->calls.push_back("close");
    m_open = false;
    m_frame = -1;
    m_sound = {};
}

VideoInfo RecordingPlayer::info() const {
    if (!m_open) return {};
    return {m_width, m_height, m_frames, m_log->frames_per_second};
}

bool RecordingPlayer::decode_next() {
    if (!m_open || m_frame + 1 >= m_frames) return false;
    ++m_frame;
    m_log->calls.push_back("decode " + std::to_string(m_frame));
    return true;
}

bool RecordingPlayer::frame(render::Bitmap& out) {
    if (!m_open || m_frame < 0 || out.empty()) return false;
    m_log->calls.push_back("frame " + std::to_string(m_frame));
    out.clear(colour_of(m_frame));
    return true;
}

render::Color RecordingPlayer::colour_of(int n) {
    return render::rgb(40 + n % 200, 80 + (n * 7) % 150, 120);
}

}  // namespace platform::video
