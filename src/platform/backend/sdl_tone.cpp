#include "platform/backend/sdl_tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace platform::backend {
namespace {

constexpr int kWantedRate = 44100;
constexpr float kVolume = 0.25f;
constexpr int kLongestMs = 5000;
constexpr double kFadeMs = 5.0;  // ramps at both ends keep the tone from clicking

}  // namespace

TonePlayer::~TonePlayer() {
    if (m_device != 0) SDL_CloseAudioDevice(m_device);
    if (m_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool TonePlayer::open() {
    if (m_device != 0) return true;
    if (m_failed) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        m_failed = true;
        return false;
    }
    m_subsystem = true;
    SDL_AudioSpec want{};
    want.freq = kWantedRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = nullptr;  // queued audio: no callback thread touching our state
    SDL_AudioSpec have{};
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (m_device == 0) {
        m_failed = true;
        return false;
    }
    m_rate = have.freq;
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

void TonePlayer::play(int frequency_hz, int duration_ms) {
    if (frequency_hz <= 0 || duration_ms <= 0 || !open()) return;
    duration_ms = std::min(duration_ms, kLongestMs);
    size_t count = size_t(int64_t(m_rate) * duration_ms / 1000);
    std::vector<float> samples(count);
    const double step = 2.0 * std::numbers::pi * frequency_hz / m_rate;
    const double fade = std::max(1.0, kFadeMs * m_rate / 1000.0);
    for (size_t i = 0; i < count; ++i) {
        double edge = std::min(double(i), double(count - 1 - i));
        double envelope = std::min(1.0, edge / fade);
        samples[i] = float(std::sin(step * double(i)) * envelope) * kVolume;
    }
    SDL_QueueAudio(m_device, samples.data(), Uint32(samples.size() * sizeof(float)));
}

}  // namespace platform::backend
