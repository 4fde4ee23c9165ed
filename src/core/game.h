// One running copy of the game: its state, its services (logs, random numbers, folders, the
// event loop) and the hooks through which later subsystems see what the core does.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/log.h"
#include "core/random.h"
#include "core/state.h"

namespace platform::ui {
class Application;
}
namespace platform::audio {
class AudioDevice;
}
namespace frontend {
class SoundEffects;
// Defined beside the sound service, so that the core needs nothing of its insides.
struct SoundEffectsDeleter {
    void operator()(SoundEffects* sound) const;
};
}  // namespace frontend

namespace core {

struct GameConfig {
    // The per-machine folder of logs, preferences, the war diary and saved games. Empty: nothing
    // is written to disk and logs only keep their lines in memory.
    std::filesystem::path data_folder;
    // The folder of the generated content (Data, icons, sounds ...).
    std::filesystem::path install_folder;
    uint64_t seed = 1;
    // The event loop that waits yield to; null in pure-logic tests (waits return at once).
    platform::ui::Application* application = nullptr;
    // The sound output the effects play through (not owned); null: the sound service opens the
    // machine's own when it starts.
    platform::audio::AudioDevice* audio_device = nullptr;
};

// What the core tells the parts of the program built later (the peer transport, the map, the
// main window). Each hook does nothing until somebody sets it.
struct GameHooks {
    // A game message of the given kind for the other computer.
    std::function<void(int32_t kind, const std::string& text)> send_to_peer;
    // A mission slot's icons and heading lines are parked off the map on both views.
    std::function<void(int slot)> park_mission_markers;
    // A mission slot's icon on both views takes a picture file of the install folder.
    std::function<void(int slot, const std::string& icon_path)> set_mission_icon;
    // Combat_Reports has changed: the list on screen follows it.
    std::function<void()> combat_reports_changed;
    // The main window's game timer takes a new interval.
    std::function<void(int interval_ms)> set_game_timer_interval;
    // The developer panel's pulse-length button takes a new caption.
    std::function<void(const std::string& caption)> set_pulse_length_caption;
    // The load and save dialog's calls into the main window and the later subsystems.
    // Initialize_Game_Data then Start_New_Game: a fresh campaign from the starting scenario.
    std::function<void()> start_new_game;
    // The main window's Timer1: back to the set-up menu with a fresh game.
    std::function<void()> return_to_setup_menu;
    // frmQRV.Select_Side: the main window dressed for Player_Side.
    std::function<void()> select_side;
    // frmQRV.Load_Cursor: 1 the normal pointer, 2 busy.
    std::function<void(int cursor)> load_cursor;
    // frmQRV.EndofGame: the campaign is over.
    std::function<void()> end_of_game;
    // Write_Radio_Log: the war diary file rewritten from the game just loaded.
    std::function<void()> rebuild_war_diary;
    // Send_Game_State: the whole saved game sent to the other computer under a file name.
    std::function<void(const std::string& file_name)> send_game_state;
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
    platform::ui::Application* application() const { return m_config.application; }

    // File number 1: the program log, open for the whole run.
    Log& program_log() { return m_program_log; }
    // File number 2: the war diary, open during a night.
    Log& war_diary() { return m_war_diary; }
    // File number 5: the turn log, open during a night below test level 1.
    Log& turn_log() { return m_turn_log; }
    // File number 6: the computer opponent's log, below test level 1.
    Log& ai_log() { return m_ai_log; }

    RandomSource& random() { return m_random; }
    GameHooks& hooks() { return m_hooks; }
    // The sound effects service (frontend/sound.h): made when sound starts, null before that
    // and after it is released.
    std::unique_ptr<frontend::SoundEffects, frontend::SoundEffectsDeleter>& sound_effects() {
        return m_sound_effects;
    }

    // Which game this is: every new game and every load makes another (not saved). A procedure
    // that waits, and so may run the player's input, compares it across the wait to learn
    // whether the game it works on is still there.
    uint64_t game_generation() const { return m_game_generation; }
    void next_game_generation() { ++m_game_generation; }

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
    GameHooks m_hooks;
    std::unique_ptr<frontend::SoundEffects, frontend::SoundEffectsDeleter> m_sound_effects;
    uint64_t m_game_generation = 0;
};

}  // namespace core
