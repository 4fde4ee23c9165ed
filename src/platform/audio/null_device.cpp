#include "platform/audio/null_device.h"

#include "platform/audio/wave_format.h"

namespace platform::audio {
namespace {

LoadResult null_load_failed(LoadError error, std::string detail) {
    LoadResult result;
    result.error = error;
    result.detail = std::move(detail);
    return result;
}

}  // namespace

bool NullDevice::open() {
    m_open = true;
    return true;
}

std::string NullDevice::driver() const {
    return m_open ? "none" : "";
}

LoadResult NullDevice::load(const std::filesystem::path& wav) {
    if (!m_open) return null_load_failed(LoadError::DeviceClosed, {});
    WaveCheck check = read_wave_format(wav);
    if (!check.ok()) return null_load_failed(check.error, std::move(check.detail));
    LoadResult result;
    result.buffer = BufferId{++m_last_id};
    m_buffers.emplace(result.buffer.value, wav);
    return result;
}

LoadResult NullDevice::load_samples(std::span<const int16_t> samples, int rate, int channels) {
    if (!m_open) return null_load_failed(LoadError::DeviceClosed, {});
    WaveCheck check = check_samples(samples, rate, channels);
    if (!check.ok()) return null_load_failed(check.error, std::move(check.detail));
    LoadResult result;
    result.buffer = BufferId{++m_last_id};
    m_buffers.emplace(result.buffer.value, std::filesystem::path{});
    return result;
}

LoadResult NullDevice::replace(BufferId buffer, const std::filesystem::path& wav) {
    if (!m_open) return null_load_failed(LoadError::DeviceClosed, {});
    if (!known(buffer)) return null_load_failed(LoadError::UnknownBuffer, {});
    WaveCheck check = read_wave_format(wav);
    if (!check.ok()) return null_load_failed(check.error, std::move(check.detail));
    m_buffers[buffer.value] = wav;
    LoadResult result;
    result.buffer = buffer;
    return result;
}

bool NullDevice::set_volume(BufferId buffer, int) {
    return known(buffer);
}

bool NullDevice::play(BufferId buffer, Looping, Restart) {
    return known(buffer);
}

bool NullDevice::stop(BufferId buffer) {
    return known(buffer);
}

bool NullDevice::release(BufferId buffer) {
    return m_buffers.erase(buffer.value) > 0;
}

void NullDevice::close() {
    m_buffers.clear();
    m_open = false;
}

}  // namespace platform::audio
