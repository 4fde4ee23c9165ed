// The player used when no real one can be had: every film fails to open, so the frame stays
// dark and the game goes on.
#pragma once

#include <string>

#include "platform/video/video_player.h"

namespace platform::video {

class NullPlayer final : public VideoPlayer {
public:
    // `why` is what open() reports (why there is no real player).
    explicit NullPlayer(std::string why = "no video player") : m_why(std::move(why)) {}

    bool open(const std::filesystem::path& file, std::string& error) override;
    void close() override {}
    bool is_open() const override { return false; }
    VideoInfo info() const override { return {}; }
    bool decode_next() override { return false; }
    int frame_number() const override { return -1; }
    bool frame(render::Bitmap& /*out*/) override { return false; }
    const SoundTrack& sound() const override { return m_sound; }
    std::string name() const override { return "null"; }

private:
    std::string m_why;
    SoundTrack m_sound;
};

}  // namespace platform::video
