// A game for tests with no window at all: its options (folders, seed, recording views, scripted
// answers), shared with the windowed GameHarness, and RulesHarness, which the rules' tests use.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "core/game.h"
#include "platform/audio/recording_device.h"
#include "recording_views.h"
#include "temp_folder.h"

namespace test_support {

// How a test wants its game. The defaults: a fresh temporary data folder, the build's install
// folder, seed 1, no views installed and the game's default answer to every question.
struct HarnessOptions {
    // A data folder of the test's own; when empty, a fresh temporary one, or none at all when
    // `fresh_data_folder` is false (logs stay in memory, or the start-up finds its own folder).
    std::filesystem::path data_folder;
    bool fresh_data_folder = true;
    std::filesystem::path install_folder = VARNMOOR_GAME_DIR;
    uint64_t seed = 1;
    // Installs the recorder as the main window and peer-link views; with `record_only` given it
    // keeps only the calls of those names.
    bool record_views = false;
    std::set<std::string, std::less<>> record_only;
    // Installs the scripted question view, answering with these words in turn.
    bool scripted_answers = false;
    std::deque<std::string> answers;
    // Windowed harness only: a placeholder picture fails the test unless this is set.
    bool allow_placeholders = false;
    // Names the temporary folder, so that two games of one test get two folders.
    std::string tag = "game";
};

inline HarnessOptions no_data_folder(HarnessOptions options = {}) {
    options.fresh_data_folder = false;
    return options;
}

// The game's configuration the options and the harness's own pieces make.
inline core::GameConfig config_of(const HarnessOptions& options, const TempFolder& folder,
                                  core::EventLoop* loop, platform::audio::AudioDevice& device) {
    core::GameConfig config;
    if (!options.data_folder.empty()) {
        config.data_folder = options.data_folder;
    } else if (options.fresh_data_folder) {
        config.data_folder = folder.path();
    }
    config.install_folder = options.install_folder;
    config.seed = options.seed;
    // Identities follow from the seed, so that one seed played twice saves the same files.
    config.identity_bits = [next = options.seed]() mutable {
        return next++ * 0x9E3779B97F4A7C15ULL;
    };
    config.event_loop = loop;
    config.audio_device = &device;
    return config;
}

// Installs the views the options ask for.
inline void install_views(const HarnessOptions& options, core::Game& game, RecordingViews& recorder,
                          ScriptedQuestionView& scripted) {
    if (options.record_views || !options.record_only.empty()) recorder.install(game);
    if (options.scripted_answers || !options.answers.empty()) {
        scripted.answers = options.answers;
        scripted.install(game);
    }
}

// A game with no window system: waits return at once, sounds go to a recording device.
class RulesHarness {
public:
    explicit RulesHarness(HarnessOptions options = {})
        : options(std::move(options)),
          folder(this->options.tag),
          recorder(this->options.record_only),
          game(config_of(this->options, folder, nullptr, device)) {
        install_views(this->options, game, recorder, scripted);
    }
    RulesHarness(const RulesHarness&) = delete;
    RulesHarness& operator=(const RulesHarness&) = delete;

    const HarnessOptions options;
    TempFolder folder;
    RecordingViews recorder;
    ScriptedQuestionView scripted;
    // Declared before the game, which only borrows it.
    platform::audio::RecordingDevice device;
    core::Game game;
};

}  // namespace test_support
