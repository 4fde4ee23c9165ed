// Post_Message and Clear_Messages: the stamp, the copies, the ring and the list it shows.
#include "core/messages.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../support/recording_views.h"
#include "core/game.h"
#include "core/night_timers.h"

namespace core {
namespace {
namespace VARNMOOR_UNITY_ID {

const std::string kSep = "\xA6";

class MessagesTest : public ::testing::Test {
protected:
    MessagesTest() {
        game.Game_Mode = 1;
        game.Game_Time = "2130";
        views.install(game);
    }
    void post(const std::string& text) {
        game.Message_Text = text;
        Post_Message(game);
    }
    void post_numbered(int from, int to) {
        for (int i = from; i <= to; ++i) post("report " + std::to_string(i));
    }
    int used_lines() const {
        int used = 0;
        for (int i = 1; i <= 50; ++i) used += game.Message_Lines[i].Used;
        return used;
    }

    Game game;
    test_support::RecordingViews views;
    std::vector<std::pair<int32_t, std::string>>& sent = views.sent;
};

TEST_F(MessagesTest, ReportIsStampedFiledAndSelected) {
    post("Flak hits raid A");
    EXPECT_EQ(game.Message_Text, "2130:  Flak hits raid A");
    EXPECT_EQ(game.Last_Message_Line, 1);
    EXPECT_EQ(game.Message_Lines[1].Used, 1);
    EXPECT_EQ(game.Message_Lines[1].Text, "2130:  Flak hits raid A");
    EXPECT_EQ(game.Combat_Reports.Items, std::vector<std::string>{"2130:  Flak hits raid A"});
    EXPECT_EQ(game.Combat_Reports.ListIndex, 0);
    // The journal copy has no stamp.
    ASSERT_EQ(game.Replay_Count, 1);
    EXPECT_EQ(game.Replay_List[1], "250" + kSep + "0" + kSep + "Flak hits raid A" + kSep);
}

TEST_F(MessagesTest, SeparatorInAReportGoesOutAsTheStandInAndStaysInTheDiary) {
    // A unit named with the separator byte would otherwise cut the "250" copy into four fields
    // and leave only its first part for the other computer and the rebuilt diary.
    game.war_diary().open_in_memory();
    post("II./NJG " + kSep + "3" + kSep + " lands");
    ASSERT_EQ(game.Replay_Count, 1);
    EXPECT_EQ(game.Replay_List[1], "250" + kSep + "0" + kSep + "II./NJG |3| lands" + kSep);
    EXPECT_EQ(game.war_diary().lines(),
              std::vector<std::string>{"II./NJG " + kSep + "3" + kSep + " lands"});
    EXPECT_EQ(game.Message_Text, "2130:  II./NJG " + kSep + "3" + kSep + " lands");
}

TEST_F(MessagesTest, ClockTextIsTrimmedBeforeTheStamp) {
    game.Game_Time = " 0010 ";
    post("x");
    EXPECT_EQ(game.Message_Text, "0010:  x");
}

TEST_F(MessagesTest, RingFillsFortyNineThenScrollsAtTheFiftieth) {
    post_numbered(1, 49);
    EXPECT_EQ(game.Last_Message_Line, 49);
    EXPECT_EQ(game.Combat_Reports.Items.size(), 49U);
    EXPECT_EQ(game.Combat_Reports.ListIndex, 48);
    EXPECT_EQ(game.Message_Lines[50].Used, 0);

    post("report 50");
    EXPECT_EQ(game.Last_Message_Line, 50);
    EXPECT_EQ(used_lines(), 49);
    EXPECT_EQ(game.Message_Lines[50].Used, 0);
    EXPECT_EQ(game.Message_Lines[50].Text, "");
    ASSERT_EQ(game.Combat_Reports.Items.size(), 49U);
    EXPECT_EQ(game.Combat_Reports.Items.front(), "2130:  report 2");
    EXPECT_EQ(game.Combat_Reports.Items.back(), "2130:  report 50");
    EXPECT_EQ(game.Combat_Reports.ListIndex, 48);

    post_numbered(51, 60);
    EXPECT_EQ(used_lines(), 49);
    EXPECT_EQ(game.Combat_Reports.Items.front(), "2130:  report 12");
    EXPECT_EQ(game.Combat_Reports.Items.back(), "2130:  report 60");
    EXPECT_EQ(game.Combat_Reports.ListIndex, 48);
    EXPECT_EQ(game.Message_Lines[49].Text, "2130:  report 60");
}

TEST_F(MessagesTest, NoNetworkCopyOnTheClientInModeSixOrDuringAReplay) {
    const struct {
        int mode;
        bool replaying;
        bool copy_sent;
    } cases[] = {
        {2, false, true}, {3, false, false}, {6, false, false}, {2, true, false}, {1, true, false},
    };
    for (const auto& c : cases) {
        Game g;
        test_support::RecordingViews peer;
        peer.install(g);
        g.Game_Mode = static_cast<int16_t>(c.mode);
        g.Replaying_Turn = c.replaying;
        g.Game_State = 30;
        g.Game_Time = "2130";
        g.war_diary().open_in_memory();
        g.Message_Text = "All air units have landed!";
        Post_Message(g);
        std::vector<std::string> out;
        for (const auto& [kind, text] : peer.sent) out.push_back(text);
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " replaying " << c.replaying);
        ASSERT_EQ(out.size(), c.copy_sent ? 1U : 0U);
        if (c.copy_sent) {
            EXPECT_EQ(out[0], "250" + kSep + "0" + kSep + "All air units have landed!" + kSep);
        }
        // Logged, stamped, filed and shown all the same.
        EXPECT_EQ(g.war_diary().lines(), std::vector<std::string>{"All air units have landed!"});
        EXPECT_EQ(g.Message_Text, "2130:  All air units have landed!");
        EXPECT_EQ(g.Combat_Reports.Items.size(), 1U);
    }
}

TEST_F(MessagesTest, DiaryAndTurnLogGetTheUnstampedLine) {
    post("not open yet");  // a closed diary takes nothing and stops nothing
    EXPECT_TRUE(game.war_diary().lines().empty());

    game.war_diary().open_in_memory();
    game.turn_log().open_in_memory();
    post("at level two");
    game.Test_Level = 0;
    post("at level zero");
    EXPECT_EQ(game.war_diary().lines(),
              (std::vector<std::string>{"at level two", "at level zero"}));
    EXPECT_EQ(game.turn_log().lines(), std::vector<std::string>{"at level zero"});
}

TEST_F(MessagesTest, ClearMessagesEmptiesTheRingAndResetsTheSpeed) {
    post_numbered(1, 5);
    game.Game_Speed = 200;

    Clear_Messages(game);
    EXPECT_EQ(used_lines(), 0);
    EXPECT_TRUE(game.Combat_Reports.Items.empty());
    EXPECT_EQ(game.Game_Speed, 1000);
    EXPECT_EQ(views.of("set_game_timer_interval"), std::vector<std::string>{"1000"});
    EXPECT_EQ(views.of("set_pulse_length_caption"), std::vector<std::string>{"1 sec"});

    post("first after clearing");
    EXPECT_EQ(game.Last_Message_Line, 1);
    EXPECT_EQ(game.Combat_Reports.Items.size(), 1U);
    EXPECT_EQ(game.Combat_Reports.ListIndex, 0);
}

// The speed is normal again: a speed button that blinked at a fast speed stops, and shows the face
// of the normal speed where it stands; one that did not blink is left alone.
TEST_F(MessagesTest, ClearMessagesStopsTheSpeedButtonsBlink) {
    const struct {
        const char* what;
        int state, side, mode;
        bool blinking;
        std::vector<std::string> faces;
    } cases[] = {
        {"planning", kStatePlanning, kGerman, kModeComputer, true, {"18 609"}},
        {"the raid planner", 13, kBritish, kModeComputer, true, {"18 609"}},
        {"the night", kStateNightRunning, kGerman, kModeComputer, true, {"18 610"}},
        {"the British night of a network game",
         kStatePulse,
         kBritish,
         kModeClient,
         true,
         {"18 609"}},
        {"the German night of a network game", kStatePulse, kGerman, kModeHost, true, {"18 610"}},
        {"no blink", kStateNightRunning, kGerman, kModeComputer, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game.Game_State = static_cast<int16_t>(c.state);
        game.Player_Side = static_cast<int16_t>(c.side);
        game.Game_Mode = static_cast<int16_t>(c.mode);
        game.Game_Speed = 200;
        game.Timers_On[static_cast<std::size_t>(NightTimer::GameSpeed)] = c.blinking;
        views.calls.clear();

        Clear_Messages(game);
        EXPECT_FALSE(game.Timers_On[static_cast<std::size_t>(NightTimer::GameSpeed)]);
        EXPECT_EQ(views.of("set_timer"), c.blinking ? std::vector<std::string>{"GameSpeed 0"}
                                                    : std::vector<std::string>{});
        EXPECT_EQ(views.of("set_menu_face"), c.faces);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
