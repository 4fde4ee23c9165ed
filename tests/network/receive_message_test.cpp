// Receiving: a refused message changes nothing of a mid-campaign game and leaves one log line
// with its reason; the client journals what it accepted and nothing else; player text and game
// messages on the status list, newest first, never more than 101 lines; the wired cases.
#include "network/receive_message.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "../support/rules_harness.h"
#include "core/game.h"
#include "core/save_game_sample.h"
#include "core/save_game_text.h"
#include "core/send_message.h"
#include "network/message_cases.h"

namespace network {
namespace {
namespace VARNMOOR_UNITY_ID {

std::string fields(std::initializer_list<std::string> parts) {
    std::string text;
    for (const std::string& part : parts) text += part + '\xA6';
    return text;
}

class ReceiveMessageTest : public ::testing::Test {
protected:
    ReceiveMessageTest() : side(options()) {
        core::Fill_Sample_Campaign(game().state(), 9, 6, 12, 3);
        game().Game_Mode = core::kModeClient;
        game().Test_Level = 2;
    }

    static test_support::HarnessOptions options() {
        test_support::HarnessOptions o;
        o.record_views = true;
        o.fresh_data_folder = false;
        return o;
    }

    core::Game& game() { return side.game; }
    std::string saved() { return core::Game_File_Text(game().state(), "Week 9.btl"); }
    const std::vector<std::string>& log_lines() { return game().program_log().lines(); }

    test_support::RulesHarness side;
};

TEST_F(ReceiveMessageTest, ARefusedMessageChangesNothingAndLogsOneLine) {
    std::string file_line = fields({"2"});
    for (int field = 2; field <= 13; ++field) file_line += fields({"0"});
    const struct {
        const char* name;
        int mode;
        int32_t kind;
        std::string text;
        std::string reason;
    } cases[] = {
        {"longer than a message", core::kModeClient, 5, std::string(40000, '\xA6'),
         "longer than 32767"},
        {"no type", core::kModeClient, 5, "hello", "no type"},
        {"a type the game does not know", core::kModeClient, 5, fields({"11", " 3"}),
         "11: no message of the game"},
        {"a unit out of range", core::kModeClient, 5, fields({"121", " 201"}),
         "121 Unit_Record: field 2 = 201 (unit), outside 1..200"},
        {"a number beyond 16 bits", core::kModeClient, 5, fields({"112", " 31", " 99999"}),
         "does not fit its 16-bit field"},
        {"a control byte in a text", core::kModeClient, 5, file_line + fields({"1,\n2"}),
         "control byte 10"},
        {"the host's message at the host", core::kModeHost, 6, fields({"231"}),
         "only the host sends it"},
        {"the client's message at the client", core::kModeClient, 5, fields({"0", "2"}),
         "only the client sends it"},
        {"a journalled message as kind 5", core::kModeClient, 5, fields({"231"}),
         "sent with kind 5"},
        {"a kind that is no message", core::kModeClient, 7, fields({"231"}), "kind 7"},
        {"a control byte in player text", core::kModeClient, 3, "Hello\x1B", "control byte"},
        {"a file line with no game file under way", core::kModeClient, 5,
         file_line + fields({"1,2"}), "2 File_Line: no game file under way"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game().Game_Mode = static_cast<int16_t>(c.mode);
        const std::string before = saved();
        const int32_t journal = game().Replay_Count;
        const std::vector<std::string> lobby = game().Lobby_Messages;
        const std::size_t lines = log_lines().size();

        EXPECT_FALSE(Receive_Message(game(), c.kind, c.text, "Hans"));

        EXPECT_TRUE(saved() == before) << "the saved game changed";
        EXPECT_EQ(game().Replay_Count, journal);
        EXPECT_EQ(game().Lobby_Messages, lobby);
        ASSERT_EQ(log_lines().size(), lines + 1);
        const std::string& line = log_lines().back();
        EXPECT_EQ(line.rfind(" ...ERROR: Message refused: ", 0), 0u) << line;
        EXPECT_NE(line.find(c.reason), std::string::npos) << line;
    }
}

TEST_F(ReceiveMessageTest, TheClientJournalsOnlyTheMessagesItAccepted) {
    core::Clear_Replay_List(game());
    const std::string host_ready = fields({"0", "3"});
    ASSERT_TRUE(Receive_Message(game(), core::kKindMessage, host_ready, "host"));
    EXPECT_EQ(game().Planning_Done, 2);
    ASSERT_FALSE(Receive_Message(game(), core::kKindMessage, fields({"2"}), "host"));
    ASSERT_FALSE(Receive_Message(game(), core::kKindMessage, fields({"41", " 31", " 0"}), "host"));
    EXPECT_EQ(game().Replay_Count, 1);
    EXPECT_EQ(game().Replay_List, (std::vector<std::string>{"", host_ready}));

    // The host journals only what it sends, nothing it receives.
    game().Game_Mode = core::kModeHost;
    game().Planning_Done = 0;
    ASSERT_TRUE(Receive_Message(game(), core::kKindMessage, fields({"0", "2"}), "client"));
    EXPECT_EQ(game().Planning_Done, 1);
    EXPECT_EQ(game().Replay_Count, 1);
}

TEST_F(ReceiveMessageTest, TheStatusListShowsWhatArrivedNewestFirst) {
    core::Clear_Replay_List(game());
    ASSERT_TRUE(Receive_Message(game(), core::kKindPlayerText, "Good hunting", "Hans"));
    ASSERT_TRUE(Receive_Message(game(), core::kKindMessage, fields({"0", "3"}), "Hans"));
    ASSERT_FALSE(Receive_Message(game(), core::kKindMessage, fields({"0", "2"}), "Hans"));
    EXPECT_EQ(game().Lobby_Messages,
              (std::vector<std::string>{fields({"0", "3"}), "Hans>Good hunting"}));
    // Player text is shown, never journalled.
    EXPECT_EQ(game().Replay_Count, 1);
}

TEST_F(ReceiveMessageTest, TheStatusListIsEmptiedPast100Lines) {
    for (int line = 1; line <= 101; ++line) {
        ASSERT_TRUE(Receive_Message(game(), core::kKindPlayerText, std::to_string(line), "H"));
    }
    ASSERT_EQ(game().Lobby_Messages.size(), 101u);
    EXPECT_EQ(game().Lobby_Messages.front(), "H>101");
    ASSERT_TRUE(Receive_Message(game(), core::kKindPlayerText, "102", "H"));
    EXPECT_EQ(game().Lobby_Messages, (std::vector<std::string>{"H>102"}));
}

TEST_F(ReceiveMessageTest, TheTestMessageAndTheIgnoredOne) {
    // On the host, which journals nothing it receives.
    game().Game_Mode = core::kModeHost;
    game().Test_Level = 0;
    const std::string before = saved();
    ASSERT_TRUE(Receive_Message(game(), core::kKindMessage, fields({"229"}), "host"));
    EXPECT_TRUE(saved() == before) << "the saved game changed";
    EXPECT_TRUE(side.recorder.calls.empty());

    ASSERT_TRUE(Receive_Message(game(), core::kKindJournalled, fields({"300"}), "host"));
    EXPECT_EQ(side.recorder.of("set_test_caption"),
              (std::vector<std::string>{kTestMessageCaption}));
    EXPECT_EQ(log_lines().back(), "Received: " + fields({"300"}));
}

TEST_F(ReceiveMessageTest, ATurnFileCarriesOnlyItsOwnMessages) {
    game().Game_Mode = core::kModeEmail;
    const std::string before = saved();
    EXPECT_FALSE(Process_Message(game(), fields({"41", " 31", " 5"}), Origin::turn_file()));
    EXPECT_NE(log_lines().back().find("41 Mission_Target: a turn file does not carry it"),
              std::string::npos);
    EXPECT_FALSE(Process_Message(game(), fields({"230", " 9"}), Origin::turn_file()));
    EXPECT_NE(log_lines().back().find("field 2 = 9 (tick), outside 1..8"), std::string::npos);
    EXPECT_TRUE(saved() == before) << "the saved game changed";
}

// A case that meets something other than a game rule (here a window that throws) refuses its
// message with one log line, and the game goes on.
TEST_F(ReceiveMessageTest, AnErrorInsideACaseRefusesTheMessage) {
    struct ThrowingWindow : core::MainWindowView {
        void set_test_caption(const std::string&) override {
            throw std::runtime_error("the window is gone");
        }
    } window;
    game().views().install(window);
    const std::string before = saved();
    const std::size_t lines = log_lines().size();
    EXPECT_FALSE(Receive_Message(game(), core::kKindMessage, fields({"300"}), "host"));
    game().views().remove(window);
    EXPECT_TRUE(saved() == before) << "the saved game changed";
    ASSERT_EQ(log_lines().size(), lines + 1);
    EXPECT_EQ(log_lines().back(),
              " ...ERROR: Message refused: 300 Test_Message: the window is gone");
}

// The client's journal stops where a save could no longer hold it: the message is still taken,
// the journal left as it was, and the log says so once.
TEST_F(ReceiveMessageTest, TheClientsJournalStopsAtWhatASaveHolds) {
    // The host's combat reports, which come by night.
    game().Network_Moment = core::NetworkMoment::Night;
    const std::string big = fields({"250", "0", std::string(32000, 'x')});
    game().Replay_Bytes = core::kJournalRoomBytes - core::Journal_Entry_Bytes(big);
    const int32_t count = game().Replay_Count;
    ASSERT_TRUE(Receive_Message(game(), core::kKindJournalled, big, "host"));
    EXPECT_EQ(game().Replay_Count, count + 1);
    const std::size_t lines = log_lines().size();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Receive_Message(game(), core::kKindJournalled, big, "host"));
    }
    EXPECT_EQ(game().Replay_Count, count + 1);
    ASSERT_EQ(log_lines().size(), lines + 1);
    EXPECT_NE(log_lines().back().find("The journal is full"), std::string::npos);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace network
