// One week of a game by e-mail played to its two real turn files between two headless computers,
// each with its own data folder (and so its own records of the game), each file kept in the
// folder of the computer that receives it; and what a test needs to judge what they refuse: a
// turn file changed as someone who writes it might change it, and a load that must be refused
// with its notice, one line in the program log, the file and the game as they were.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../support/email_turns.h"
#include "../support/rules_harness.h"
#include "core/game.h"
#include "core/questions.h"
#include "core/save_game_text.h"
#include "game/file_dialog_actions.h"
#include "platform/files/text_file.h"

namespace network {

namespace fs = std::filesystem;

inline constexpr const char* kBritishPassword = "Lancaster";
inline constexpr const char* kGermanPassword = "Himmelbett";

inline test_support::HarnessOptions email_options(const char* tag) {
    test_support::HarnessOptions o;
    o.scripted_answers = true;
    o.tag = tag;
    return o;
}

inline std::string bytes_of(const fs::path& file) {
    return platform::files::read_file(file).value_or("");
}

inline std::size_t error_lines(core::Game& game) {
    std::size_t count = 0;
    for (const std::string& line : game.program_log().lines()) {
        if (line.find(" ...ERROR: ") != std::string::npos) ++count;
    }
    return count;
}

class EmailWeek : public ::testing::Test {
protected:
    EmailWeek() : british_side(email_options("british")), german_side(email_options("german")) {
        british_desk.game = &british;
        german_desk.game = &german;
        british_desk.install(british);
        german_desk.install(german);
        british_desk.password = kBritishPassword;
        german_desk.password = kGermanPassword;
        fs::create_directories(british_saves);
        fs::create_directories(german_saves);

        test_support::Fresh_Email_Game(british, core::kBritish);
        british_desk.next_file = british_saves / "Week1.raf";
        test_support::Play_British_Turn(british_side);
        raf = test_support::Mail_Turn_File(british_desk.next_file, german_saves);
        test_support::Fresh_Email_Game(german, core::kGerman);
        EXPECT_EQ(test_support::Load_Turn_File(german, raf, ""), game::LoadOutcome::Loaded);
        german_desk.next_file = german_saves / "Week1.njg";
        test_support::Play_German_Turn(german_side);
        njg = test_support::Mail_Turn_File(german_desk.next_file, british_saves);
    }

    test_support::RulesHarness& side_of(int side) {
        return side == core::kBritish ? british_side : german_side;
    }

    // A copy of turn file `from`, named `name` in the same folder, with `change` made to the game
    // it holds; the rest written as it was (its generator and its identity with it).
    fs::path changed(const fs::path& from, const std::string& name,
                     const std::function<void(core::GameState&)>& change) {
        core::GameState state;
        const core::GameFileReadResult read = core::Read_Game_File_Text(state, bytes_of(from));
        EXPECT_FALSE(read.failure.has_value()) << from;
        change(state);
        const fs::path to = from.parent_path() / name;
        const core::RandomState generator = read.generator.value_or(core::RandomState{});
        EXPECT_TRUE(platform::files::write_file_atomic(
            to, core::Game_File_Text(state, from.filename().string(), nullptr, &generator)));
        return to;
    }

    // Loads `file` on the computer of `side` from a fresh game, and expects `outcome` with
    // exactly `notice` asked, one line in the program log, and the file and the game unchanged.
    void expect_refused(int side, const fs::path& file, const char* password,
                        const std::string& notice,
                        game::LoadOutcome outcome = game::LoadOutcome::Refused) {
        test_support::RulesHarness& harness = side_of(side);
        core::Game& game = harness.game;
        test_support::Fresh_Email_Game(game, side);
        // A game no fresh game equals, so that a game replaced by one would show.
        game.British_Command_Points = 3;
        game.Password_Failed = false;
        harness.scripted.asked.clear();
        const std::string game_before = core::Game_File_Text(game.state(), "x");
        const std::string file_before = bytes_of(file);
        const std::size_t errors_before = error_lines(game);

        EXPECT_EQ(test_support::Load_Turn_File(game, file, password), outcome);

        EXPECT_EQ(harness.scripted.asked, std::vector<std::string>{notice});
        EXPECT_TRUE(core::Game_File_Text(game.state(), "x") == game_before) << "the game changed";
        EXPECT_TRUE(bytes_of(file) == file_before) << "the file changed";
        EXPECT_EQ(error_lines(game), errors_before + 1) << "one line in the program log";
        EXPECT_EQ(game.Password_Failed, outcome == game::LoadOutcome::PasswordRefused);
    }

    // The British computer plays the German night back, plans its week 2 and mails its turn.
    fs::path play_british_week_two() {
        test_support::Fresh_Email_Game(british, core::kBritish);
        EXPECT_EQ(test_support::Load_Turn_File(british, njg, kBritishPassword),
                  game::LoadOutcome::Loaded);
        Replay_PBEM_Turn(british);
        EXPECT_EQ(british.Current_Week, 2);
        british_desk.next_file = british_saves / "Week2.raf";
        test_support::Play_British_Turn(british_side);
        return test_support::Mail_Turn_File(british_desk.next_file, german_saves);
    }

    test_support::RulesHarness british_side;
    test_support::RulesHarness german_side;
    core::Game& british = british_side.game;
    core::Game& german = german_side.game;
    test_support::MailDesk british_desk;
    test_support::MailDesk german_desk;
    const fs::path british_saves = british.data_folder() / "Saved Games";
    const fs::path german_saves = german.data_folder() / "Saved Games";
    fs::path raf;
    fs::path njg;
};

}  // namespace network
