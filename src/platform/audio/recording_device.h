// A device for tests: it records every call in order and plays nothing.
#pragma once

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/audio/audio_device.h"

namespace platform::audio {

enum class AudioCallKind {
    Open,
    Load,
    LoadSamples,
    Replace,
    SetVolume,
    Play,
    Stop,
    Release,
    ReleaseAll,
    Close
};

// One call made on a RecordingDevice. Fields a kind does not use keep their defaults, so a test
// builds the expected call with the factories below and compares whole records.
struct AudioCall {
    AudioCallKind kind = AudioCallKind::Open;
    BufferId buffer;                       // for Load the new buffer (invalid when it failed)
    std::filesystem::path path;            // Load and Replace
    std::size_t samples = 0;               // LoadSamples: how many samples the buffer holds
    int volume = 0;                        // SetVolume: the new volume; Play: the volume then
    Looping looping = Looping::Once;       // Play
    Restart restart = Restart::FromStart;  // Play
    bool accepted = true;                  // false when the device refused it

    static AudioCall opened() { return AudioCall{}; }
    static AudioCall loaded(BufferId buffer, std::filesystem::path path);
    static AudioCall loaded_samples(BufferId buffer, std::size_t samples);
    static AudioCall replaced(BufferId buffer, std::filesystem::path path);
    static AudioCall volume_set(BufferId buffer, int hundredths_db);
    static AudioCall played(BufferId buffer, int hundredths_db, Looping looping,
                            Restart restart = Restart::FromStart);
    static AudioCall stopped(BufferId buffer);
    static AudioCall released(BufferId buffer);
    static AudioCall released_all();
    static AudioCall closed();
    // The same call as the device records it when it refuses it.
    AudioCall refused() const;

    friend bool operator==(const AudioCall&, const AudioCall&) = default;
};

std::string to_string(const AudioCall& call);
std::ostream& operator<<(std::ostream& out, const AudioCall& call);

// Behaves like a real device with an instant, silent output: a played buffer reports playing
// until it is stopped, replaced or released, or until the test says otherwise (a sound played
// once has "ended" when the test calls set_playing(id, false)). Loads succeed for any path unless
// the test has made that path fail, so tests need no sound files.
class RecordingDevice final : public AudioDevice {
public:
    bool open() override;
    bool is_open() const override { return m_open; }
    std::string driver() const override;
    std::string open_note() const override { return {}; }

    LoadResult load(const std::filesystem::path& wav) override;
    // Refused only as a real device refuses the samples (check_samples), or while closed.
    LoadResult load_samples(std::span<const int16_t> samples, int rate, int channels) override;
    LoadResult replace(BufferId buffer, const std::filesystem::path& wav) override;

    bool set_volume(BufferId buffer, int hundredths_db) override;
    bool play(BufferId buffer, Looping looping, Restart restart) override;
    bool stop(BufferId buffer) override;
    bool playing(BufferId buffer) const override;

    bool release(BufferId buffer) override;
    void release_all() override;
    void close() override;

    // What happened, oldest first.
    const std::vector<AudioCall>& calls() const { return m_calls; }
    std::vector<AudioCall> calls_of(AudioCallKind kind) const;
    void clear_calls() { m_calls.clear(); }

    // Test controls.
    void set_open_result(bool opens) { m_opens = opens; }
    void fail_loads_of(const std::filesystem::path& wav, LoadError error = LoadError::FileMissing);
    void set_playing(BufferId buffer, bool is_playing);

    // The state of a buffer: its file, its volume; empty path and 0 for an unknown buffer.
    std::filesystem::path path_of(BufferId buffer) const;
    int volume_of(BufferId buffer) const;
    std::size_t buffer_count() const { return m_buffers.size(); }

private:
    struct Buffer {
        std::filesystem::path path;
        int volume = kFullVolume;
        bool playing = false;
    };

    Buffer* find(BufferId buffer);
    const Buffer* find(BufferId buffer) const;
    LoadError load_error_for(const std::filesystem::path& wav) const;
    bool record(AudioCall call);

    bool m_open = false;
    bool m_opens = true;
    int m_last_id = 0;
    std::map<int, Buffer> m_buffers;
    std::map<std::filesystem::path, LoadError> m_failing;
    std::vector<AudioCall> m_calls;
};

}  // namespace platform::audio
