#include "platform/audio/recording_device.h"

#include <sstream>
#include <utility>

#include "platform/audio/wave_format.h"

namespace platform::audio {
namespace {

std::string_view kind_name(AudioCallKind kind) {
    switch (kind) {
        case AudioCallKind::Open:
            return "open";
        case AudioCallKind::Load:
            return "load";
        case AudioCallKind::LoadSamples:
            return "load_samples";
        case AudioCallKind::Replace:
            return "replace";
        case AudioCallKind::SetVolume:
            return "set_volume";
        case AudioCallKind::Play:
            return "play";
        case AudioCallKind::Stop:
            return "stop";
        case AudioCallKind::Release:
            return "release";
        case AudioCallKind::ReleaseAll:
            return "release_all";
        case AudioCallKind::Close:
            return "close";
    }
    return "?";
}

AudioCall accepted_if(bool accepted, const AudioCall& call) {
    return accepted ? call : call.refused();
}

LoadResult recording_load_failed(LoadError error) {
    LoadResult result;
    result.error = error;
    result.detail = std::string(to_string(error));
    return result;
}

}  // namespace

std::string to_string(const AudioCall& call) {
    std::ostringstream out;
    out << kind_name(call.kind);
    if (call.buffer.valid()) out << " #" << call.buffer.value;
    if (!call.path.empty()) out << " " << call.path.string();
    if (call.kind == AudioCallKind::LoadSamples) out << " " << call.samples << " samples";
    if (call.kind == AudioCallKind::SetVolume || call.kind == AudioCallKind::Play) {
        out << " volume " << call.volume;
    }
    if (call.kind == AudioCallKind::Play) {
        out << (call.looping == Looping::Forever ? " looping" : " once");
        out << (call.restart == Restart::FromStart ? " from start" : " continue");
    }
    if (!call.accepted) out << " (refused)";
    return out.str();
}

std::ostream& operator<<(std::ostream& out, const AudioCall& call) {
    return out << to_string(call);
}

AudioCall AudioCall::loaded(BufferId buffer, std::filesystem::path path) {
    AudioCall call;
    call.kind = AudioCallKind::Load;
    call.buffer = buffer;
    call.path = std::move(path);
    return call;
}

AudioCall AudioCall::loaded_samples(BufferId buffer, std::size_t samples) {
    AudioCall call;
    call.kind = AudioCallKind::LoadSamples;
    call.buffer = buffer;
    call.samples = samples;
    return call;
}

AudioCall AudioCall::replaced(BufferId buffer, std::filesystem::path path) {
    AudioCall call = loaded(buffer, std::move(path));
    call.kind = AudioCallKind::Replace;
    return call;
}

AudioCall AudioCall::volume_set(BufferId buffer, int hundredths_db) {
    AudioCall call;
    call.kind = AudioCallKind::SetVolume;
    call.buffer = buffer;
    call.volume = hundredths_db;
    return call;
}

AudioCall AudioCall::played(BufferId buffer, int hundredths_db, Looping looping, Restart restart) {
    AudioCall call = volume_set(buffer, hundredths_db);
    call.kind = AudioCallKind::Play;
    call.looping = looping;
    call.restart = restart;
    return call;
}

AudioCall AudioCall::stopped(BufferId buffer) {
    AudioCall call;
    call.kind = AudioCallKind::Stop;
    call.buffer = buffer;
    return call;
}

AudioCall AudioCall::released(BufferId buffer) {
    AudioCall call = stopped(buffer);
    call.kind = AudioCallKind::Release;
    return call;
}

AudioCall AudioCall::released_all() {
    AudioCall call;
    call.kind = AudioCallKind::ReleaseAll;
    return call;
}

AudioCall AudioCall::closed() {
    AudioCall call;
    call.kind = AudioCallKind::Close;
    return call;
}

AudioCall AudioCall::refused() const {
    AudioCall call = *this;
    call.accepted = false;
    return call;
}

bool RecordingDevice::record(AudioCall call) {
    m_calls.push_back(std::move(call));
    return m_calls.back().accepted;
}

RecordingDevice::Buffer* RecordingDevice::find(BufferId buffer) {
    auto it = m_buffers.find(buffer.value);
    return m_open && it != m_buffers.end() ? &it->second : nullptr;
}

const RecordingDevice::Buffer* RecordingDevice::find(BufferId buffer) const {
    auto it = m_buffers.find(buffer.value);
    return m_open && it != m_buffers.end() ? &it->second : nullptr;
}

LoadError RecordingDevice::load_error_for(const std::filesystem::path& wav) const {
    if (!m_open) return LoadError::DeviceClosed;
    auto it = m_failing.find(wav);
    return it == m_failing.end() ? LoadError::None : it->second;
}

bool RecordingDevice::open() {
    if (m_opens) m_open = true;
    return record(m_open ? AudioCall::opened() : AudioCall::opened().refused());
}

std::string RecordingDevice::driver() const {
    return m_open ? "recording" : "";
}

LoadResult RecordingDevice::load(const std::filesystem::path& wav) {
    const LoadError error = load_error_for(wav);
    if (error != LoadError::None) {
        record(AudioCall::loaded(BufferId{}, wav).refused());
        return recording_load_failed(error);
    }
    LoadResult result;
    result.buffer = BufferId{++m_last_id};
    m_buffers[result.buffer.value].path = wav;
    record(AudioCall::loaded(result.buffer, wav));
    return result;
}

LoadResult RecordingDevice::load_samples(std::span<const int16_t> samples, int rate, int channels) {
    LoadError error = m_open ? LoadError::None : LoadError::DeviceClosed;
    if (error == LoadError::None && !check_samples(samples, rate, channels).ok()) {
        error = LoadError::NotAWave;
    }
    if (error != LoadError::None) {
        record(AudioCall::loaded_samples(BufferId{}, samples.size()).refused());
        return recording_load_failed(error);
    }
    LoadResult result;
    result.buffer = BufferId{++m_last_id};
    m_buffers[result.buffer.value];
    record(AudioCall::loaded_samples(result.buffer, samples.size()));
    return result;
}

LoadResult RecordingDevice::replace(BufferId buffer, const std::filesystem::path& wav) {
    LoadError error = load_error_for(wav);
    Buffer* target = find(buffer);
    if (error == LoadError::None && target == nullptr) error = LoadError::UnknownBuffer;
    if (error != LoadError::None) {
        record(AudioCall::replaced(buffer, wav).refused());
        return recording_load_failed(error);
    }
    target->path = wav;
    target->playing = false;
    record(AudioCall::replaced(buffer, wav));
    LoadResult result;
    result.buffer = buffer;
    return result;
}

bool RecordingDevice::set_volume(BufferId buffer, int hundredths_db) {
    Buffer* target = find(buffer);
    if (target != nullptr) target->volume = hundredths_db;
    return record(accepted_if(target != nullptr, AudioCall::volume_set(buffer, hundredths_db)));
}

bool RecordingDevice::play(BufferId buffer, Looping looping, Restart restart) {
    Buffer* target = find(buffer);
    if (target != nullptr) target->playing = true;
    const int volume = target != nullptr ? target->volume : 0;
    return record(
        accepted_if(target != nullptr, AudioCall::played(buffer, volume, looping, restart)));
}

bool RecordingDevice::stop(BufferId buffer) {
    Buffer* target = find(buffer);
    if (target != nullptr) target->playing = false;
    return record(accepted_if(target != nullptr, AudioCall::stopped(buffer)));
}

bool RecordingDevice::playing(BufferId buffer) const {
    const Buffer* target = find(buffer);
    return target != nullptr && target->playing;
}

bool RecordingDevice::release(BufferId buffer) {
    const bool known = find(buffer) != nullptr;
    if (known) m_buffers.erase(buffer.value);
    return record(accepted_if(known, AudioCall::released(buffer)));
}

void RecordingDevice::release_all() {
    m_buffers.clear();
    record(AudioCall::released_all());
}

void RecordingDevice::close() {
    m_buffers.clear();
    m_open = false;
    record(AudioCall::closed());
}

std::vector<AudioCall> RecordingDevice::calls_of(AudioCallKind kind) const {
    std::vector<AudioCall> found;
    for (const AudioCall& call : m_calls) {
        if (call.kind == kind) found.push_back(call);
    }
    return found;
}

void RecordingDevice::fail_loads_of(const std::filesystem::path& wav, LoadError error) {
    m_failing[wav] = error;
}

void RecordingDevice::set_playing(BufferId buffer, bool is_playing) {
    if (Buffer* target = find(buffer)) target->playing = is_playing;
}

std::filesystem::path RecordingDevice::path_of(BufferId buffer) const {
    const Buffer* target = find(buffer);
    return target != nullptr ? target->path : std::filesystem::path{};
}

int RecordingDevice::volume_of(BufferId buffer) const {
    const Buffer* target = find(buffer);
    return target != nullptr ? target->volume : 0;
}

}  // namespace platform::audio
