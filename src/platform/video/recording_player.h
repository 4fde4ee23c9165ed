// A player for tests: it records what it is asked and plays made-up films, one plain colour a
// frame, so that tests need no film files.
#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/video/video_player.h"

namespace platform::video {

// What the test's players were asked, shared by every player one factory makes.
struct PlayerLog {
    std::vector<std::string> calls;           // "open <path>", "close", "decode <n>", "frame <n>"
    std::set<std::filesystem::path> failing;  // files that fail to open
    int frames_per_second = 25;               // what the films say of themselves
};

class RecordingPlayer final : public VideoPlayer {
public:
    // Films of `frames` frames of `width` x `height`, with a quiet track of `sound_ms`.
    explicit RecordingPlayer(std::shared_ptr<PlayerLog> log, int frames = 200, int width = 164,
                             int height = 140);

    bool open(const std::filesystem::path& file, std::string& error) override;
    void close() override;
    bool is_open() const override { return m_open; }
    VideoInfo info() const override;
    bool decode_next() override;
    int frame_number() const override { return m_frame; }
    bool frame(render::Bitmap& out) override;
    const SoundTrack& sound() const override { return m_sound; }
    std::string name() const override { return "recording"; }

    // The colour of frame `n`, as frame() fills it.
    static render::Color colour_of(int n);

private:
    std::shared_ptr<PlayerLog> m_log;
    int m_frames, m_width, m_height;
    bool m_open = false;
    int m_frame = -1;
    SoundTrack m_sound;
};

}  // namespace platform::video
