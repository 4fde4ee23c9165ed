// Short sine tones through an SDL audio device, for the beep of the machine services.
#pragma once

#include <SDL.h>

namespace platform::backend {

// Opens the audio device on the first tone; when there is no device the tones are silently
// dropped (and the device is not tried again). Tones queue, so two beeps play one after the
// other without blocking the caller.
class TonePlayer {
public:
    TonePlayer() = default;
    ~TonePlayer();
    TonePlayer(const TonePlayer&) = delete;
    TonePlayer& operator=(const TonePlayer&) = delete;

    void play(int frequency_hz, int duration_ms);
    // False once opening the device has failed.
    bool usable() const { return !m_failed; }

private:
    bool open();

    SDL_AudioDeviceID m_device = 0;
    int m_rate = 0;
    bool m_failed = false;
    bool m_subsystem = false;
};

}  // namespace platform::backend
