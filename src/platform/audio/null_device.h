// A device that plays nothing, for running silent while still checking that sound files exist.
#pragma once

#include <map>

#include "platform/audio/audio_device.h"

namespace platform::audio {

// Loads succeed only for files that read as wave files, so a missing or broken sound is reported
// the same way as on a real device; nothing is ever heard and nothing is ever playing.
class NullDevice final : public AudioDevice {
public:
    bool open() override;
    bool is_open() const override { return m_open; }
    std::string driver() const override;
    std::string open_note() const override { return {}; }

    LoadResult load(const std::filesystem::path& wav) override;
    LoadResult load_samples(std::span<const int16_t> samples, int rate, int channels) override;
    LoadResult replace(BufferId buffer, const std::filesystem::path& wav) override;

    bool set_volume(BufferId buffer, int hundredths_db) override;
    bool play(BufferId buffer, Looping looping, Restart restart) override;
    bool stop(BufferId buffer) override;
    bool playing(BufferId) const override { return false; }

    bool release(BufferId buffer) override;
    void release_all() override { m_buffers.clear(); }
    void close() override;

    std::size_t buffer_count() const { return m_buffers.size(); }

private:
    bool known(BufferId buffer) const { return m_open && m_buffers.contains(buffer.value); }

    bool m_open = false;
    int m_last_id = 0;
    std::map<int, std::filesystem::path> m_buffers;
};

}  // namespace platform::audio
