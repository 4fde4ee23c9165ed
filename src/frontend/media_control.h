// MMControl1, the multimedia control of the title window and the main window's video frame: it
// opens a film with a video player, draws its frames into a picture box paced by the event
// loop's clock, and plays its sound on a buffer of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/audio/audio_device.h"
#include "platform/render/bitmap.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/timer.h"
#include "platform/video/video_player.h"

namespace core {
class Game;
}

namespace frontend {

// Makes the player the control opens its films with.
using PlayerFactory = std::function<std::unique_ptr<platform::video::VideoPlayer>()>;

// An invisible control that keeps its own timer: while a film plays it ticks every frame's
// length (a millisecond at least), and each tick shows the frame the clock has reached, so that a
// late loop skips frames and never slows the film. The next frame is decoded as soon as one is
// shown, one ahead. The film's sound is handed to the sound device from memory, and the player's
// messages go to the program log as warnings. The settings the control has besides these are not
// kept.
class MediaControl : public platform::ui::TimerControl {
public:
    MediaControl(platform::ui::Form* form, std::string name);
    ~MediaControl() override;

    // The game whose log and sound the control uses; set before the first "open".
    void set_game(core::Game& game) { m_game = &game; }
    // The players the control opens films with; by default the FFmpeg module's, else the null
    // player.
    void set_player_factory(PlayerFactory factory) { m_factory = std::move(factory); }

    std::string DeviceType;
    // The picture box the film is drawn into.
    platform::ui::PictureBox* hWndDisplay = nullptr;
    std::string FileName;
    // "open", "play", "stop" or "Close"; other commands are ignored.
    void Command(std::string_view command);
    // Raised when the film has played to its end.
    std::function<void()> Done;
    // Raised in place of Done when the player gave the film up before its end (its decoding
    // process ended): the film is closed, its sound stopped. Without a handler Done is raised.
    std::function<void()> Failed;

    // The film's sound stops; the picture goes on.
    void silence();
    // Whether the last "open" opened the film.
    bool is_open() const { return m_open; }
    bool playing() const { return Enabled(); }
    // The number of the frame on show, -1 before the first.
    int shown_frame() const { return m_shown; }
    // The buffer the film's sound plays on (invalid when it has none).
    platform::audio::BufferId sound_buffer() const { return m_sound; }
    const platform::video::VideoPlayer* player() const { return m_player.get(); }

private:
    void open();
    void play();
    void stop();
    void close();
    void tick();
    // Decodes on to frame `n`; false when the film ends first.
    bool decode_to(int n);
    void show_decoded();
    platform::audio::AudioDevice* device() const;
    void load_sound();

    core::Game* m_game = nullptr;
    PlayerFactory m_factory;
    std::unique_ptr<platform::video::VideoPlayer> m_player;
    bool m_module_noted = false;
    std::set<std::string> m_failed_files;
    bool m_open = false;
    int m_frame_ms = 40;
    int m_frames = 0;
    int64_t m_started = 0;
    int m_shown = -1;
    platform::render::Bitmap m_pixels;
    platform::audio::BufferId m_sound;
};

}  // namespace frontend
