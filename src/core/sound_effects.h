// The game's sound effects: 33 numbered sound buffers made from the wave files of "\sounds\",
// the sound ids that play them, the relay of night sounds to the peer and the event sounds.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/audio/audio_device.h"

namespace core {

class Game;

// Buffers are numbered 1 to 33; the last holds the dialogs' opening sound, which stopping all
// effects leaves alone.
inline constexpr int kSoundBufferCount = 33;
inline constexpr int kDialogSoundBuffer = 33;
// Sound ids every dialog plays: the click of an image button and the opening of a box.
inline constexpr int kClickSound = 35;
inline constexpr int kOpeningSound = 101;
// Sound ids the night plays: a pulse of the clock, a pause, and the engines of a fighter given
// an order (single- and twin-engine).
inline constexpr int kPulseSound = 5;
inline constexpr int kPauseSound = 100;
inline constexpr int kSingleEngineSound = 10;
inline constexpr int kTwinEngineSound = 22;
// The title music and the night ambience, which their callers play through Play_Buffer.
inline constexpr int kTitleMusicBuffer = 19;
inline constexpr int kAmbienceBuffer = 25;

// The sound service of one game: the output and the buffers it holds. Game keeps it from
// Init_DirectSound to Release_DirectSound.
class SoundEffects {
public:
    // Plays through `device`, which the caller keeps alive (tests, a device chosen by the
    // program's start-up).
    explicit SoundEffects(platform::audio::AudioDevice& device);
    // Plays through a device of its own.
    explicit SoundEffects(std::unique_ptr<platform::audio::AudioDevice> device);
    SoundEffects(const SoundEffects&) = delete;
    SoundEffects& operator=(const SoundEffects&) = delete;
    ~SoundEffects();

    platform::audio::AudioDevice& device() { return *m_device; }
    // The device's buffer behind a buffer number 1..33; invalid for an empty buffer or a number
    // out of range.
    platform::audio::BufferId buffer(int number) const;
    void set_buffer(int number, platform::audio::BufferId id);
    // True the first time a file is found missing or unreadable, false every later time.
    bool first_failure_of(const std::filesystem::path& file);

private:
    std::unique_ptr<platform::audio::AudioDevice> m_owned;
    platform::audio::AudioDevice* m_device;
    std::array<platform::audio::BufferId, kSoundBufferCount + 1> m_buffers{};
    std::set<std::filesystem::path> m_failed_files;
};

// The sound file each buffer holds when sound starts, in the order the files are loaded;
// buffer 18 starts empty and is filled by the click and the map-scroll sound.
struct BufferFile {
    int buffer;
    std::string_view file;
};
inline constexpr std::array<BufferFile, 32> kStartBuffers = {{
    {5, "40"},  {4, "1"},   {12, "2"},   {8, "3"},    {9, "4"},    {6, "5"},   {25, "6"},
    {14, "39"}, {24, "7"},  {21, "8"},   {16, "10"},  {17, "12"},  {11, "13"}, {1, "14"},
    {22, "15"}, {13, "16"}, {23, "17"},  {10, "18"},  {2, "19"},   {3, "20"},  {15, "21"},
    {26, "22"}, {27, "23"}, {28, "24"},  {29, "25"},  {30, "26b"}, {20, "9"},  {31, "34"},
    {32, "32"}, {7, "100"}, {33, "101"}, {19, "QRV"},
}};

// Starts sound: opens the output (GameConfig::audio_device, else the machine's own, which runs
// silent on the dummy driver when there is no sound card, and the log says so) and loads every
// buffer. A missing or unreadable file leaves its buffer empty (logged, silent). False only when
// there is no output at all; the message has been shown, the log written and the program told to
// end.
bool Init_DirectSound(Game& game);

// A buffer made from a file of the install folder given as the game writes it
// ("\sounds\26b.wav"). A missing or broken file returns an invalid buffer, so the sound stays
// silent; the first failure of each file logs " ...ERROR: Unable to Find SFX: " with the path and
// " ***", and the game goes on.
platform::audio::BufferId Load_Sound_Buffer(Game& game, std::string_view game_path);

// Plays buffer 1..33: from its beginning when `restart`, looping when `loop`. An empty buffer or
// a game without sound plays nothing.
void Play_Buffer(Game& game, int buffer, bool restart, bool loop);

// Sets the volume of buffer 1..33 in hundredths of a decibel (0 full, -10000 silent); it holds
// for every later play. An empty buffer or a game without sound is left alone.
void Set_Buffer_Volume(Game& game, int buffer, int hundredths_db);

// Stops buffer 1..33 when it plays. An empty buffer or a game without sound is left alone.
void Stop_Buffer(Game& game, int buffer);

// Whether `id` is a sound Play_SFX knows (a sound it plays, or the end of the bomber stream).
bool Is_Sound_Id(int id);

// Plays sound `id` and, during the night, relays it to the peer (message "240"). A few sounds
// wait until they have played; like Wait_Milliseconds, the result says whether the game is still
// the one the sound began in (a caller with nothing left to do may ignore it).
bool Play_SFX(Game& game, int id);

// Stops buffers 1..32 (the dialog sound of buffer 33 goes on).
void Stop_All_SFX(Game& game);

// Releases every buffer and the output; sound plays nothing afterwards.
void Release_DirectSound(Game& game);

// The sound of a night event whose clip is not shown (the clip id): rolls Dieroll 1..10 first,
// whatever the code.
void Event_Sound(Game& game, int event_code);

}  // namespace core
