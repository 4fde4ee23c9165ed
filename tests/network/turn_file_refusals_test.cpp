// A turn file of a game by e-mail is judged by what it holds, not by its name, and against what
// each computer keeps of the game: real turn files of one week (the British planning and the
// German night), and what the two players might load in their place, each refused with its
// notice, one line in the program log, the file left as it was and the game as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/game_identity.h"
#include "core/game_messages.h"
#include "core/passwords.h"
#include "core/records.h"
#include "core/save_game_text.h"
#include "core/text.h"
#include "email_week_fixture.h"
#include "game/file_dialog_actions.h"
#include "game/turn_records.h"
#include "network/turn_replay.h"
#include "platform/files/text_file.h"

namespace network {
namespace {
namespace VARNMOOR_UNITY_ID {

using TurnFileRefusals = EmailWeek;

void write_bytes(const fs::path& file, const std::string& bytes) {
    ASSERT_TRUE(platform::files::write_file_atomic(file, bytes));
}

// The first city of at least `acres` intact acres.
int city_of_at_least(const core::GameState& state, int acres) {
    for (int t : core::kLocations) {
        if (state.Targets[t].Kind == core::kKindCity && state.Targets[t].Intact_Acres >= acres) {
            return t;
        }
    }
    return 0;
}

const std::string kBritishRecordsChanged =
    "This file changes what the German night cannot change: ";
const std::string kGermanRecordsChanged = "This file changes what the British turn cannot change: ";
const std::string kAnotherGame =
    "This file belongs to another game: this computer keeps no record of it.";

TEST_F(TurnFileRefusals, EachIsRefusedWithItsNoticeAndNothingChanges) {
    ASSERT_FALSE(raf.empty());
    ASSERT_FALSE(njg.empty());
    const std::string german_turn = bytes_of(njg);
    ASSERT_FALSE(german_turn.empty());
    // A file changed in nothing is written as it was: a change below is the only one.
    ASSERT_TRUE(bytes_of(changed(njg, "Same.njg", [](core::GameState&) {})) == german_turn);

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
    const fs::path bad = changed(njg, "Bad speed.njg", [&](core::GameState& s) {
        s.Replay_List[static_cast<std::size_t>(speed_entry)] = "232\xA6 7\xA6";
    });
    // What a German player who writes his turn file might put in it: the British side's records
    // changed outside the night, another week, another game, a British order in the journal.
    const int city = city_of_at_least(night, 50);
    ASSERT_NE(city, 0);
    const fs::path emptied = changed(njg, "Emptied.njg", [](core::GameState& s) {
        for (int u : core::kBritishUnits) s.Units[u].AC_Ready.fill(0);
    });
    // One squadron given aircraft no night brings: the notice names it by its own name.
    const int squadron = core::kBritishUnits.first;
    const std::string squadron_name = core::Trim(night.Units[squadron].Name.view());
    ASSERT_NE(squadron_name.find("Squadron"), std::string::npos);
    const fs::path strengthened = changed(njg, "Strengthened.njg", [&](core::GameState& s) {
        s.Units[squadron].AC_Ready[1] = static_cast<int16_t>(s.Units[squadron].AC_Ready[1] + 10);
    });
    const fs::path researched = changed(njg, "Research.njg", [](core::GameState& s) {
        s.Research_Level[2] = static_cast<int16_t>(s.Research_Level[2] + 2);
    });
    const fs::path penalty =
        changed(njg, "Penalty.njg", [](core::GameState& s) { s.Penalty_Points = INT16_MAX; });
    const fs::path ruined = changed(njg, "Ruined.njg", [&](core::GameState& s) {
        s.Targets[city].Intact_Acres = static_cast<int16_t>(s.Targets[city].Intact_Acres - 40);
    });
    const fs::path locked_out = changed(njg, "Locked.njg", [](core::GameState& s) {
        s.British_Password = core::Hash_Password("Stuka").value_or("");
    });
    const fs::path week_44 = changed(njg, "Week44.njg", [](core::GameState& s) {
        s.Current_Week = 44;
        for (std::size_t r = 1; r < s.Raid_Results.size(); ++r) s.Raid_Results[r].Week = 44;
    });
    const fs::path other_game = changed(
        njg, "Other game.njg", [](core::GameState& s) { s.Game_Identity = "0123456789abcdef"; });
    const fs::path no_identity =
        changed(njg, "Older.njg", [](core::GameState& s) { s.Game_Identity.clear(); });
    const fs::path coup = changed(njg, "Coup.njg", [](core::GameState& s) {
        s.Replay_List.push_back(core::Intel_Coup_Message());
        ++s.Replay_Count;
    });
    // A British turn of week 1 with a war-diary line put into its journal, which answers no night.
    core::GameState planning;
    ASSERT_FALSE(core::Read_Game_File_Text(planning, bytes_of(raf)).failure);
    const fs::path diary_raf = changed(raf, "Diary.raf", [](core::GameState& s) {
        s.Replay_List.resize(static_cast<std::size_t>(s.Replay_Count) + 1);
        s.Replay_List.push_back(core::Diary_Line_Message("A planted line"));
        ++s.Replay_Count;
    });
    // The British turn flown once already, and one that claims a later week.
    const fs::path week_30 =
        changed(raf, "Week30.raf", [](core::GameState& s) { s.Current_Week = 30; });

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
        {"the British squadrons emptied", core::kBritish, emptied, kBritishPassword,
         game::LoadOutcome::Refused, kBritishRecordsChanged + "the British squadrons' aircraft."},
        {"a squadron given aircraft", core::kBritish, strengthened, kBritishPassword,
         game::LoadOutcome::Refused, kBritishRecordsChanged + squadron_name + "'s aircraft."},
        {"British research changed", core::kBritish, researched, kBritishPassword,
         game::LoadOutcome::Refused, kBritishRecordsChanged + "the research of category 2."},
        {"32,767 penalty points", core::kBritish, penalty, kBritishPassword,
         game::LoadOutcome::Refused, kBritishRecordsChanged + "the penalty points."},
        {"a city more destroyed than the night recorded", core::kBritish, ruined, kBritishPassword,
         game::LoadOutcome::Refused, kBritishRecordsChanged + "the damage to the cities."},
        {"the British password replaced", core::kBritish, locked_out, kBritishPassword,
         game::LoadOutcome::Refused, kBritishRecordsChanged + "the British password."},
        {"a night that claims week 44", core::kBritish, week_44, kBritishPassword,
         game::LoadOutcome::Refused,
         "This file is the German night of week 44; this computer sent the British turn of "
         "week 1 and takes only that week's night."},
        {"another game's night", core::kBritish, other_game, kBritishPassword,
         game::LoadOutcome::Refused, kAnotherGame},
        {"a night of no game's identity", core::kBritish, no_identity, kBritishPassword,
         game::LoadOutcome::Refused, kAnotherGame},
        {"a British order in the German night", core::kBritish, coup, kBritishPassword,
         game::LoadOutcome::Refused,
         "The turn file cannot be played back: entry " + std::to_string(night.Replay_Count + 1) +
             " is not valid."},
        {"the same British turn flown twice", core::kGerman, raf, kGermanPassword,
         game::LoadOutcome::Refused,
         "This file is the British turn of week 1, which this computer has flown already."},
        {"a war-diary line in the British turn of week 1", core::kGerman, diary_raf,
         kGermanPassword, game::LoadOutcome::Refused,
         "This file holds what the British turn cannot write: entry " +
             std::to_string(planning.Replay_Count + 1) + " of its journal."},
        {"a British turn that claims week 30", core::kGerman, week_30, kGermanPassword,
         game::LoadOutcome::Refused,
         "This file is the British turn of week 30; this computer waits for the British turn of "
         "week 2."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expect_refused(c.side, c.file, c.password, c.notice, c.outcome);
    }

    // The real German night loads for the British player, its password checked against the one
    // this computer handed over.
    test_support::Fresh_Email_Game(british, core::kBritish);
    british_side.scripted.asked.clear();
    EXPECT_EQ(test_support::Load_Turn_File(british, njg, kBritishPassword),
              game::LoadOutcome::Loaded);
    EXPECT_TRUE(british_side.scripted.asked.empty());
}

// The British turn that answers the German night: an old night is refused on the British
// computer; on the German one the turn must hold what the British computer's turn of the week
// makes of the German night (worked out there again), and the week's event it drew.
TEST_F(TurnFileRefusals, TheAnswerToEachTurnIsTheOnlyOneTaken) {
    const fs::path raf_2 = play_british_week_two();
    const int gruppe = 1;
    const fs::path gruppe_emptied = changed(
        raf_2, "Emptied.raf", [&](core::GameState& s) { s.Units[gruppe].AC_Ready.fill(0); });
    const fs::path researched = changed(raf_2, "Research.raf", [](core::GameState& s) {
        s.Research_Level[5] = static_cast<int16_t>(s.Research_Level[5] + 1);
    });
    core::GameState sent;
    ASSERT_FALSE(core::Read_Game_File_Text(sent, bytes_of(raf_2)).failure);
    const int city = city_of_at_least(sent, 50);
    ASSERT_NE(city, 0);
    const fs::path bombed = changed(raf_2, "Bombed.raf", [&](core::GameState& s) {
        s.Targets[city].Intact_Acres = static_cast<int16_t>(s.Targets[city].Intact_Acres - 40);
    });
    const std::string event = core::Week_Event_Message(british_desk.saved_state.Current_Event);
    const std::string other_event =
        core::Week_Event_Message(british_desk.saved_state.Current_Event % 15 + 1);
    const fs::path chosen_event = changed(raf_2, "Event.raf", [&](core::GameState& s) {
        for (std::string& entry : s.Replay_List) {
            if (entry == event) entry = other_event;
        }
    });
    const fs::path other_game = changed(
        raf_2, "Other game.raf", [](core::GameState& s) { s.Game_Identity = "fedcba9876543210"; });
    // The week's directive whole: its strength, and its failure with no directive to fail.
    ASSERT_EQ(sent.Directive_Target, 0) << "week 2 of the fixture draws no directive";
    const fs::path stronger = changed(raf_2, "Stronger.raf", [](core::GameState& s) {
        s.Required_Bombers = static_cast<int16_t>(s.Required_Bombers + 50);
    });
    const fs::path failed = changed(raf_2, "Failed.raf", [](core::GameState& s) {
        s.Directive_Failed = static_cast<int16_t>(1 - s.Directive_Failed);
    });
    // Lines the British turn cannot write, put into its journal: war-diary lines that would reach
    // the German war diary, a German order, the intelligence coup with no event that draws it,
    // and a line of the German night changed.
    const std::size_t event_entry = static_cast<std::size_t>(
        std::find(sent.Replay_List.begin(), sent.Replay_List.end(), event) -
        sent.Replay_List.begin());
    ASSERT_LT(event_entry, sent.Replay_List.size()) << "the turn carries no event";
    const std::size_t appended = static_cast<std::size_t>(sent.Replay_Count) + 1;
    const auto planted = [&](const char* name, std::size_t at, const std::string& entry) {
        return changed(raf_2, name, [at, entry](core::GameState& s) {
            s.Replay_List.insert(s.Replay_List.begin() + static_cast<std::ptrdiff_t>(at), entry);
            ++s.Replay_Count;
        });
    };
    const fs::path diary_both =
        planted("Diary.raf", appended, core::Diary_Line_Message("The RAF's planted line"));
    const fs::path diary_german =
        planted("German diary.raf", event_entry,
                core::Side_Diary_Line_Message(core::kGerman, "A line for the Luftwaffe alone"));
    const int airfield = test_support::Nth_Location(german, core::kKindAirfield, 1, true);
    const fs::path german_order =
        planted("Repair.raf", appended, core::Airfield_Repair_Message(airfield, 100));
    const fs::path lone_coup = planted("Coup.raf", appended, core::Intel_Coup_Message());
    const fs::path night_changed = changed(raf_2, "Night.raf", [](core::GameState& s) {
        s.Replay_List[2] = core::Diary_Line_Message("Another night");
    });
    const auto journal_notice = [](std::size_t entry) {
        return "This file holds what the British turn cannot write: entry " +
               std::to_string(entry) + " of its journal.";
    };

    const struct {
        const char* name;
        int side;
        fs::path file;
        const char* password;
        std::string notice;
    } cases[] = {
        {"the week before's German night", core::kBritish, njg, kBritishPassword,
         "This file is the German night of week 1; this computer sent the British turn of week 2 "
         "and takes only that week's night."},
        {"a Gruppe emptied", core::kGerman, gruppe_emptied, kGermanPassword,
         kGermanRecordsChanged + "the Gruppe " + core::Trim(sent.Units[gruppe].Name.view()) + "."},
        {"German research changed", core::kGerman, researched, kGermanPassword,
         kGermanRecordsChanged + "the research of category 5."},
        {"a city bombed in planning", core::kGerman, bombed, kGermanPassword,
         kGermanRecordsChanged + core::Trim(sent.Targets[city].Name.view()) + "."},
        {"another event than the one drawn", core::kGerman, chosen_event, kGermanPassword,
         kGermanRecordsChanged + "the week's event."},
        {"another game's turn", core::kGerman, other_game, kGermanPassword, kAnotherGame},
        {"the directive's strength changed", core::kGerman, stronger, kGermanPassword,
         kGermanRecordsChanged + "the bombing directive."},
        {"a directive failed that was not drawn", core::kGerman, failed, kGermanPassword,
         kGermanRecordsChanged + "the bombing directive."},
        {"a war-diary line for both sides", core::kGerman, diary_both, kGermanPassword,
         journal_notice(appended)},
        {"a war-diary line for the German side", core::kGerman, diary_german, kGermanPassword,
         journal_notice(event_entry)},
        {"a German order", core::kGerman, german_order, kGermanPassword, journal_notice(appended)},
        {"the intelligence coup with no event", core::kGerman, lone_coup, kGermanPassword,
         journal_notice(appended)},
        {"a line of the German night changed", core::kGerman, night_changed, kGermanPassword,
         journal_notice(2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expect_refused(c.side, c.file, c.password, c.notice);
    }

    // The real British turn loads for the German player, and its event is the one the British
    // player was shown.
    test_support::Fresh_Email_Game(german, core::kGerman);
    german_side.scripted.asked.clear();
    EXPECT_EQ(test_support::Load_Turn_File(german, raf_2, kGermanPassword),
              game::LoadOutcome::Loaded);
    EXPECT_TRUE(german_side.scripted.asked.empty());
    network::Start_Email_German_Week(german);
    EXPECT_EQ(german.Current_Event, british_desk.saved_state.Current_Event);
}

// A computer that keeps no record of any game by e-mail (a new computer) takes a turn file as
// the game's start for its player and says so; a file saved before games had an identity is
// given one there.
TEST_F(TurnFileRefusals, ANewComputerTakesTheTurnAsTheGamesStart) {
    const fs::path older =
        changed(njg, "Older.njg", [](core::GameState& s) { s.Game_Identity.clear(); });
    for (const fs::path& file : {njg, older}) {
        SCOPED_TRACE(file.filename().string());
        test_support::RulesHarness other(email_options("new computer"));
        test_support::Fresh_Email_Game(other.game, core::kBritish);
        EXPECT_EQ(test_support::Load_Turn_File(other.game, file, kBritishPassword),
                  game::LoadOutcome::Loaded);
        EXPECT_EQ(other.scripted.asked,
                  std::vector<std::string>{"This computer keeps no record of this game: the file "
                                           "is taken as the game's start for you."});
        EXPECT_EQ(other.game.Current_Week, 1);
        EXPECT_TRUE(core::Is_Game_Identity(other.game.Game_Identity));
        EXPECT_EQ(other.game.Game_Identity == german_desk.saved_state.Game_Identity, file == njg);
    }
}

// The names and bytes of the files in `folder`, in name order.
std::vector<std::string> files_in(const fs::path& folder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        files.push_back(entry.path().filename().string() + ": " + bytes_of(entry.path()));
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Another game's first British turn, loaded on a German computer with a game under way, asks
// before it starts the new game, and says that the game under way is kept: "Yes" takes it, "No"
// leaves the game, the file and the records as they were.
TEST_F(TurnFileRefusals, ANewGameBesideOneUnderWayIsAskedFirst) {
    const fs::path other = changed(
        raf, "Other week 1.raf", [](core::GameState& s) { s.Game_Identity = "00112233aabbccdd"; });
    const fs::path records = german.data_folder() / game::kTurnRecordsFolder;
    const struct {
        const char* answer;
        game::LoadOutcome outcome;
    } cases[] = {
        {core::kAnswerNo, game::LoadOutcome::Refused},
        {core::kAnswerYes, game::LoadOutcome::Loaded},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        test_support::Fresh_Email_Game(german, core::kGerman);
        // A game no fresh game equals, so that a game replaced by one would show.
        german.British_Command_Points = 3;
        const std::string game_before = core::Game_File_Text(german.state(), "x");
        const std::vector<std::string> records_before = files_in(records);
        german_side.scripted.asked.clear();
        german_side.scripted.answers = {c.answer};

        EXPECT_EQ(test_support::Load_Turn_File(german, other, ""), c.outcome);

        EXPECT_EQ(german_side.scripted.asked,
                  std::vector<std::string>{
                      "This file starts a new game. Your game under way (last flown: week 1) "
                      "stays as it is: its turn files stay in Saved Games, and its next British "
                      "turn loads as before. Start the new game?"});
        EXPECT_EQ(files_in(records), records_before) << "the records changed";
        if (c.outcome == game::LoadOutcome::Loaded) {
            EXPECT_EQ(german.Game_Identity, "00112233aabbccdd");
        } else {
            EXPECT_TRUE(core::Game_File_Text(german.state(), "x") == game_before)
                << "the game changed";
        }
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace network
