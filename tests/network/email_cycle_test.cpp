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
#include "core/text.h"
#include "game/file_dialog_actions.h"
#include "network/turn_replay.h"
#include "panels/logic/main_window_model.h"

namespace network {
namespace {
namespace VARNMOOR_UNITY_ID {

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

// `raid_results` and `entries` are the counts of raid results and journal entries the file holds.
Records records_of(const std::string& text, int raid_results, int entries) {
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
    // Blocks 10 and 11 follow the journal; a saved file ends with block 12, the generator.
    const std::size_t block_10 = 392 + static_cast<std::size_t>(raid_results + entries);
    if (lines.size() < block_10 + 2) return r;
    r.totals = {lines[1], lines[block_10], lines[block_10 + 1]};
    return r;
}

// The receiver's game after the load holds the sender's units, locations, raid results and
// campaign totals.
void expect_same_records(core::Game& receiver, const std::string& sent, const char* exchange) {
    SCOPED_TRACE(exchange);
    const int results = receiver.Raid_Result_Count;
    const int entries = receiver.Replay_Count;
    const Records got = records_of(core::Game_File_Text(receiver.state(), "x"), results, entries);
    const Records want = records_of(sent, results, entries);
    ASSERT_EQ(got.units.size(), 200u);
    ASSERT_EQ(got.totals.size(), 3u);
    EXPECT_TRUE(got.units == want.units) << "units differ";
    EXPECT_TRUE(got.locations == want.locations) << "locations differ";
    EXPECT_TRUE(got.raid_results == want.raid_results) << "raid results differ";
    EXPECT_TRUE(got.totals == want.totals) << "campaign totals differ";
}

// The two computers of a game by e-mail, each with its data folder and its file dialog.
class EmailCycle : public ::testing::Test {
protected:
    EmailCycle() : british_side(options("british")), german_side(options("german")) {
        british_desk.game = &british;
        german_desk.game = &german;
        british_desk.install(british);
        german_desk.install(german);
        british_desk.password = kBritishPassword;
        german_desk.password = kGermanPassword;
        fs::create_directories(british_saves);
        fs::create_directories(german_saves);
    }

    // The British planning of `week` saved as its turn file, loaded by the German computer, and
    // the night flown there to its own turn file, which is mailed back: its path on the British
    // computer.
    fs::path play_to_german_turn_file(int week) {
        british_desk.next_file = british_saves / ("Week" + std::to_string(week) + ".raf");
        british_desk.saved_text.clear();
        german_desk.saved_text.clear();
        test_support::Play_British_Turn(british_side);
        EXPECT_FALSE(british_desk.saved_text.empty()) << "no British turn file";
        EXPECT_EQ(british.Current_Week, 1) << "the British computer keeps no game after its turn";

        const fs::path raf = Mail_Turn_File(british_desk.next_file, german_saves);
        Fresh_Email_Game(german, core::kGerman);
        EXPECT_EQ(test_support::Load_Turn_File(german, raf, week == 1 ? "" : kGermanPassword),
                  game::LoadOutcome::Loaded);
        expect_same_records(german, british_desk.saved_text, "the British turn file");
        EXPECT_EQ(german.Current_Week, week);
        german_desk.next_file = german_saves / ("Week" + std::to_string(week) + ".njg");
        german_desk.night_clocks.clear();
        test_support::Play_German_Turn(german_side);
        EXPECT_FALSE(german_desk.saved_text.empty()) << "no German turn file";
        return Mail_Turn_File(german_desk.next_file, british_saves);
    }

    test_support::RulesHarness british_side;
    test_support::RulesHarness german_side;
    core::Game& british = british_side.game;
    core::Game& german = german_side.game;
    MailDesk british_desk;
    MailDesk german_desk;
    const fs::path british_saves = british.data_folder() / "Saved Games";
    const fs::path german_saves = german.data_folder() / "Saved Games";
};

TEST_F(EmailCycle, TwoWeeksOfTurnFilesBetweenTheBritishAndTheGermanComputer) {
    Fresh_Email_Game(british, core::kBritish);
    for (int week = 1; week <= 2; ++week) {
        SCOPED_TRACE("week " + std::to_string(week));
        const fs::path njg = play_to_german_turn_file(week);
        if (HasFatalFailure()) return;

        // The British computer loads the night and plays it back.
        Fresh_Email_Game(british, core::kBritish);
        ASSERT_EQ(test_support::Load_Turn_File(british, njg, kBritishPassword),
                  game::LoadOutcome::Loaded);
        expect_same_records(british, german_desk.saved_text, "the German turn file");
        ASSERT_GT(british.Replay_Count, 0) << "the night recorded nothing";
        const std::vector<std::string> journal = british.Replay_List;
        const std::size_t refusals_before = british.program_log().lines().size();
        british_desk.night_clocks.clear();

        Replay_PBEM_Turn(british);

        for (std::size_t i = refusals_before; i < british.program_log().lines().size(); ++i) {
            EXPECT_EQ(british.program_log().lines()[i].find("refused"), std::string::npos)
                << british.program_log().lines()[i];
        }
        // The British player sees the night at the times and on the dates the German player
        // flew it: from 16:00 on the week's date, across midnight.
        ASSERT_FALSE(german_desk.night_clocks.empty());
        EXPECT_EQ(german_desk.night_clocks.front(),
                  week == 1 ? "1600 hrs 1 Aug" : "1600 hrs 8 Aug");
        EXPECT_EQ(british_desk.night_clocks, german_desk.night_clocks);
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

// A saved game does not hold a raid's time over its target, which the raid's report gives on the
// German computer that flies the night: the load works it out again from the route and take-off
// the British planner left.
TEST_F(EmailCycle, TheGermanComputerHoldsEachRaidsTimeOverTarget) {
    Fresh_Email_Game(british, core::kBritish);
    british_desk.next_file = british_saves / "Week1.raf";
    test_support::Play_British_Turn(british_side);
    const fs::path raf = Mail_Turn_File(british_desk.next_file, german_saves);
    Fresh_Email_Game(german, core::kGerman);
    ASSERT_EQ(test_support::Load_Turn_File(german, raf, ""), game::LoadOutcome::Loaded);
    for (const test_support::Fixture_Raid& raid : test_support::kFixtureRaids) {
        SCOPED_TRACE(raid.name);
        const std::string& planned = british_desk.saved_state.Missions[raid.slot].Time_Over_Target;
        EXPECT_TRUE(planned.ends_with(" hrs")) << planned;
        EXPECT_EQ(german.Missions[raid.slot].Time_Over_Target, planned);
    }
    EXPECT_EQ(german.Missions[34].Time_Over_Target, "0") << "a free slot has no time";
}

// The week after a German turn file is turned with the random generator the file carries: British
// computers whose own generators differ, or one computer loading the file twice, draw the same
// event and points and end in the same game, whatever their sound and film preferences make the
// play-back draw on the way.
TEST_F(EmailCycle, EveryLoadOfAGermanTurnFileTurnsTheWeekAlike) {
    Fresh_Email_Game(british, core::kBritish);
    const fs::path njg = play_to_german_turn_file(1);
    if (HasFatalFailure()) return;

    struct Week_Two {
        int event = 0;
        int british_points = 0;
        std::string saved;
    };
    std::vector<Week_Two> loads;
    const struct {
        uint64_t seed;
        bool sound_and_films;
    } computers[] = {{7, false}, {1943, false}, {31337, true}};
    for (const auto& computer : computers) {
        SCOPED_TRACE("seed " + std::to_string(computer.seed));
        test_support::HarnessOptions o = options("again");
        o.seed = computer.seed;
        test_support::RulesHarness again(o);
        Fresh_Email_Game(again.game, core::kBritish);
        again.game.Play_Sound = computer.sound_and_films;
        again.game.Play_Game_Videos = computer.sound_and_films;
        ASSERT_EQ(test_support::Load_Turn_File(again.game, njg, kBritishPassword),
                  game::LoadOutcome::Loaded);
        Replay_PBEM_Turn(again.game);
        ASSERT_EQ(again.game.Current_Week, 2);
        loads.push_back({again.game.Current_Event, again.game.British_Command_Points,
                         core::Game_File_Text(again.game.state(), "x")});
    }
    for (std::size_t i = 1; i < loads.size(); ++i) {
        EXPECT_EQ(loads[i].event, loads[0].event) << "load " << i;
        EXPECT_EQ(loads[i].british_points, loads[0].british_points) << "load " << i;
        EXPECT_TRUE(loads[i].saved == loads[0].saved) << "load " << i << " ends in another game";
    }
}

// The British player's play-back, loaded as the load dialog loads it (the side's panels dressed:
// raid slot 31 current, its raid not yet in use on the morning after the night): whenever the
// map shows a raid in selection brackets, the raid panel shows that raid, as in the live night,
// and not an empty panel until the player steps to the next raid.
TEST_F(EmailCycle, ThePlayBacksRaidPanelShowsTheRaidInSelectionBrackets) {
    Fresh_Email_Game(british, core::kBritish);
    const fs::path njg = play_to_german_turn_file(1);
    if (HasFatalFailure()) return;
    const core::GameState planned = british_desk.saved_state;
    MailDesk desk({"set_mission_icon", "show_raid_panel", "show_empty_raid_panel"});
    desk.install(british);
    Fresh_Email_Game(british, core::kBritish);
    ASSERT_EQ(test_support::Load_Turn_File(british, njg, kBritishPassword),
              game::LoadOutcome::Loaded);
    panels::Select_Side(british);
    ASSERT_EQ(british.Current_Mission, 31);
    ASSERT_TRUE(desk.of("show_raid_panel").empty()) << "a raid in use on the morning after";

    Replay_PBEM_Turn(british);

    // The raid the panel shows, by its number line, after each call in order.
    std::string panel;
    int bracketed = 0;
    for (std::size_t i = 0; i < desk.calls.size(); ++i) {
        const std::string& call = desk.calls[i];
        if (call.starts_with("show_raid_panel ")) panel = call.substr(16);
        if (call == "show_empty_raid_panel") panel.clear();
        if (!call.starts_with("set_mission_icon ")) continue;
        const int slot = std::stoi(call.substr(17));
        const std::string icon = call.substr(call.find(' ', 17) + 1);
        const bool brackets = icon.ends_with("e2.ico") || icon.ends_with("e4.ico");
        if (!brackets) continue;
        ++bracketed;
        // The panel follows within the same entry: by the next icon drawn.
        std::string then = panel;
        for (std::size_t j = i + 1; j < desk.calls.size(); ++j) {
            if (desk.calls[j].starts_with("set_mission_icon ")) break;
            if (desk.calls[j].starts_with("show_raid_panel ")) then = desk.calls[j].substr(16);
        }
        SCOPED_TRACE("call " + std::to_string(i) + ": " + call);
        ASSERT_EQ(then, "Raid " + core::Trim(planned.Missions[slot].Name));
    }
    EXPECT_GT(bracketed, 0) << "no raid was shown in selection brackets";
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace network
