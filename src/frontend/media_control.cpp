#include "frontend/media_control.h"

#include <algorithm>
#include <string>

#include "core/game.h"
#include "core/sound_effects.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/video/ffmpeg_player.h"

namespace frontend {

namespace ui = platform::ui;
namespace video = platform::video;

MediaControl::MediaControl(ui::Form* form, std::string name) : TimerControl(form, std::move(name)) {
    Timer = [this] { tick(); };
}

MediaControl::~MediaControl() {
    // The game and its sound may be gone before the windows: the device is not touched here.
    Timer = nullptr;
    if (m_player) m_player->close();
}

void MediaControl::Command(std::string_view command) {
    if (command == "open") {
        open();
    } else if (command == "play") {
        play();
    } else if (command == "stop") {
        stop();
    } else if (command == "Close") {
        close();
    }
}

platform::audio::AudioDevice* MediaControl::device() const {
    if (m_game == nullptr) return nullptr;
    core::SoundEffects* sound = m_game->sound_effects().get();
    return sound != nullptr ? &sound->device() : nullptr;
}

void MediaControl::open() {
    close();
    if (!m_player) {
        if (m_factory) {
            m_player = m_factory();
        } else {
            std::string note;
            m_player = video::make_default_player(note);
            if (!note.empty() && !m_module_noted && m_game != nullptr) {
                if (m_player->name() == "null") {
                    m_game->program_log().error("No Video Player: " + note);
                } else {
                    m_game->program_log().warning("Video Player: " + note);
                }
            }
            m_module_noted = true;
        }
        m_player->set_log([this](const std::string& line) {
            if (m_game != nullptr) m_game->program_log().warning("Video: " + line);
        });
    }
    std::string error;
    m_open = m_player->open(FileName, error);
    if (!m_open) {
        // One line a file: a missing film is not worth a line at every event of the night.
        if (m_failed_files.insert(FileName).second && m_game != nullptr) {
            m_game->program_log().error("Unable to Play Video: " + FileName + " (" + error + ")");
        }
        return;
    }
    const video::VideoInfo info = m_player->info();
    // A frame lasts at least a millisecond whatever rate the film claims: the tick divides by it.
    m_frame_ms = info.frames_per_second > 0 ? std::max(1, 1000 / info.frames_per_second) : 40;
    m_frames = info.frame_count;
    load_sound();
    // The first frame is decoded before "play", so that it shows at once.
    decode_to(0);
}

void MediaControl::load_sound() {
    platform::audio::AudioDevice* output = device();
    const video::SoundTrack& track = m_player->sound();
    if (output == nullptr || track.empty()) return;
    // Handed over from memory: the track never lies in a file another user could read or plant.
    const platform::audio::LoadResult loaded =
        output->load_samples(track.samples, track.rate, track.channels);
    if (loaded) m_sound = loaded.buffer;
}

void MediaControl::play() {
    if (!m_open) return;
    m_started = form()->app().now_ms();
    m_shown = -1;
    show_decoded();
    Interval(m_frame_ms);
    Enabled(true);
    platform::audio::AudioDevice* output = device();
    if (output != nullptr && m_sound.valid() && m_game->Play_Sound) {
        output->play(m_sound, platform::audio::Looping::Once, platform::audio::Restart::FromStart);
    }
}

void MediaControl::silence() {
    if (platform::audio::AudioDevice* output = device(); output && m_sound.valid()) {
        output->stop(m_sound);
    }
}

void MediaControl::stop() {
    Enabled(false);
    silence();
}

void MediaControl::close() {
    Enabled(false);
    if (platform::audio::AudioDevice* output = device(); output && m_sound.valid()) {
        output->stop(m_sound);
        output->release(m_sound);
    }
    m_sound = {};
    if (m_player) m_player->close();
    m_open = false;
    m_shown = -1;
}

bool MediaControl::decode_to(int n) {
    while (m_player->frame_number() < n) {
        if (!m_player->decode_next()) return false;
    }
    return true;
}

void MediaControl::show_decoded() {
    if (hWndDisplay == nullptr) return;
    const int width = hWndDisplay->ScaleWidth();
    const int height = hWndDisplay->ScaleHeight();
    if (width <= 0 || height <= 0) return;
    if (m_pixels.width() != width || m_pixels.height() != height) {
        m_pixels = platform::render::Bitmap(width, height);
    }
    if (!m_player->frame(m_pixels)) return;
    m_shown = m_player->frame_number();
    hWndDisplay->set_picture(ui::make_picture(m_pixels));
}

void MediaControl::tick() {
    if (!m_open) return;
    const int64_t elapsed = form()->app().now_ms() - m_started;
    const int due = static_cast<int>(elapsed / m_frame_ms);
    const bool past_end = m_frames > 0 && due >= m_frames;
    if (!past_end && due > m_shown) {
        if (decode_to(due)) {
            show_decoded();
            // One ahead: the next frame waits decoded for its tick.
            m_player->decode_next();
            return;
        }
    } else if (!past_end) {
        return;
    }
    // A player that can no longer go on has closed the film: the film broke off.
    if (!m_player->is_open()) {
        close();
        if (Failed) {
            Failed();
            return;
        }
    } else {
        stop();
    }
    // The end of the film: the control tells its window.
    if (Done) Done();
}

}  // namespace frontend
