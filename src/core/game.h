// One running copy of the game: its state, its services (logs, random numbers, folders, the
// event loop, sound) and the views through which it tells the screens what to show.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/log.h"
#include "core/random.h"
#include "core/state.h"
#include "core/views.h"

namespace platform::audio {
class AudioDevice;
}

namespace core {

class EventLoop;
class SoundEffects;
// Defined beside the sound service, so that the game needs nothing of its insides.
struct SoundEffectsDeleter {
    void operator()(SoundEffects* sound) const;
};

struct GameConfig {
    // The per-machine folder of logs, preferences, the war diary and saved games. Empty: nothing
    // is written to disk and logs only keep their lines in memory.
    std::filesystem::path data_folder;
    // The folder of the generated content (Data, icons, sounds ...).
    std::filesystem::path install_folder;
    uint64_t seed = 1;
    // The event loop that waits yield to (not owned); null in pure-logic tests and headless
    // runs, where waits return at once.
    EventLoop* event_loop = nullptr;
    // The sound output the effects play through (not owned); null: the sound service opens the
    // machine's own when it starts.
    platform::audio::AudioDevice* audio_device = nullptr;
    // The 64 bits each new campaign's identity is made of; empty: the system's random source.
    // Runs that must repeat byte for byte (one seed played twice) give a source of their own.
    std::function<uint64_t()> identity_bits;
};

class Game : public GameState {
public:
    // A fresh game: every variable at its start-up value and every campaign variable at its
    // new-game value (see new_game.h); no file is touched.
    explicit Game(GameConfig config = {});
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    const GameConfig& config() const { return m_config; }
    const std::filesystem::path& data_folder() const { return m_config.data_folder; }
    // The start-up fixes the data folder once it knows where the program log could be opened.
    void set_data_folder(std::filesystem::path folder) { m_config.data_folder = std::move(folder); }
    const std::filesystem::path& install_folder() const { return m_config.install_folder; }
    EventLoop* event_loop() const { return m_config.event_loop; }

    // File number 1: the program log, open for the whole run.
    Log& program_log() { return m_program_log; }
    // File number 2: the war diary, open during a night.
    Log& war_diary() { return m_war_diary; }
    // File number 5: the turn log, open during a night below test level 1.
    Log& turn_log() { return m_turn_log; }
    // File number 6: the computer opponent's log, below test level 1.
    Log& ai_log() { return m_ai_log; }

    RandomSource& random() { return m_random; }
    // What shows the game: the windows installed, else views that do nothing.
    Views& views() { return m_views; }
    // The sound effects service (core/sound_effects.h): made when sound starts, null before that
    // and after it is released.
    std::unique_ptr<SoundEffects, SoundEffectsDeleter>& sound_effects() { return m_sound_effects; }

    // The network session (network/network_session.h), made by the first network step and
    // kept for the run; null before. Owned here because the network stands above core; it
    // installs itself as the peer link view.
    std::unique_ptr<PeerLinkView>& network_service() { return m_network_service; }

    // Which game this is: every new game and every load makes another (not saved). A procedure
    // that waits, and so may run the player's input, compares it across the wait to learn
    // whether the game it works on is still there.
    uint64_t game_generation() const { return m_game_generation; }
    void next_game_generation() { ++m_game_generation; }

    // Whether the night's clock is held: while a question, a notice or the game's settings are
    // up in front of the player, the game timer's ticks pass without moving the night (not
    // saved, and kept by a load, which a dialog may run). ClockHold holds it.
    bool clock_held() const { return m_clock_holds > 0; }
    void hold_clock() { ++m_clock_holds; }
    void release_clock() {
        if (m_clock_holds > 0) --m_clock_holds;
    }

    // The state alone, e.g. to copy into a staging copy and back.
    GameState& state() { return *this; }
    const GameState& state() const { return *this; }

private:
    GameConfig m_config;
    Log m_program_log;
    Log m_war_diary;
    Log m_turn_log;
    Log m_ai_log;
    RandomSource m_random;
    Views m_views;
    std::unique_ptr<SoundEffects, SoundEffectsDeleter> m_sound_effects;
    // Last, so that it goes first, while the views it removes itself from are still there.
    std::unique_ptr<PeerLinkView> m_network_service;
    uint64_t m_game_generation = 0;
    int m_clock_holds = 0;
};

// Holds the night's clock for as long as it lives (holds nest).
class ClockHold {
public:
    explicit ClockHold(Game& game) : m_game(game) { m_game.hold_clock(); }
    ~ClockHold() { m_game.release_clock(); }
    ClockHold(const ClockHold&) = delete;
    ClockHold& operator=(const ClockHold&) = delete;

private:
    Game& m_game;
};

}  // namespace core
