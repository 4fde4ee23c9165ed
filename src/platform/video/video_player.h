// A film opened for playing: its picture decoded frame by frame into our pixels, and its sound
// track decoded when it opens, as far as the film's length and a size limit allow.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/bitmap.h"

namespace platform::video {

struct VideoInfo {
    int width = 0;
    int height = 0;
    int frame_count = 0;  // as the file says; 0 when it does not say
    // As the file says, held to 1..kMostFramesPerSecond by the FFmpeg player.
    int frames_per_second = 25;
};

// Where a line of the decoder library's own messages goes (a warning or worse), instead of the
// player's terminal.
using LogSink = std::function<void(const std::string& line)>;

// Interleaved 16-bit samples; empty when the film has no sound.
struct SoundTrack {
    int rate = 0;
    int channels = 0;
    std::vector<int16_t> samples;

    bool empty() const { return samples.empty(); }
    // The largest magnitude of any sample.
    int peak() const;
};

// One player plays one film at a time. A call on a player with no film open does nothing and
// reports false.
class VideoPlayer {
public:
    virtual ~VideoPlayer() = default;

    // Opens a film, decoding its sound track; on failure `error` says why.
    virtual bool open(const std::filesystem::path& file, std::string& error) = 0;
    virtual void close() = 0;
    virtual bool is_open() const = 0;
    virtual VideoInfo info() const = 0;
    // Decodes the next frame; false at the end of the film. The frame is kept for frame().
    virtual bool decode_next() = 0;
    // The number of the frame last decoded, from 0; -1 before the first.
    virtual int frame_number() const = 0;
    // The frame last decoded, scaled into `out` at its size (which must not be empty).
    virtual bool frame(render::Bitmap& out) = 0;
    virtual const SoundTrack& sound() const = 0;
    // Which player this is ("ffmpeg", "null", "recording"), for the log.
    virtual std::string name() const = 0;
    // Where the messages of the films opened from now on go; a player without a library of its
    // own has none to send.
    virtual void set_log(LogSink /*sink*/) {}
};

}  // namespace platform::video
