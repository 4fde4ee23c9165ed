// The sound-buffer device the game plays its effects through: buffers made from wave files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace platform::audio {

// Names one loaded sound buffer of one device. Ids are never reused by a device, so a stale id
// (after release) is simply unknown instead of naming somebody else's sound.
struct BufferId {
    int value = 0;

    bool valid() const { return value > 0; }
    friend bool operator==(BufferId, BufferId) = default;
    friend auto operator<=>(BufferId, BufferId) = default;
};

enum class LoadError {
    None,
    DeviceClosed,   // the device was never opened, or has been closed
    FileMissing,    // no such file, or it cannot be opened
    NotAWave,       // the file exists but is no sound the device can decode
    UnknownBuffer,  // a replace named a buffer the device does not hold
    NoChannel,      // the mixer could not give the new buffer a channel of its own
};

std::string_view to_string(LoadError error);

// The outcome of loading a wave file: the new buffer, or why there is none.
struct LoadResult {
    BufferId buffer;
    LoadError error = LoadError::None;
    std::string detail;  // the library's own words, for the log

    bool ok() const { return error == LoadError::None; }
    explicit operator bool() const { return ok(); }
};

enum class Looping { Once, Forever };

// Whether play() starts the sound over or lets a buffer that is already playing go on.
enum class Restart { FromStart, Continue };

// Volumes are hundredths of a decibel of attenuation: 0 plays the file at its own level, negative
// values are quieter, and kSilentVolume (or anything below it) is silence.
inline constexpr int kFullVolume = 0;
inline constexpr int kSilentVolume = -10000;

// Every call is safe in any state: before open, after close, with an unknown or released id. Such
// a call does nothing and reports false (or a failed LoadResult) rather than failing hard, because
// the game decides for itself what a missing sound means.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Opens the output; false when no output at all could be had. Opening twice is harmless.
    virtual bool open() = 0;
    virtual bool is_open() const = 0;
    // The output driver in use ("pulseaudio", "alsa", "dummy", ...), empty while closed.
    virtual std::string driver() const = 0;
    // Why the device fell back to a silent driver or failed to open; empty when neither happened.
    virtual std::string open_note() const = 0;

    // Creates a buffer from a wave file; it starts stopped, at full volume.
    virtual LoadResult load(const std::filesystem::path& wav) = 0;
    // Creates a buffer from interleaved 16-bit samples held in memory (`channels` to a frame,
    // `rate` frames a second), so that a sound the program makes itself never passes through a
    // file. Samples that check_samples refuses give NotAWave. The device keeps its own copy.
    virtual LoadResult load_samples(std::span<const int16_t> samples, int rate, int channels) = 0;
    // Re-creates an existing buffer from another file, keeping its id and volume. A playing sound
    // is stopped. On failure the buffer keeps its old sound and the result says why.
    virtual LoadResult replace(BufferId buffer, const std::filesystem::path& wav) = 0;

    // Sets the buffer's volume in hundredths of a decibel; it applies at once, also while playing.
    virtual bool set_volume(BufferId buffer, int hundredths_db) = 0;
    // Plays the buffer at its volume. Restart::Continue leaves an already playing buffer as it
    // is; a stopped one always starts from its beginning.
    virtual bool play(BufferId buffer, Looping looping, Restart restart) = 0;
    virtual bool stop(BufferId buffer) = 0;
    virtual bool playing(BufferId buffer) const = 0;

    virtual bool release(BufferId buffer) = 0;
    virtual void release_all() = 0;
    // Releases every buffer and the output. The device can be opened again afterwards.
    virtual void close() = 0;
};

}  // namespace platform::audio
