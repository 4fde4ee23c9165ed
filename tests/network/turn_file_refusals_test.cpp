// A turn file of a game by e-mail is judged by what it holds, not by its name: real turn files
// of one week (the British planning and the German night), and what the two players might load
// in their place, each refused with its notice, one line in the program log, the file left as it
// was and the game as it was.
#include <gtest/gtest.h>

#include <filesystem>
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
namespace {
namespace VARNMOOR_UNITY_ID {

namespace fs = std::filesystem;

constexpr const char* kBritishPassword = "Lancaster";
constexpr const char* kGermanPassword = "Himmelbett";

test_support::HarnessOptions options(const char* tag) {
    test_support::HarnessOptions o;
    o.scripted_answers = true;
    o.tag = tag;
    return o;
}

std::string bytes_of(const fs::path& file) {
    return platform::files::read_file(file).value_or("");
}

void write_bytes(const fs::path& file, const std::string& bytes) {
    ASSERT_TRUE(platform::files::write_file_atomic(file, bytes));
}

std::size_t error_lines(core::Game& game) {
    std::size_t count = 0;
    for (const std::string& line : game.program_log().lines()) {
        if (line.find(" ...ERROR: ") != std::string::npos) ++count;
    }
    return count;
}

// One week by e-mail played to its two turn files, each kept in the folder of the computer that
// receives it.
class TurnFileRefusals : public ::testing::Test {
protected:
    TurnFileRefusals() : british_side(options("british")), german_side(options("german")) {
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

TEST_F(TurnFileRefusals, EachIsRefusedWithItsNoticeAndNothingChanges) {
    ASSERT_FALSE(raf.empty());
    ASSERT_FALSE(njg.empty());
    const std::string german_turn = bytes_of(njg);
    ASSERT_FALSE(german_turn.empty());

    // The British player's own turn file renamed for a German one, and the German player's.
    const fs::path own_raf = british_saves / "Renamed.njg";
    fs::copy_file(british_desk.next_file, own_raf);
    const fs::path own_njg = german_saves / "Renamed.raf";
    fs::copy_file(german_desk.next_file, own_njg);
    const fs::path sent_njg = german_saves / "Sent back.njg";
    fs::copy_file(german_desk.next_file, sent_njg);
    // The German night cut short on its way.
    const fs::path cut = british_saves / "Cut.njg";
    write_bytes(cut, german_turn.substr(0, german_turn.size() / 2));
    // The German night with a speed its case refuses, the table taking any interval.
    core::GameState night;
    ASSERT_FALSE(core::Read_Game_File_Text(night, german_turn).failure);
    int32_t speed_entry = 0;
    for (int32_t i = 1; i <= night.Replay_Count && speed_entry == 0; ++i) {
        if (night.Replay_List[static_cast<std::size_t>(i)].rfind("232\xA6", 0) == 0)
            speed_entry = i;
    }
    ASSERT_GT(speed_entry, 1) << "the night changed no speed after its start";
    const std::string quoted =
        "\"" + night.Replay_List[static_cast<std::size_t>(speed_entry)] + "\"";
    std::string bad_speed = german_turn;
    bad_speed.replace(bad_speed.find(quoted), quoted.size(), "\"232\xA6 7\xA6\"");
    const fs::path bad = british_saves / "Bad speed.njg";
    write_bytes(bad, bad_speed);

    const struct {
        const char* name;
        int side;
        fs::path file;
        const char* password;
        game::LoadOutcome outcome;
        std::string notice;
    } cases[] = {
        {"a wrong password", core::kBritish, njg, "Spitfire", game::LoadOutcome::PasswordRefused,
         "Password is Incorrect!"},
        {"the other side's file", core::kGerman, sent_njg, kGermanPassword,
         game::LoadOutcome::Refused,
         "This file is the German night of week 1; a British turn before its night is "
         "expected."},
        {"the British player's own file renamed", core::kBritish, own_raf, kBritishPassword,
         game::LoadOutcome::Refused,
         "This file is the planning of week 1, before its night; a German night is expected."},
        {"the German player's own file renamed", core::kGerman, own_njg, kGermanPassword,
         game::LoadOutcome::Refused,
         "This file is the German night of week 1; a British turn before its night is "
         "expected."},
        {"a truncated file", core::kBritish, cut, kBritishPassword, game::LoadOutcome::Failed,
         "Cannot load ... " + cut.string() + "\r\nThe file is cut short."},
        {"an entry refused by its case", core::kBritish, bad, kBritishPassword,
         game::LoadOutcome::Refused,
         "The turn file cannot be played back: entry " + std::to_string(speed_entry) +
             " is not valid."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::RulesHarness& side = c.side == core::kBritish ? british_side : german_side;
        core::Game& game = side.game;
        test_support::Fresh_Email_Game(game, c.side);
        // A game no fresh game equals, so that a game replaced by one would show.
        game.British_Command_Points = 3;
        game.Password_Failed = false;
        side.scripted.asked.clear();
        const std::string game_before = core::Game_File_Text(game.state(), "x");
        const std::string file_before = bytes_of(c.file);
        const std::size_t errors_before = error_lines(game);

        EXPECT_EQ(test_support::Load_Turn_File(game, c.file, c.password), c.outcome);

        EXPECT_EQ(side.scripted.asked, std::vector<std::string>{c.notice});
        EXPECT_TRUE(core::Game_File_Text(game.state(), "x") == game_before) << "the game changed";
        EXPECT_TRUE(bytes_of(c.file) == file_before) << "the file changed";
        EXPECT_EQ(error_lines(game), errors_before + 1) << "one line in the program log";
        EXPECT_EQ(game.Password_Failed, c.outcome == game::LoadOutcome::PasswordRefused);
    }

    // The real turn files load for the player they are meant for.
    test_support::Fresh_Email_Game(british, core::kBritish);
    EXPECT_EQ(test_support::Load_Turn_File(british, njg, kBritishPassword),
              game::LoadOutcome::Loaded);
    test_support::Fresh_Email_Game(german, core::kGerman);
    EXPECT_EQ(test_support::Load_Turn_File(german, raf, ""), game::LoadOutcome::Loaded);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace network
