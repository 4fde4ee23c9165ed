// Send_Message: what goes to the peer and what the journal keeps, by game type and state.
#include "core/send_message.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../support/recording_views.h"
#include "core/game.h"
#include "core/save_game_sample.h"
#include "core/save_game_text.h"
#include "core/state.h"

namespace core {
namespace {
namespace VARNMOOR_UNITY_ID {

TEST(SendMessageTest, JournalAndPeerByGameModeStateAndKind) {
    const struct {
        int mode;
        int state;
        int kind;
        bool journalled;
        bool sent;
    } cases[] = {
        {1, 10, 6, true, false},  {1, 21, 6, false, false}, {1, 30, 5, false, false},
        {4, 30, 6, true, false},  {4, 21, 6, false, false}, {4, 30, 3, false, false},
        {2, 30, 6, true, true},   {2, 21, 6, false, true},  {2, 30, 5, false, true},
        {2, 30, 3, false, true},  {2, 30, 7, false, false}, {2, 30, 0, false, false},
        {3, 30, 6, false, true},  {3, 30, 5, false, true},  {3, 21, 6, false, true},
        {0, 30, 6, false, false}, {6, 30, 6, false, false}, {5, 30, 6, false, false},
    };
    for (const auto& c : cases) {
        Game game;
        test_support::RecordingViews peer;
        peer.install(game);
        const std::vector<std::pair<int32_t, std::string>>& sent = peer.sent;
        game.Game_Mode = static_cast<int16_t>(c.mode);
        game.Game_State = static_cast<int16_t>(c.state);
        Send_Message(game, c.kind, "231\xA6");
        SCOPED_TRACE(::testing::Message()
                     << "mode " << c.mode << " state " << c.state << " kind " << c.kind);
        EXPECT_EQ(game.Replay_Count, c.journalled ? 1 : 0);
        EXPECT_EQ(game.Replay_List.size(), c.journalled ? 2U : 1U);
        if (c.journalled) {
            EXPECT_EQ(game.Replay_List[1], "231\xA6");
        }
        ASSERT_EQ(sent.size(), c.sent ? 1U : 0U);
        if (c.sent) {
            EXPECT_EQ(sent[0], std::make_pair(c.kind, std::string("231\xA6")));
        }
    }
}

TEST(SendMessageTest, WithoutATransportNothingFails) {
    Game game;
    game.Game_Mode = 2;
    game.Game_State = 30;
    Send_Message(game, 6, "270\xA6");
    EXPECT_EQ(game.Replay_Count, 1);
}

TEST(SendMessageTest, TraceLineOnlyBelowTestLevelOne) {
    for (int level : {2, 1, 0}) {
        Game game;
        game.Test_Level = static_cast<int16_t>(level);
        game.Game_Mode = 1;
        Send_Message(game, 6, "5\xA6");
        const auto& lines = game.program_log().lines();
        if (level < 1) {
            ASSERT_EQ(lines.size(), 1U);
            EXPECT_EQ(lines[0], "Sent Msg: 5\xA6");
        } else {
            EXPECT_TRUE(lines.empty()) << level;
        }
    }
}

TEST(SendMessageTest, JournalKeepsOrderAndElementZeroEmpty) {
    Game game;
    Add_Replay_Message(game, "a");
    Add_Replay_Message(game, "b");
    Add_Replay_Message(game, "c");
    EXPECT_EQ(game.Replay_Count, 3);
    EXPECT_EQ(game.Replay_List, (std::vector<std::string>{"", "a", "b", "c"}));
    Clear_Replay_List(game);
    EXPECT_EQ(game.Replay_Count, 0);
    EXPECT_EQ(game.Replay_List, std::vector<std::string>{""});
}

// The journal keeps what a saved game can hold whole, by count and by size: a message beyond
// that is left out, the first one with one line in the log, and a save keeps every entry kept.
TEST(SendMessageTest, TheJournalStopsAtWhatASaveHoldsWithOneLogLine) {
    const struct {
        const char* name;
        std::string entry;
        int32_t kept;
    } cases[] = {
        {"by count", "230\xA6 1\xA6", kMaxJournalEntries},
        {"by size", std::string(32 * 1024, 'x'),
         static_cast<int32_t>(kJournalRoomBytes /
                              Journal_Entry_Bytes(std::string(32 * 1024, 'x')))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game game;
        Fill_Sample_Campaign(game.state(), 9, 6, 0, 3);
        int32_t added = 0;
        while (Add_Replay_Message(game, c.entry)) ++added;
        EXPECT_EQ(added, c.kept);
        EXPECT_FALSE(Add_Replay_Message(game, "231\xA6"));
        EXPECT_EQ(game.Replay_Count, c.kept);
        ASSERT_EQ(game.program_log().lines().size(), 1u);
        EXPECT_EQ(game.program_log().lines()[0],
                  " ...WARNING: The journal is full at " + std::to_string(c.kept) +
                      " entries: the turn's further messages are not kept");

        std::vector<std::string> held;
        const std::string text = Game_File_Text(game.state(), "x", &held);
        EXPECT_TRUE(held.empty()) << held.front();
        GameState loaded;
        ASSERT_FALSE(Read_Game_File_Text(loaded, text).failure);
        EXPECT_EQ(loaded.Replay_Count, c.kept);
        EXPECT_EQ(loaded.Replay_Bytes, game.Replay_Bytes);

        // Emptied at the night's start, the journal takes messages again.
        Clear_Replay_List(game);
        EXPECT_TRUE(Add_Replay_Message(game, "231\xA6"));
        EXPECT_EQ(game.Replay_Bytes, Journal_Entry_Bytes("231\xA6"));
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
