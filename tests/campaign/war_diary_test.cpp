// The war diary: the night's header, entries shared with the other computer, and the rebuild
// from the message journal after a load.
#include "campaign/war_diary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "../support/recording_views.h"
#include "../support/save_game_test_util.h"
#include "core/game.h"
#include "core/messages.h"
#include "core/send_message.h"
#include "platform/files/text_file.h"

namespace campaign {
namespace {
namespace VARNMOOR_UNITY_ID {

using core::Game;
using Lines = std::vector<std::string>;

const std::string kSep = "\xA6";

std::string message(std::initializer_list<std::string> fields) {
    std::string text;
    for (const std::string& field : fields) text += field + kSep;
    return text;
}

core::GameConfig config_in(const std::filesystem::path& data_folder) {
    core::GameConfig config;
    config.data_folder = data_folder;
    return config;
}

std::string stars(int n) {
    return std::string(static_cast<std::size_t>(n), '*');
}

class WarDiaryTest : public ::testing::Test {
protected:
    WarDiaryTest() {
        game.Game_Mode = core::kModeComputer;
        game.Game_Day = 8;
        game.Game_Month = "Aug";
        game.Player_Side = core::kBritish;
    }
    void journal(std::initializer_list<std::string> entries) {
        for (const std::string& entry : entries) {
            ++game.Replay_Count;
            game.Replay_List.push_back(entry);
        }
    }
    const Lines& diary() { return game.war_diary().lines(); }

    Game game;
};

TEST_F(WarDiaryTest, NightHeaderHasTwelveStarsAndTheSignedDay) {
    const struct {
        int day;
        const char* month;
        const char* header;
    } cases[] = {
        {8, "Aug", "************Operational Summary for  8 Aug************"},
        {23, "Nov", "************Operational Summary for  23 Nov************"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        game.Game_Day = static_cast<int16_t>(c.day);
        game.Game_Month = c.month;
        Open_War_Diary(game);
        EXPECT_TRUE(game.war_diary().is_open());
        EXPECT_EQ(diary(), (Lines{c.header, ""}));
    }
}

TEST_F(WarDiaryTest, OpeningEmptiesTheFileInTheDataFolderAndClosingKeepsIt) {
    core::testing_util::TempFolder folder;
    Game on_disk{config_in(folder.path())};
    on_disk.Game_Day = 8;
    on_disk.Game_Month = "Aug";
    const auto file = folder.path() / "Data" / "Radio.txt";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << "last night's diary\r\n";

    Open_War_Diary(on_disk);
    Diary_Entry(on_disk, " Attack fails!");
    Close_War_Diary(on_disk);
    EXPECT_FALSE(on_disk.war_diary().is_open());
    EXPECT_EQ(platform::files::read_file(file), stars(12) + "Operational Summary for  8 Aug" +
                                                    stars(12) + "\r\n\r\n" + " Attack fails!\r\n");
}

TEST_F(WarDiaryTest, DiaryEntryWritesAndSharesTheLine) {
    const struct {
        const char* name;
        std::string text;
        bool diary_open;
        bool replaying;
        Lines written;
        Lines journalled;
    } cases[] = {
        {"a line",
         " Attack fails!",
         true,
         false,
         {" Attack fails!"},
         {message({"260", "0", " Attack fails!"})}},
        {"an empty line", "", true, false, {""}, {message({"260", "0", ""})}},
        // A closed diary loses the line on this computer, but it still goes out.
        {"closed diary",
         "No bombs were dropped!",
         false,
         false,
         {},
         {message({"260", "0", "No bombs were dropped!"})}},
        // A replayed turn writes its diary from the recorded messages instead.
        {"replaying", "No bombs were dropped!", true, true, {}, {}},
        // The separator inside the text would cut the diary message and lose the rest of it.
        {"separator in the text",
         "Staffel " + kSep + "4" + kSep + " lands",
         true,
         false,
         {"Staffel " + kSep + "4" + kSep + " lands"},
         {message({"260", "0", "Staffel |4| lands"})}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        g.Game_Mode = core::kModeComputer;
        g.Replaying_Turn = c.replaying;
        if (c.diary_open) g.war_diary().open_in_memory();
        Diary_Entry(g, c.text);
        EXPECT_EQ(g.war_diary().lines(), c.written);
        EXPECT_EQ(Lines(g.Replay_List.begin() + 1, g.Replay_List.end()), c.journalled);
    }
}

TEST_F(WarDiaryTest, DiaryEntryOnTheHostGoesToThePeerAsAJournalledMessage) {
    test_support::RecordingViews peer;
    peer.install(game);
    game.Game_Mode = core::kModeHost;
    Diary_Entry(game, "Raid A has landed.");
    ASSERT_EQ(peer.sent.size(), 1U);
    EXPECT_EQ(peer.sent[0].first, core::kKindJournalled);
    EXPECT_EQ(peer.sent[0].second, message({"260", "0", "Raid A has landed."}));
    EXPECT_EQ(game.Net_Message, peer.sent[0].second);
}

TEST_F(WarDiaryTest, RebuildWritesTheLinesThePlayersSideMaySee) {
    journal({
        message({"231"}),
        message({"250", "0", "RAF prepares for tonight's raids"}),
        message({"260", "0", ""}),
        message({"260", " 2", "     Morale Gained:  3 points"}),
        message({"260", " 1", "     Morale: No change"}),
        message({"250", "0", "Raid B has landed.", "left over"}),
        message({"50", " 5", " 300", " 420", " 31", " 5", " 1"}),
        // A part after the last separator is no field; the text is taken whole up to it.
        message({"260", "0", " Attack fails!"}) + "tail",
        message({"260", "0"}),
    });
    const struct {
        int side;
        Lines body;
    } cases[] = {
        {core::kBritish,
         {"RAF prepares for tonight's raids", "", "     Morale: No change", "Raid B has landed.",
          " Attack fails!"}},
        {core::kGerman,
         {"RAF prepares for tonight's raids", "", "     Morale Gained:  3 points",
          "Raid B has landed.", " Attack fails!"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "side " << c.side);
        game.Player_Side = static_cast<int16_t>(c.side);
        Write_Radio_Log(game);
        Lines expected{stars(26) + "Operational Summary for  8 Aug" + stars(26), ""};
        expected.insert(expected.end(), c.body.begin(), c.body.end());
        EXPECT_EQ(diary(), expected);
        EXPECT_FALSE(game.war_diary().is_open()) << "the rebuild closes the diary";
    }
}

TEST_F(WarDiaryTest, RebuildOfAnEmptyJournalHoldsOnlyTheHeaderOnDisk) {
    core::testing_util::TempFolder folder;
    Game on_disk{config_in(folder.path())};
    on_disk.Game_Day = 14;
    on_disk.Game_Month = "Jan";
    Write_Radio_Log(on_disk);
    EXPECT_EQ(platform::files::read_file(folder.path() / "Data" / "Radio.txt"),
              stars(26) + "Operational Summary for  14 Jan" + stars(26) + "\r\n\r\n");
}

TEST_F(WarDiaryTest, RebuildUsesEveryEntryOfALongJournal) {
    // Past 32767 entries a 16-bit count would stop early (or not at all).
    constexpr int kEntries = 32770;
    for (int i = 1; i < kEntries; ++i) journal({message({"231"})});
    journal({message({"260", "0", "the last line of the night"})});
    Write_Radio_Log(game);
    EXPECT_EQ(diary().size(), 3U);
    EXPECT_EQ(diary().back(), "the last line of the night");
}

TEST_F(WarDiaryTest, RebuildGivesBackWhatTheNightWroteEvenWithASeparatorInAName) {
    // The night's diary and the one rebuilt from its journal hold the same lines, except the
    // separator byte, which only its stand-in could carry through the journal.
    game.Game_Time = "2130";
    Open_War_Diary(game);
    game.Message_Text = "II./NJG " + kSep + "1" + kSep + " takes off";
    core::Post_Message(game);
    Diary_Entry(game, "Raid " + kSep + "C" + kSep);
    Diary_Entry(game, "");
    Close_War_Diary(game);
    Write_Radio_Log(game);
    EXPECT_EQ(diary(), (Lines{stars(26) + "Operational Summary for  8 Aug" + stars(26), "",
                              "II./NJG |1| takes off", "Raid |C|", ""}));
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace campaign
