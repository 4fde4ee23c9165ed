// A German night by e-mail broken off before its turn file was saved (the game quit half-way, or
// the program killed) is flown again from the start this computer kept when its player left
// planning: loading the British turn file once more offers it, and the night flown from there
// gives the turn file the unbroken night gives. The night handed over is not offered again.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/night_timers.h"
#include "core/questions.h"
#include "core/save_game_text.h"
#include "core/shutdown.h"
#include "email_week_fixture.h"
#include "game/broken_night.h"
#include "game/file_dialog_actions.h"
#include "game/new_game_setup.h"
#include "game/night_driver.h"
#include "game/night_start.h"
#include "game/turn_records.h"
#include "network/message_table.h"
#include "network/receive_message.h"
#include "network/turn_replay.h"
#include "platform/files/text_file.h"

namespace network {
namespace {
namespace VARNMOOR_UNITY_ID {

// Timer events that run a night part-way: its first raids are out, none has landed.
constexpr int kPartOfTheNight = 60;

// Whether a British squadron has aircraft damaged tonight: a combat has been fought.
bool squadron_damaged(const core::GameState& state) {
    for (int u : core::kBritishUnits) {
        for (int g : core::kGroups) {
            if (state.Units[u].AC_Damaged[g] > 0) return true;
        }
    }
    return false;
}

// A turn file's text with the German password, hashed afresh with a salt of its own by each
// save, and the count of the night's starts taken out; the rest (the generator with it) written
// as the file holds it.
std::string without_german_password(const std::string& text) {
    core::GameState state;
    const core::GameFileReadResult read = core::Read_Game_File_Text(state, text);
    EXPECT_FALSE(read.failure.has_value());
    state.German_Password.clear();
    state.Night_Starts = 0;
    const core::RandomState generator = read.generator.value_or(core::RandomState{});
    return core::Game_File_Text(state, "x", nullptr, &generator);
}

// The first line where two texts differ, with its number, or nothing when they are the same.
std::string first_difference(const std::string& got, const std::string& want) {
    std::size_t line = 1;
    std::size_t at = 0;
    while (at < got.size() || at < want.size()) {
        const std::size_t got_end = std::min(got.find("\r\n", at), got.size());
        const std::size_t want_end = std::min(want.find("\r\n", at), want.size());
        const std::string a = at < got.size() ? got.substr(at, got_end - at) : "";
        const std::string b = at < want.size() ? want.substr(at, want_end - at) : "";
        if (a != b || got_end != want_end) {
            return "line " + std::to_string(line) + ": " + a + " / " + b;
        }
        at = got_end + 2;
        ++line;
    }
    return "";
}

// A German computer of its own, with its data folder (a copy of `records_from`'s when given) and
// its file dialog.
struct German_Computer {
    explicit German_Computer(const char* tag) : side(email_options(tag)) {
        desk.game = &side.game;
        desk.install(side.game);
        desk.password = kGermanPassword;
        fs::create_directories(saves());
    }
    // The same data folder as `other`'s: the same computer started again.
    German_Computer(const char* tag, const fs::path& data_folder)
        : side([&] {
              test_support::HarnessOptions o = email_options(tag);
              o.data_folder = data_folder;
              return o;
          }()) {
        desk.game = &side.game;
        desk.install(side.game);
        desk.password = kGermanPassword;
    }
    fs::path saves() const { return side.game.data_folder() / "Saved Games"; }

    test_support::RulesHarness side;
    test_support::MailDesk desk;
};

using BrokenNight = EmailWeek;

TEST_F(BrokenNight, ANightBrokenOffIsFlownFromItsStartToTheTurnFileTheUnbrokenNightGives) {
    ASSERT_FALSE(german_desk.saved_text.empty()) << "the unbroken night saved no turn file";
    const std::string unbroken = without_german_password(german_desk.saved_text);
    // The night flown once tells nothing of its starts.
    EXPECT_EQ(german_desk.saved_state.Night_Starts, 1);
    EXPECT_EQ(german_desk.saved_text.find("\"Starts\""), std::string::npos);
    EXPECT_EQ(Play_Back_Notice(german_desk.saved_state),
              "Press OK when you are ready to play-back PBEM file.");

    enum class Break { Quit, Killed };
    // Where the night is broken off: part-way, before any combat, or once a squadron has
    // aircraft damaged, which the file of the night's start does not hold.
    enum class When { PartWay, AfterCombat };
    const struct {
        const char* name;
        Break how;
        When when;
        // The answers to the offer, in turn: a "No" leaves the offer for a later load.
        std::vector<std::string> answers;
    } cases[] = {
        {"quit mid-night", Break::Quit, When::PartWay, {core::kAnswerYes}},
        {"the program killed mid-night", Break::Killed, When::PartWay, {core::kAnswerYes}},
        {"quit, the offer declined first",
         Break::Quit,
         When::PartWay,
         {core::kAnswerNo, core::kAnswerYes}},
        {"quit after the first combat", Break::Quit, When::AfterCombat, {core::kAnswerYes}},
        {"the program killed after the first combat",
         Break::Killed,
         When::AfterCombat,
         {core::kAnswerYes}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        German_Computer first("german first");
        core::Game& game = first.side.game;
        const fs::path here = test_support::Mail_Turn_File(raf, first.saves());
        test_support::Fresh_Email_Game(game, core::kGerman);
        ASSERT_EQ(test_support::Load_Turn_File(game, here, ""), game::LoadOutcome::Loaded);
        network::Start_Email_German_Week(game);
        first.side.scripted.answers = {core::kAnswerYes};
        game::Exit_Planning(game);
        if (c.when == When::PartWay) {
            game::Run_Timers(game, kPartOfTheNight);
        } else {
            for (int event = 0; event < test_support::kEmailNightTimerEvents &&
                                !squadron_damaged(game) && first.desk.saved_text.empty();
                 ++event) {
                game::Run_Timers(game, 1);
            }
            ASSERT_TRUE(squadron_damaged(game)) << "no combat damaged a squadron";
        }
        ASSERT_TRUE(game.Game_State == core::kStatePulse ||
                    game.Game_State == core::kStateNightRunning)
            << "the night is not under way";
        ASSERT_TRUE(first.desk.saved_text.empty()) << "the night ended already";
        EXPECT_NE(game::Quit_Game_Question(game).find("load the British turn file of week 1"),
                  std::string::npos)
            << game::Quit_Game_Question(game);

        // The night broken off: the game given up for a fresh one, or the program gone and
        // started again on the same data folder.
        std::unique_ptr<German_Computer> again;
        if (c.how == Break::Quit) {
            // As "Quit This Game" leaves a game by e-mail.
            core::Stop_Night_Timers(game);
            game.Game_Running = false;
            game.Game_State = core::kStatePlanning;
            game::Initialize_Game_Data(game);
            game::Start_New_Game(game);
        } else {
            again = std::make_unique<German_Computer>("german again", game.data_folder());
        }
        German_Computer& computer = again ? *again : first;
        core::Game& resumed = computer.side.game;
        test_support::Fresh_Email_Game(resumed, core::kGerman);

        for (std::size_t answer = 0; answer < c.answers.size(); ++answer) {
            computer.side.scripted.asked.clear();
            computer.side.scripted.answers = {c.answers[answer]};
            const bool yes = c.answers[answer] == core::kAnswerYes;
            EXPECT_EQ(test_support::Load_Turn_File(resumed, here, ""),
                      yes ? game::LoadOutcome::Loaded : game::LoadOutcome::Refused);
            EXPECT_EQ(computer.side.scripted.asked,
                      std::vector<std::string>{game::Broken_Night_Question(1)});
            EXPECT_EQ(resumed.Broken_Night_Taken, yes);
        }
        ASSERT_TRUE(resumed.Broken_Night_Taken);
        computer.desk.next_file = computer.saves() / german_desk.next_file.filename();
        game::Fly_Broken_Night(resumed);
        EXPECT_FALSE(resumed.Broken_Night_Taken);
        game::Run_Timers(resumed, test_support::kEmailNightTimerEvents);
        ASSERT_FALSE(computer.desk.saved_text.empty()) << "the night flown again saved no file";
        EXPECT_EQ(first_difference(without_german_password(computer.desk.saved_text), unbroken), "")
            << "the night flown from its start differs from the unbroken night";
        EXPECT_EQ(computer.desk.saved_state.Night_Starts, 2);

        // The British computer takes it, and its play-back says the night was begun twice.
        const fs::path back = test_support::Mail_Turn_File(computer.desk.next_file, british_saves);
        test_support::Fresh_Email_Game(british, core::kBritish);
        british_side.scripted.asked.clear();
        EXPECT_EQ(test_support::Load_Turn_File(british, back, kBritishPassword),
                  game::LoadOutcome::Loaded)
            << testing::PrintToString(british_side.scripted.asked);
        EXPECT_EQ(british.Night_Starts, 2);
        EXPECT_NE(Play_Back_Notice(british.state()).find("began this night 2 times"),
                  std::string::npos)
            << Play_Back_Notice(british.state());

        // Handed over, the night is not offered again: its British turn is flown.
        test_support::Fresh_Email_Game(resumed, core::kGerman);
        computer.side.scripted.asked.clear();
        EXPECT_EQ(test_support::Load_Turn_File(resumed, here, kGermanPassword),
                  game::LoadOutcome::Refused);
        EXPECT_EQ(computer.side.scripted.asked,
                  std::vector<std::string>{
                      "This file is the British turn of week 1, which this computer has flown "
                      "already."});
    }
}

// A night broken off whose start this computer cannot read (its write failed, or the file was
// damaged since) is no dead end: loading its British turn file again says what is missing and
// offers to fly the night again from the file itself, planned anew; "No" leaves everything as it
// was. The night so flown tells the British player it was begun twice.
TEST_F(BrokenNight, ANightWhoseStartIsLostIsFlownAgainFromTheBritishTurnFile) {
    enum class Lost { Missing, Damaged };
    const struct {
        const char* name;
        Lost lost;
        const char* is;
    } cases[] = {
        {"the start missing", Lost::Missing, "missing"},
        {"the start damaged", Lost::Damaged, "damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        German_Computer computer("german lost");
        core::Game& game = computer.side.game;
        const fs::path here = test_support::Mail_Turn_File(raf, computer.saves());
        test_support::Fresh_Email_Game(game, core::kGerman);
        ASSERT_EQ(test_support::Load_Turn_File(game, here, ""), game::LoadOutcome::Loaded);
        const std::string identity = game.Game_Identity;
        network::Start_Email_German_Week(game);
        computer.side.scripted.answers = {core::kAnswerYes};
        game::Exit_Planning(game);
        game::Run_Timers(game, kPartOfTheNight);
        ASSERT_TRUE(computer.desk.saved_text.empty()) << "the night ended already";

        // The program killed; its start lost.
        const std::string file_name = game::Night_Start_File_Name(identity);
        const fs::path start = game.data_folder() / file_name;
        ASSERT_TRUE(fs::exists(start)) << "no start was kept";
        if (c.lost == Lost::Missing) {
            fs::remove(start);
        } else {
            ASSERT_TRUE(platform::files::write_file_atomic(start, "\"AutoSave1.btl\",1,\"16"));
        }
        German_Computer again("german lost again", game.data_folder());
        core::Game& resumed = again.side.game;
        const std::string question =
            "The night of week 1 was begun on this computer and broken off before its turn file "
            "was saved, but the start this computer kept of it (\"" +
            file_name + "\" in its data folder) is " + c.is +
            ", so the night cannot be flown from where it began. Plan and fly the night of week 1 "
            "again from this file? The British player will be shown that the night was begun "
            "more than once.\r\n(No leaves this computer as it is.)";

        // "No": nothing changes, and the offer stands.
        test_support::Fresh_Email_Game(resumed, core::kGerman);
        const std::string game_before = core::Game_File_Text(resumed.state(), "x");
        const std::string records_before =
            bytes_of(resumed.data_folder() / game::kTurnRecordsFolder / (identity + ".flown"));
        again.side.scripted.answers = {core::kAnswerNo};
        EXPECT_EQ(test_support::Load_Turn_File(resumed, here, ""), game::LoadOutcome::Refused);
        EXPECT_EQ(again.side.scripted.asked, std::vector<std::string>{question});
        EXPECT_TRUE(core::Game_File_Text(resumed.state(), "x") == game_before)
            << "the game changed";
        EXPECT_EQ(
            bytes_of(resumed.data_folder() / game::kTurnRecordsFolder / (identity + ".flown")),
            records_before);

        // "Yes": the week planned again from the file and its night flown to its turn file.
        again.side.scripted.asked.clear();
        again.side.scripted.answers = {core::kAnswerYes};
        ASSERT_EQ(test_support::Load_Turn_File(resumed, here, ""), game::LoadOutcome::Loaded);
        EXPECT_EQ(again.side.scripted.asked, std::vector<std::string>{question});
        EXPECT_FALSE(resumed.Broken_Night_Taken);
        network::Start_Email_German_Week(resumed);
        again.desk.next_file = again.saves() / "Week1.njg";
        again.side.scripted.answers = {core::kAnswerYes};
        game::Exit_Planning(resumed);
        game::Run_Timers(resumed, test_support::kEmailNightTimerEvents);
        ASSERT_FALSE(again.desk.saved_text.empty()) << "the night flown again saved no file";
        EXPECT_EQ(again.desk.saved_state.Night_Starts, 2);

        // The British computer takes it and is told.
        const fs::path back = test_support::Mail_Turn_File(again.desk.next_file, british_saves);
        test_support::Fresh_Email_Game(british, core::kBritish);
        british_side.scripted.asked.clear();
        EXPECT_EQ(test_support::Load_Turn_File(british, back, kBritishPassword),
                  game::LoadOutcome::Loaded)
            << testing::PrintToString(british_side.scripted.asked);
        EXPECT_NE(Play_Back_Notice(british.state()).find("began this night 2 times"),
                  std::string::npos);
    }
}

// The quit questions (of the game and of the program) say what quitting does to the week by
// e-mail, and nothing more elsewhere.
TEST(QuitQuestion, SaysWhatQuittingDoesToTheWeekByEmail) {
    test_support::RulesHarness side(email_options("quit"));
    core::Game& game = side.game;
    const struct {
        const char* name;
        int mode;
        int player;
        int state;
        const char* says;
    } cases[] = {
        {"against the computer, by night", core::kModeComputer, core::kGerman, core::kStatePulse,
         nullptr},
        {"by e-mail, German planning", core::kModeEmail, core::kGerman, core::kStatePlanning,
         nullptr},
        {"by e-mail, the German night", core::kModeEmail, core::kGerman, core::kStatePulse,
         "The night of week 3 is not over: no turn file of it is saved. To fly it again from its "
         "start, load the British turn file of week 3 once more."},
        {"by e-mail, the British play-back", core::kModeEmail, core::kBritish,
         core::kStateReplaying,
         "The German night is not played back to its end and the week is not turned. To play it "
         "back from its start, load the German turn file once more."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.Game_Mode = static_cast<int16_t>(c.mode);
        game.Player_Side = static_cast<int16_t>(c.player);
        game.Game_State = static_cast<int16_t>(c.state);
        game.Current_Week = 3;
        const std::string plain = game::kQuitGameQuestion;
        EXPECT_EQ(game::Quit_Game_Question(game), c.says ? plain + "\r\n" + c.says : plain);
        // The end of the program (the close box, the end button) says the same of the week.
        const std::string ending = core::kQuitQuestion;
        EXPECT_EQ(game::Quit_Program_Question(game), c.says ? ending + "\r\n" + c.says : ending);
    }
}

// Through the whole play-back of a real German turn file, whose entries begin the night (and so
// change the game's state) as they are applied, quitting says what it does to the week.
TEST_F(BrokenNight, TheQuitQuestionSaysWhatQuittingDoesThroughTheWholePlayBack) {
    test_support::Fresh_Email_Game(british, core::kBritish);
    ASSERT_EQ(test_support::Load_Turn_File(british, njg, kBritishPassword),
              game::LoadOutcome::Loaded);
    Start_Replayed_Night(british);
    const std::string says = "To play it back from its start, load the German turn file once more.";
    bool night_begun = false;
    int32_t first_silent = 0;
    const int32_t count = british.Replay_Count;
    for (int32_t i = 1; i <= count && first_silent == 0; ++i) {
        ASSERT_LT(static_cast<std::size_t>(i), british.Replay_List.size());
        const std::string entry = british.Replay_List[static_cast<std::size_t>(i)];
        ASSERT_TRUE(Process_Message(british, entry, Origin::turn_file())) << entry;
        night_begun = night_begun || british.Game_State == core::kStatePulse;
        if (game::Quit_Game_Question(british).find(says) == std::string::npos) first_silent = i;
    }
    EXPECT_TRUE(night_begun) << "the turn file's entries never began the night";
    EXPECT_EQ(first_silent, 0) << "the quit question says nothing of the play-back after entry "
                               << first_silent << ": "
                               << british.Replay_List[static_cast<std::size_t>(first_silent)];
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace network
