// The developer panel's "Play Logger" after a night flown in the real main window: the night's
// journal is played back through the dispatcher, echoed on the network status list at test level
// 0, left as it was, and followed by the weekly turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "night_play_fixture.h"

namespace panels {
namespace {

class PlayLoggerTest : public testing_util::NightPlayWindow {
protected:
    PlayLoggerTest() { environment.test_level = 0; }

    void run_until_week(int week) {
        constexpr int64_t kPulseMs = 8000;
        for (int64_t ran = 0; ran < testing_util::kLongestNightMs && game.Current_Week < week;
             ran += kPulseMs) {
            run_for(kPulseMs);
        }
    }
};

TEST_F(PlayLoggerTest, AfterANightPlayLoggerReplaysItsJournalAndTurnsTheWeek) {
    load_fixture(core::kBritish);
    start_night();
    run_until_week(2);
    ASSERT_EQ(game.Current_Week, 2);
    ASSERT_EQ(game.Game_State, core::kStatePlanning);
    const std::vector<std::string> journal = game.Replay_List;
    ASSERT_GT(game.Replay_Count, 10) << "the night recorded nothing";
    game.Lobby_Messages.clear();
    game.Pending_Action = 50;

    click(window().cmdPlay);
    driver.run_for(500);

    EXPECT_EQ(game.Pending_Action, 0);
    EXPECT_FALSE(game.Replaying_Turn);
    EXPECT_EQ(game.Current_Week, 3) << "the weekly processing did not follow the replay";
    EXPECT_EQ(game.Game_State, core::kStatePlanning);
    EXPECT_TRUE(game.Replay_List == journal) << "the replay changed the journal";
    ASSERT_FALSE(game.Lobby_Messages.empty()) << "nothing was echoed at test level 0";
    EXPECT_EQ(game.Lobby_Messages.front(), journal.back());
    EXPECT_EQ(game.program_log().lines().end() -
                  std::find_if(game.program_log().lines().begin(), game.program_log().lines().end(),
                               [](const std::string& line) {
                                   return line.find("not played back") != std::string::npos;
                               }),
              0)
        << "the replay was refused";
}

}  // namespace
}  // namespace panels
