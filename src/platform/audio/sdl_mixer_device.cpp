#include "platform/audio/sdl_mixer_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <utility>

#include "platform/audio/volume.h"
#include "platform/audio/wave_format.h"

namespace platform::audio {
namespace {

static_assert(kMixerMaxVolume == MIX_MAX_VOLUME);

constexpr int kRate = MIX_DEFAULT_FREQUENCY;
constexpr int kOutputChannels = 2;
// Small enough that a click follows the press without a noticeable lag.
constexpr int kChunkSamples = 1024;
constexpr const char* kSilentDriver = "dummy";

LoadResult mixer_load_failed(LoadError error, std::string detail) {
    LoadResult result;
    result.error = error;
    result.detail = std::move(detail);
    return result;
}

bool mixer_already_open() {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    return Mix_QuerySpec(&frequency, &format, &channels) != 0;
}

// The conversion to the mixer's format leaves the sound in a buffer sized for its worst case,
// often several times what it needs; keep only what it needs.
void fit(Mix_Chunk& chunk) {
    if (chunk.allocated != 0 && chunk.alen > 0) {
        if (void* fitted = SDL_realloc(chunk.abuf, chunk.alen)) {
            chunk.abuf = static_cast<Uint8*>(fitted);
        }
    }
}

}  // namespace

void SdlMixerDevice::FreeChunk::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

SdlMixerDevice::SdlMixerDevice() = default;

SdlMixerDevice::~SdlMixerDevice() {
    close();
}

bool SdlMixerDevice::try_driver(const char* forced_driver, std::string& error) {
    int init = 0;
    if (forced_driver != nullptr) {
        // An override beats the SDL_AUDIODRIVER variable; it is reset at once so the choice does
        // not stick to whoever initialises audio next.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, forced_driver, SDL_HINT_OVERRIDE);
        init = SDL_InitSubSystem(SDL_INIT_AUDIO);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    } else {
        init = SDL_InitSubSystem(SDL_INIT_AUDIO);
    }
    if (init != 0) {
        error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSamples) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    const char* name = SDL_GetCurrentAudioDriver();
    m_driver = name != nullptr ? name : "";
    m_open = true;
    const int channels = Mix_AllocateChannels(-1);
    Mix_ReserveChannels(channels);
    m_channel_taken.assign(std::size_t(channels), false);
    return true;
}

bool SdlMixerDevice::open() {
    if (m_open) return true;
    m_note.clear();
    m_fell_back = false;
    if (mixer_already_open()) {
        m_note = "the sound mixer is already open elsewhere in this program";
        return false;
    }
    std::string error;
    if (try_driver(nullptr, error)) return true;

    // Switching drivers would pull the audio system from under its other user.
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) {
        m_note = "no sound output (" + error + ") and the audio system is in use elsewhere";
        return false;
    }
    std::string silent_error;
    if (try_driver(kSilentDriver, silent_error)) {
        m_fell_back = true;
        m_note = "no sound output (" + error + "); running silent";
        return true;
    }
    m_note = "no sound output (" + error + "), not even silent (" + silent_error + ")";
    return false;
}

void SdlMixerDevice::close() {
    if (!m_open) return;
    Mix_HaltChannel(-1);
    m_buffers.clear();  // frees every chunk while the mixer is still open
    m_channel_taken.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_open = false;
    m_driver.clear();
}

LoadResult SdlMixerDevice::check_file(const std::filesystem::path& wav) const {
    if (!m_open) return mixer_load_failed(LoadError::DeviceClosed, {});
    const WaveCheck check = read_wave_format(wav);
    if (!check.ok()) return mixer_load_failed(check.error, check.detail);
    return {};
}

LoadResult SdlMixerDevice::read_chunk(const std::filesystem::path& wav, ChunkPtr& chunk) const {
    if (!m_open) return mixer_load_failed(LoadError::DeviceClosed, {});
    SDL_RWops* file = SDL_RWFromFile(wav.string().c_str(), "rb");
    if (file == nullptr) return mixer_load_failed(LoadError::FileMissing, SDL_GetError());
    std::error_code ec;
    if (std::filesystem::is_directory(wav, ec)) {
        SDL_RWclose(file);
        return mixer_load_failed(LoadError::FileMissing, "a folder, not a file");
    }
    // We close the file ourselves: asked to, the mixer forgets to on some decoding failures.
    Mix_Chunk* decoded = Mix_LoadWAV_RW(file, 0);
    std::string error = decoded == nullptr ? Mix_GetError() : "";
    SDL_RWclose(file);
    chunk.reset(decoded);
    if (!chunk) return mixer_load_failed(LoadError::NotAWave, std::move(error));
    fit(*chunk);
    return {};
}

int SdlMixerDevice::take_channel() {
    for (std::size_t i = 0; i < m_channel_taken.size(); ++i) {
        if (!m_channel_taken[i]) {
            m_channel_taken[i] = true;
            return int(i);
        }
    }
    const int wanted = int(m_channel_taken.size()) + 1;
    const int got = Mix_AllocateChannels(wanted);
    if (got < wanted) return -1;
    // Reserved channels are never picked by the mixer for "any free channel" plays.
    Mix_ReserveChannels(got);
    m_channel_taken.resize(std::size_t(got), false);
    m_channel_taken[std::size_t(wanted - 1)] = true;
    return wanted - 1;
}

LoadResult SdlMixerDevice::add_buffer(std::filesystem::path file, ChunkPtr chunk) {
    const int channel = take_channel();
    if (channel < 0) return mixer_load_failed(LoadError::NoChannel, Mix_GetError());
    Mix_HaltChannel(channel);
    Mix_Volume(channel, MIX_MAX_VOLUME);
    LoadResult result;
    result.buffer = BufferId{++m_last_id};
    m_buffers.emplace(result.buffer.value, Buffer{.file = std::move(file),
                                                  .chunk = std::move(chunk),
                                                  .channel = channel,
                                                  .volume = kFullVolume});
    return result;
}

LoadResult SdlMixerDevice::load(const std::filesystem::path& wav) {
    LoadResult result = check_file(wav);
    if (!result) return result;
    return add_buffer(wav, nullptr);
}

LoadResult SdlMixerDevice::load_samples(std::span<const int16_t> samples, int rate, int channels) {
    if (!m_open) return mixer_load_failed(LoadError::DeviceClosed, {});
    const WaveCheck check = check_samples(samples, rate, channels);
    if (!check.ok()) return mixer_load_failed(check.error, check.detail);
    // The mixer converts a wave read from memory to its own format; the wave is only the
    // samples with the header that says what they are.
    const std::string wave = pcm_wave_bytes(samples, rate, channels);
    SDL_RWops* memory = SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size()));
    if (memory == nullptr) return mixer_load_failed(LoadError::NotAWave, SDL_GetError());
    Mix_Chunk* decoded = Mix_LoadWAV_RW(memory, 0);
    std::string error = decoded == nullptr ? Mix_GetError() : "";
    SDL_RWclose(memory);
    ChunkPtr chunk(decoded);
    if (!chunk) return mixer_load_failed(LoadError::NotAWave, std::move(error));
    fit(*chunk);
    return add_buffer({}, std::move(chunk));
}

LoadResult SdlMixerDevice::replace(BufferId buffer, const std::filesystem::path& wav) {
    if (!m_open) return mixer_load_failed(LoadError::DeviceClosed, {});
    Buffer* target = find(buffer);
    if (target == nullptr) return mixer_load_failed(LoadError::UnknownBuffer, {});
    LoadResult result = check_file(wav);
    if (!result) return result;
    Mix_HaltChannel(target->channel);
    target->file = wav;
    target->chunk.reset();
    result.buffer = buffer;
    return result;
}

std::size_t SdlMixerDevice::decoded_count() const {
    std::size_t count = 0;
    for (const auto& [id, buffer] : m_buffers) count += buffer.chunk != nullptr;
    return count;
}

SdlMixerDevice::Buffer* SdlMixerDevice::find(BufferId buffer) {
    auto it = m_buffers.find(buffer.value);
    return it != m_buffers.end() ? &it->second : nullptr;
}

const SdlMixerDevice::Buffer* SdlMixerDevice::find(BufferId buffer) const {
    auto it = m_buffers.find(buffer.value);
    return it != m_buffers.end() ? &it->second : nullptr;
}

int SdlMixerDevice::channel_of(BufferId buffer) const {
    const Buffer* target = find(buffer);
    return target != nullptr ? target->channel : -1;
}

bool SdlMixerDevice::set_volume(BufferId buffer, int hundredths_db) {
    Buffer* target = find(buffer);
    if (target == nullptr) return false;
    target->volume = hundredths_db;
    Mix_Volume(target->channel, mixer_volume_from_hundredths_db(hundredths_db));
    return true;
}

bool SdlMixerDevice::play(BufferId buffer, Looping looping, Restart restart) {
    Buffer* target = find(buffer);
    if (target == nullptr) return false;
    if (restart == Restart::Continue && Mix_Playing(target->channel) != 0) return true;
    if (!target->chunk && !read_chunk(target->file, target->chunk)) return false;
    // Playing on the buffer's own channel stops whatever that channel was playing first, so a
    // second play starts the sound over.
    const int loops = looping == Looping::Forever ? -1 : 0;
    return Mix_PlayChannel(target->channel, target->chunk.get(), loops) == target->channel;
}

bool SdlMixerDevice::stop(BufferId buffer) {
    Buffer* target = find(buffer);
    if (target == nullptr) return false;
    Mix_HaltChannel(target->channel);
    return true;
}

bool SdlMixerDevice::playing(BufferId buffer) const {
    const Buffer* target = find(buffer);
    return target != nullptr && Mix_Playing(target->channel) != 0;
}

void SdlMixerDevice::free_buffer(Buffer& buffer) {
    Mix_HaltChannel(buffer.channel);
    buffer.chunk.reset();
    if (buffer.channel >= 0 && std::size_t(buffer.channel) < m_channel_taken.size()) {
        m_channel_taken[std::size_t(buffer.channel)] = false;
    }
}

bool SdlMixerDevice::release(BufferId buffer) {
    auto it = m_buffers.find(buffer.value);
    if (it == m_buffers.end()) return false;
    free_buffer(it->second);
    m_buffers.erase(it);
    return true;
}

void SdlMixerDevice::release_all() {
    for (auto& [id, buffer] : m_buffers) free_buffer(buffer);
    m_buffers.clear();
}

}  // namespace platform::audio
