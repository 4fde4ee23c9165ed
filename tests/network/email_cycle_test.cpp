// Two weeks of a game by e-mail between two computers without windows, the turn files copied
// from one data folder to the other as mail would carry them: the British player plans and saves
// the ".raf" with a password; the German player loads it, plans, plays the night and saves the
// ".njg"; the British player loads that, the night is played back from its journal and the week
// turns. After each exchange the receiver holds what the sender saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/email_turns.h"
#include "../support/rules_harness.h"
#include "core/game.h"
#include "core/save_game_text.h"
#include "game/file_dialog_actions.h"
#include "network/turn_replay.h"

namespace network {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBritishPassword = "Lancaster";
constexpr const char* kGermanPassword = "Himmelbett";

using test_support::Fresh_Email_Game;
using test_support::Mail_Turn_File;
using test_support::MailDesk;

test_support::HarnessOptions options(const char* tag) {
    test_support::HarnessOptions o;
    o.scripted_answers = true;
    o.tag = tag;
    return o;
}

// The lines of a saved game by what they hold.
struct Records {
    std::vector<std::string> units, locations, raid_results, totals;
};

// `raid_results` is the count of raid results the file holds.
Records records_of(const std::string& text, int raid_results) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) break;
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    Records r;
    if (lines.size() < 394) return r;
    r.units.assign(lines.begin() + 3, lines.begin() + 203);
    r.locations.assign(lines.begin() + 203, lines.begin() + 303);
    r.raid_results.assign(lines.begin() + 392, lines.begin() + 392 + raid_results);
    r.totals = {lines[1], lines[lines.size() - 2], lines[lines.size() - 1]};
    return r;
}

// The receiver's game after the load holds the sender's units, locations, raid results and
// campaign totals.
void expect_same_records(core::Game& receiver, const std::string& sent, const char* exchange) {
    SCOPED_TRACE(exchange);
    const Records got =
        records_of(core::Game_File_Text(receiver.state(), "x"), receiver.Raid_Result_Count);
    const Records want = records_of(sent, receiver.Raid_Result_Count);
    ASSERT_EQ(got.units.size(), 200u);
    EXPECT_TRUE(got.units == want.units) << "units differ";
    EXPECT_TRUE(got.locations == want.locations) << "locations differ";
    EXPECT_TRUE(got.raid_results == want.raid_results) << "raid results differ";
    EXPECT_TRUE(got.totals == want.totals) << "campaign totals differ";
}

TEST(EmailCycle, TwoWeeksOfTurnFilesBetweenTheBritishAndTheGermanComputer) {
    test_support::RulesHarness british_side(options("british"));
    test_support::RulesHarness german_side(options("german"));
    core::Game& british = british_side.game;
    core::Game& german = german_side.game;
    MailDesk british_desk;
    MailDesk german_desk;
    british_desk.game = &british;
    german_desk.game = &german;
    british_desk.install(british);
    german_desk.install(german);
    british_desk.password = kBritishPassword;
    german_desk.password = kGermanPassword;
    const fs::path british_saves = british.data_folder() / "Saved Games";
    const fs::path german_saves = german.data_folder() / "Saved Games";
    fs::create_directories(british_saves);
    fs::create_directories(german_saves);

    Fresh_Email_Game(british, core::kBritish);
    for (int week = 1; week <= 2; ++week) {
        SCOPED_TRACE("week " + std::to_string(week));
        // The British planning phase: three raids, then the turn file.
        british_desk.next_file = british_saves / ("Week" + std::to_string(week) + ".raf");
        british_desk.saved_text.clear();
        german_desk.saved_text.clear();
        test_support::Play_British_Turn(british_side);
        ASSERT_FALSE(british_desk.saved_text.empty()) << "no British turn file";
        EXPECT_EQ(british.Current_Week, 1) << "the British computer keeps no game after its turn";

        // The German computer loads it, plans and plays the night.
        const fs::path raf = Mail_Turn_File(british_desk.next_file, german_saves);
        Fresh_Email_Game(german, core::kGerman);
        ASSERT_EQ(game::Load_Chosen_Game(german, raf, week == 1 ? "" : kGermanPassword),
                  game::LoadOutcome::Loaded);
        expect_same_records(german, british_desk.saved_text, "the British turn file");
        EXPECT_EQ(german.Current_Week, week);
        german_desk.next_file = german_saves / ("Week" + std::to_string(week) + ".njg");
        test_support::Play_German_Turn(german_side);
        ASSERT_FALSE(german_desk.saved_text.empty()) << "no German turn file";

        // The British computer loads the night and plays it back.
        const fs::path njg = Mail_Turn_File(german_desk.next_file, british_saves);
        Fresh_Email_Game(british, core::kBritish);
        ASSERT_EQ(game::Load_Chosen_Game(british, njg, kBritishPassword),
                  game::LoadOutcome::Loaded);
        expect_same_records(british, german_desk.saved_text, "the German turn file");
        ASSERT_GT(british.Replay_Count, 0) << "the night recorded nothing";
        const std::vector<std::string> journal = british.Replay_List;
        const std::size_t refusals_before = british.program_log().lines().size();

        Replay_PBEM_Turn(british);

        for (std::size_t i = refusals_before; i < british.program_log().lines().size(); ++i) {
            EXPECT_EQ(british.program_log().lines()[i].find("refused"), std::string::npos)
                << british.program_log().lines()[i];
        }
        // The night's entries stay as they were: the weekly turn after the replay only adds its
        // own war diary behind them.
        ASSERT_GE(british.Replay_List.size(), journal.size());
        EXPECT_TRUE(std::equal(journal.begin(), journal.end(), british.Replay_List.begin()))
            << "the replay changed the journal";
        EXPECT_FALSE(british.Replaying_Turn);
        EXPECT_EQ(british.Current_Week, week + 1);
        EXPECT_EQ(british.Game_State, core::kStatePlanning);
    }
}

}  // namespace
}  // namespace network
