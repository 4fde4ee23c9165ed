#include "core/sound_effects.h"

#include <algorithm>
#include <span>

#include "core/event_loop.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/send_message.h"
#include "core/wait.h"
#include "platform/audio/sdl_mixer_device.h"
#include "platform/files/game_path.h"

namespace core {

using platform::audio::AudioDevice;
using platform::audio::BufferId;
using platform::audio::Looping;
using platform::audio::Restart;

// ---- the service's state

SoundEffects::SoundEffects(AudioDevice& device) : m_device(&device) {}

SoundEffects::SoundEffects(std::unique_ptr<AudioDevice> device)
    : m_owned(std::move(device)), m_device(m_owned.get()) {}

SoundEffects::~SoundEffects() = default;

BufferId SoundEffects::buffer(int number) const {
    if (number < 1 || number > kSoundBufferCount) return {};
    return m_buffers[static_cast<std::size_t>(number)];
}

void SoundEffects::set_buffer(int number, BufferId id) {
    if (number < 1 || number > kSoundBufferCount) return;
    m_buffers[static_cast<std::size_t>(number)] = id;
}

bool SoundEffects::first_failure_of(const std::filesystem::path& file) {
    return m_failed_files.insert(file).second;
}

void SoundEffectsDeleter::operator()(SoundEffects* sound) const {
    std::default_delete<SoundEffects>()(sound);
}

namespace {

// One way of playing a sound id: which buffer, how loud, whether it loops, the file the buffer
// is first refilled from (empty: none) and how long the caller then waits with the event loop
// running.
struct SoundRow {
    int id;
    int buffer;
    int volume;
    bool loop;
    std::string_view refill;
    int wait_ms;
};

// The interface sounds, the clock pulse, the map scroll and the radio call play even with sound
// effects switched off: the player must hear that a click or an order registered.
constexpr SoundRow kUnconditionalSounds[] = {
    {5, 6, -2000, false, "", 0},     {11, 18, -1500, false, "11", 0}, {17, 23, 0, false, "", 0},
    {35, 18, -3000, false, "35", 0}, {100, 7, 0, false, "", 0},       {101, 33, -500, false, "", 0},
};

// Sounds of the night that the preference switches off. Buffers 14, 31 and 32 are shared by
// several sounds and re-read from their file on each play, which keeps fewer buffers in memory.
constexpr SoundRow kEffectSounds[] = {
    {1, 4, -500, false, "", 0},         {2, 12, -1000, false, "", 0},
    {3, 8, -1000, true, "", 0},         {4, 9, -500, false, "", 0},
    {6, 25, 0, false, "", 0},           {7, 24, -1200, false, "", 0},
    {8, 21, -1500, true, "", 0},        {9, 20, -1500, false, "9", 2000},
    {10, 16, -500, false, "", 0},       {12, 17, -2000, false, "", 0},
    {13, 11, 0, false, "", 0},          {14, 1, -500, false, "", 0},
    {15, 22, 0, false, "", 0},          {16, 13, 0, false, "", 0},
    {18, 10, -1000, false, "", 0},      {19, 2, 0, false, "", 0},
    {20, 3, -500, false, "", 0},        {21, 15, -1000, false, "", 0},
    {22, 26, -1000, false, "", 0},      {23, 27, 0, false, "", 0},
    {24, 28, -500, false, "", 0},       {25, 29, -500, false, "", 0},
    {26, 30, 0, false, "", 0},          {27, 31, 0, false, "27", 1000},
    {28, 31, 0, false, "28", 1000},     {29, 31, 0, false, "29", 1000},
    {30, 31, 0, false, "30", 2000},     {31, 32, 0, false, "31", 1000},
    {32, 32, 0, false, "32", 1000},     {33, 31, 0, false, "33", 1000},
    {34, 31, 0, false, "34", 2000},     {36, 14, -1000, false, "36", 1000},
    {37, 14, -1000, false, "37", 1000}, {38, 14, -1000, false, "38", 0},
    {39, 14, -1000, false, "39", 1000}, {40, 5, 0, false, "40", 1000},
};

// Sound ids that stay on this computer: the peer hears its own pulse, clicks and map.
constexpr int kLocalOnlySounds[] = {5, 11, 17, 35, 100};

// Id 58 plays nothing: it ends the bomber stream's drone, which loops in buffer 21.
constexpr int kStopStreamSound = 58;
constexpr int kStreamBuffer = 21;

const SoundRow* find_row(std::span<const SoundRow> rows, int id) {
    auto it =
        std::find_if(rows.begin(), rows.end(), [id](const SoundRow& r) { return r.id == id; });
    return it == rows.end() ? nullptr : &*it;
}

std::string sound_path(std::string_view file) {
    return "\\sounds\\" + std::string(file) + ".wav";
}

std::filesystem::path resolve(Game& game, std::string_view game_path) {
    return platform::files::map_game_path(game.install_folder(), game_path);
}

void end_the_program(Game& game) {
    if (EventLoop* loop = game.event_loop()) loop->quit();
}

// A sound file is missing or cannot be read: that sound stays silent and the game goes on. The
// log names each file once, however often the sound is asked for again.
void Report_Missing_Sound(Game& game, SoundEffects& sound, const std::filesystem::path& path) {
    if (!sound.first_failure_of(path)) return;
    game.program_log().error("Unable to Find SFX: " + path.string() + " ***");
}

// Re-creates buffer `number` from a file, or creates it when it is still empty.
bool Refill_Buffer(Game& game, SoundEffects& sound, int number, std::string_view file) {
    const std::filesystem::path path = resolve(game, sound_path(file));
    const BufferId current = sound.buffer(number);
    const platform::audio::LoadResult result =
        current.valid() ? sound.device().replace(current, path) : sound.device().load(path);
    if (!result) {
        Report_Missing_Sound(game, sound, path);
        return false;
    }
    sound.set_buffer(number, current.valid() ? current : result.buffer);
    return true;
}

bool Play_Row(Game& game, const SoundRow& row) {
    if (SoundEffects* sound = game.sound_effects().get()) {
        if (row.refill.empty() || Refill_Buffer(game, *sound, row.buffer, row.refill)) {
            sound->device().set_volume(sound->buffer(row.buffer), row.volume);
            Play_Buffer(game, row.buffer, true, row.loop);
        }
    }
    return row.wait_ms <= 0 || Wait_Milliseconds(game, row.wait_ms);
}

}  // namespace

// ---- the procedures

bool Init_DirectSound(Game& game) {
    Log& log = game.program_log();
    std::unique_ptr<SoundEffects> sound;
    if (AudioDevice* given = game.config().audio_device) {
        sound = std::make_unique<SoundEffects>(*given);
    } else {
        sound = std::make_unique<SoundEffects>(std::make_unique<platform::audio::SdlMixerDevice>());
    }
    if (!sound->device().open()) {
        game.views().questions().notice_box("DirectSound Initialization Failed");
        log.error("DirectSound Initialization Failed ");
        if (!sound->device().open_note().empty()) log.write_line(sound->device().open_note());
        end_the_program(game);
        return false;
    }
    log.substep_end("DirectSound is Initialized");
    log.blank_line();
    // Without a sound card the output runs on a silent driver: the game goes on, mute.
    if (!sound->device().open_note().empty()) {
        log.error("Sound Effects Are Silent: " + sound->device().open_note());
    }
    game.sound_effects() = std::unique_ptr<SoundEffects, SoundEffectsDeleter>(sound.release());

    // A buffer whose file is missing stays empty and plays nothing.
    for (const BufferFile& start : kStartBuffers) {
        game.sound_effects()->set_buffer(start.buffer,
                                         Load_Sound_Buffer(game, sound_path(start.file)));
    }
    return true;
}

BufferId Load_Sound_Buffer(Game& game, std::string_view game_path) {
    const std::filesystem::path path = resolve(game, game_path);
    SoundEffects* sound = game.sound_effects().get();
    if (sound == nullptr) return {};
    const platform::audio::LoadResult result = sound->device().load(path);
    if (!result) {
        Report_Missing_Sound(game, *sound, path);
        return {};
    }
    return result.buffer;
}

void Play_Buffer(Game& game, int buffer, bool restart, bool loop) {
    SoundEffects* sound = game.sound_effects().get();
    if (sound == nullptr) return;
    const BufferId id = sound->buffer(buffer);
    if (!id.valid()) return;
    sound->device().play(id, loop ? Looping::Forever : Looping::Once,
                         restart ? Restart::FromStart : Restart::Continue);
}

void Set_Buffer_Volume(Game& game, int buffer, int hundredths_db) {
    SoundEffects* sound = game.sound_effects().get();
    if (sound == nullptr) return;
    const BufferId id = sound->buffer(buffer);
    if (id.valid()) sound->device().set_volume(id, hundredths_db);
}

void Stop_Buffer(Game& game, int buffer) {
    SoundEffects* sound = game.sound_effects().get();
    if (sound == nullptr) return;
    const BufferId id = sound->buffer(buffer);
    if (id.valid()) sound->device().stop(id);
}

bool Is_Sound_Id(int id) {
    return find_row(kUnconditionalSounds, id) != nullptr ||
           find_row(kEffectSounds, id) != nullptr || id == kStopStreamSound;
}

bool Play_SFX(Game& game, int id) {
    if (const SoundRow* row = find_row(kUnconditionalSounds, id)) {
        if (!Play_Row(game, *row)) return false;
    }

    // The peer hears the night as this computer does; the client only ever receives.
    const bool local_only = std::find(std::begin(kLocalOnlySounds), std::end(kLocalOnlySounds),
                                      id) != std::end(kLocalOnlySounds);
    if (game.Game_Mode != kModeClient && !local_only && game.Game_State >= kStatePulse) {
        Send_Message(game, kKindJournalled, Sound_Effect_Message(id));
    }

    if (!game.Play_Sound) return true;
    if (id == kStopStreamSound) {
        if (SoundEffects* sound = game.sound_effects().get()) {
            const BufferId stream = sound->buffer(kStreamBuffer);
            if (stream.valid()) sound->device().stop(stream);
        }
        return true;
    }
    if (const SoundRow* row = find_row(kEffectSounds, id)) return Play_Row(game, *row);
    return true;
}

void Stop_All_SFX(Game& game) {
    game.program_log().step_begin("Stopping All SFX!...");
    game.views().main_window().silence_video();
    SoundEffects* sound = game.sound_effects().get();
    if (sound == nullptr) return;
    for (int number = 1; number < kDialogSoundBuffer; ++number) {
        const BufferId id = sound->buffer(number);
        if (id.valid()) sound->device().stop(id);
    }
}

void Release_DirectSound(Game& game) {
    SoundEffects* sound = game.sound_effects().get();
    if (sound == nullptr) return;
    sound->device().release_all();
    sound->device().close();
    game.sound_effects().reset();
}

void Event_Sound(Game& game, int event_code) {
    Roll(game, 10);
    switch (event_code) {
        case 8:
            Play_SFX(game, 23);
            break;
        case 45:
            Play_SFX(game, game.Dieroll < 6 ? 15 : 26);
            break;
        case 50:
            Play_SFX(game, 1);
            break;
        case 55:
            Play_SFX(game, 16);
            break;
        case 60:
            Play_SFX(game, 2);
            break;
        case 70:
            Play_SFX(game, 13);
            break;
        default:
            break;
    }
}

}  // namespace core
