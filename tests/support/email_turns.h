// The turns of a game by e-mail without windows: a file dialog that saves the turn file the test
// names with the player's password, a fresh e-mail game as each computer's set-up menu holds it,
// the British planning of three raids, and the German night played to its turn file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "campaign/checks.h"
#include "campaign/command_points.h"
#include "core/file_dialog.h"
#include "core/game.h"
#include "core/questions.h"
#include "fixture_night.h"
#include "game/file_dialog_actions.h"
#include "game/night_driver.h"
#include "game/night_start.h"
#include "network/turn_replay.h"
#include "platform/files/text_file.h"
#include "recording_views.h"
#include "rules_harness.h"

namespace test_support {

// More timer events than the longest night takes.
inline constexpr int kEmailNightTimerEvents = 20000;

// The file dialog of one computer: a save writes the game as `next_file` with `password`, as the
// dialog's save does, and keeps what it wrote and the game as it stood when it wrote it (the
// computer resets to a fresh game right after). It also keeps the clock as the main window showed
// it while a night ran or was played back (time, day and month).
class MailDesk : public RecordingViews {
public:
    // Keeps none of the main window's calls unless their names are given.
    explicit MailDesk(std::set<std::string, std::less<>> only = {"none"})
        : RecordingViews(std::move(only)) {}
    core::Game* game = nullptr;
    std::filesystem::path next_file;
    std::string password;
    std::string saved_text;
    core::GameState saved_state;
    core::RandomState saved_dice;
    std::vector<std::string> night_clocks;

    void show_clock(const core::Clock_Display& clock) override {
        if (game == nullptr || game->Game_State < core::kStatePulse) return;
        night_clocks.push_back(clock.lblTime + " " + clock.lblDay + " " + clock.lblMonth);
    }

    core::FileDialogResult show_save_dialog() override {
        if (game == nullptr || !game::Save_Chosen_Game(*game, next_file, password)) {
            return core::FileDialogResult::Cancelled;
        }
        saved_text = platform::files::read_file(next_file).value_or("");
        saved_state = game->state();
        saved_dice = game->random().state();
        return core::FileDialogResult::Saved;
    }
};

// The command points a raid costs in the raid planner.
inline constexpr int kRaidPoints = 2;

// A computer whose set-up menu holds a fresh game by e-mail for `side`.
inline void Fresh_Email_Game(core::Game& game, int side) {
    Start_Without_Windows(game);
    game.Game_Mode = core::kModeEmail;
    game.Player_Side = static_cast<int16_t>(side);
    game.AI_Side = 0;
    game.Test_Level = 2;
    // The raid the set-up menu's hand-over selects (panels::Select_Side), which a German night
    // starts with.
    game.Current_Mission = static_cast<int16_t>(core::kBritishRaids.first);
}

// The British planning phase of an e-mail game: the fixture's three raids, each paid for as the
// raid planner pays, then the planning button's checks (the directive and, in its weeks, the
// morale) and "Exit Planning Phase" answered "Yes", which saves the turn file through the desk.
inline void Play_British_Turn(RulesHarness& side) {
    core::Game& game = side.game;
    for (std::size_t i = 0; i < kFixtureRaids.size(); ++i) {
        const Fixture_Raid& raid = kFixtureRaids[i];
        const int target = raid.type == core::kMissionIntruder
                               ? Nth_Location(game, core::kKindAirfield, 1, true)
                               : Nth_Location(game, core::kKindCity, static_cast<int>(2 * i + 1));
        Plan_Fixture_Raid(game, raid, target);
        campaign::Adjust_CommandPoints(game, core::kBritish, kRaidPoints);
    }
    campaign::Check_British_Plan(game);
    side.scripted.answers = {core::kAnswerYes};
    game::Exit_Planning(game);
}

// The German computer's week from a loaded British turn file: the week started, "Exit Planning
// Phase" answered "Yes", and the night flown to its end, where the turn file is saved.
inline void Play_German_Turn(RulesHarness& side) {
    core::Game& game = side.game;
    network::Start_Email_German_Week(game);
    side.scripted.answers = {core::kAnswerYes};
    game::Exit_Planning(game);
    game::Run_Timers(game, kEmailNightTimerEvents);
}

// Loads a turn file as the load dialog does, with the journal of a German turn file checked.
inline game::LoadOutcome Load_Turn_File(core::Game& game, const std::filesystem::path& file,
                                        const std::string& password) {
    return game::Load_Chosen_Game(game, file, password, network::Journal_Refusal);
}

// Copies a turn file into another computer's folder, as mail would carry it; the copy's path.
inline std::filesystem::path Mail_Turn_File(const std::filesystem::path& from,
                                            const std::filesystem::path& to_folder) {
    std::filesystem::create_directories(to_folder);
    const std::filesystem::path to = to_folder / from.filename();
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    return to;
}

}  // namespace test_support
