// The real sound output: SDL2_mixer, one mixer channel per sound buffer.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_device.h"

struct Mix_Chunk;

namespace platform::audio {

// Each buffer owns one mixer channel for as long as it lives, so playing one buffer never cuts
// off another, and playing a buffer again restarts it instead of mixing in a second copy.
//
// SDL_mixer keeps its output in library-wide state, so only one SdlMixerDevice may be open at a
// time in a process: open() refuses while the mixer is already open (it asks the mixer itself, so
// we keep no global of our own). Each open device holds one reference on SDL's audio subsystem.
//
// When the default driver gives no output (no sound card, no sound server), open() falls back to
// SDL's "dummy" driver: the game then runs silent and its buffers still load, play and stop.
//
// A buffer is decoded when it is first played, not when it is loaded: the game loads every
// buffer at start-up, most are heard only during a night, and decoded to the mixer's format they
// take several times their files' size. load() and replace() check the file's header, so a
// missing or malformed file still fails there; a file that passes the check but cannot be decoded
// fails the play.
class SdlMixerDevice final : public AudioDevice {
public:
    SdlMixerDevice();
    ~SdlMixerDevice() override;
    SdlMixerDevice(const SdlMixerDevice&) = delete;
    SdlMixerDevice& operator=(const SdlMixerDevice&) = delete;

    bool open() override;
    bool is_open() const override { return m_open; }
    std::string driver() const override { return m_driver; }
    std::string open_note() const override { return m_note; }
    // True when the device is open on the silent driver because the default one failed.
    bool fell_back() const { return m_fell_back; }

    LoadResult load(const std::filesystem::path& wav) override;
    // Decoded into the mixer's format at once: the samples are not kept.
    LoadResult load_samples(std::span<const int16_t> samples, int rate, int channels) override;
    LoadResult replace(BufferId buffer, const std::filesystem::path& wav) override;

    bool set_volume(BufferId buffer, int hundredths_db) override;
    bool play(BufferId buffer, Looping looping, Restart restart) override;
    bool stop(BufferId buffer) override;
    bool playing(BufferId buffer) const override;

    bool release(BufferId buffer) override;
    void release_all() override;
    void close() override;

    std::size_t buffer_count() const { return m_buffers.size(); }
    // How many buffers hold their decoded sound.
    std::size_t decoded_count() const;
    // The mixer channel a buffer plays on, -1 for an unknown buffer.
    int channel_of(BufferId buffer) const;

private:
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const;
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, FreeChunk>;

    struct Buffer {
        std::filesystem::path file;  // empty for a buffer made from samples
        ChunkPtr chunk;              // null until the buffer is first played
        int channel = -1;
        int volume = kFullVolume;
    };

    bool try_driver(const char* forced_driver, std::string& error);
    // Whether the file looks like a wave the mixer can decode, without decoding it.
    LoadResult check_file(const std::filesystem::path& wav) const;
    LoadResult read_chunk(const std::filesystem::path& wav, ChunkPtr& chunk) const;
    int take_channel();
    // A new buffer on a channel of its own, holding `chunk` or (when null) reading `file`.
    LoadResult add_buffer(std::filesystem::path file, ChunkPtr chunk);
    void free_buffer(Buffer& buffer);
    Buffer* find(BufferId buffer);
    const Buffer* find(BufferId buffer) const;

    bool m_open = false;
    bool m_fell_back = false;
    std::string m_driver;
    std::string m_note;
    int m_last_id = 0;
    std::map<int, Buffer> m_buffers;
    std::vector<bool> m_channel_taken;  // one entry per channel allocated in the mixer
};

}  // namespace platform::audio
